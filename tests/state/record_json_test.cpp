/*
 * Turns JSON text into a small sample record and back, and checks what survives, what is filled in
 * and what is refused. Sample names its members once, in Members, and both directions go through
 * that list. Blank text or null gives an empty result, while text that does not fit the record
 * throws.
 */
#include "state/save/record_json.h"

#include <gmock/gmock.h>

#include "state/save/coordinate_dto.h"
#include "state/util/enums.h"

namespace Brinehold {
namespace {

struct Sample {
  std::string name;
  uint32_t count = 7;
  Rarity rarity = Rarity::Common;
  std::optional<DateTime> date;
  std::vector<float> reals;
  OrderedMap<CurrencyType, int64_t> byEnum;
  OrderedMap<int, std::vector<std::string>> byNumber;
  CoordinateDTO place;

  // UnlessEmpty leaves an empty container out of the text, and Required makes a missing name an
  // error. The plain form keeps the default for a missing or null member and leaves out an
  // optional without a value.
  static void Members(auto& self, auto& member) {
    member("name", self.name);
    member("count", self.count);
    member("rarity", self.rarity);
    member("date", self.date);
    member.UnlessEmpty("reals", self.reals);
    member.UnlessEmpty("by_enum", self.byEnum);
    member.UnlessEmpty("by_number", self.byNumber);
    member.Required("place", self.place);
  }
};

TEST(RecordJson, KeepsEveryFormAndTheOrderOfMaps) {
  const std::string text =
      R"({"name":"Île \"d'Or\"\n","count":4294967295,"rarity":3,"date":"2026-06-01T12:00:00.5+02:00",)"
      R"("reals":[1.0,0.1,1.0e-07],"by_enum":{"Gems":-9007199254740993,"Gold":1},)"
      R"("by_number":{"2":["a","b"],"1":[]},"place":{"latitude":52.519171234567,"longitude":0.0}})";
  // -9007199254740993 is one past the range where a double holds every integer, so it must not
  // pass through one. Gems before Gold and 2 before 1 show that maps are not sorted.
  EXPECT_EQ(ToJson(*FromJson<Sample>(text)), text);
}

TEST(RecordJson, MissingMembersKeepTheirDefaultsAndAbsentOnesAreLeftOut) {
  const auto sample = FromJson<Sample>(R"({"place":{"latitude":1},"name":null,"unknown":[{}]})");
  EXPECT_EQ(ToJson(*sample), R"({"name":"","count":7,"rarity":0,"place":{"latitude":1.0,"longitude":0.0}})");
  EXPECT_FALSE(FromJson<Sample>(" "));
  EXPECT_FALSE(FromJson<Sample>("null"));
}

TEST(RecordJson, RefusesWhatDoesNotFitTheRecord) {
  const std::string tooDeep = R"("x":)" + std::string(100'000, '[');
  // Each member goes into an otherwise valid record. 1e39 is past the largest float, and the deep
  // nesting has to end in an exception even under a name the record does not know.
  for (const std::string& member : std::vector<std::string>{
           R"("count":-1)", R"("count":"1")", R"("rarity":7)", R"("date":"soon")", R"("reals":[1e39])",
           R"("by_enum":{"Pearls":1})", R"("by_number":{"1x":[]})", tooDeep}) {
    EXPECT_THROW(FromJson<Sample>(R"({"place":{},)" + member + "}"), JsonError) << member.substr(0, 30);
  }
  EXPECT_THROW(FromJson<Sample>("{}"), JsonError);
  EXPECT_THROW(FromJson<Sample>("[]"), JsonError);
}

TEST(RecordJson, NothingInARecordCanMakeItsFileUnreadable) {
  Sample sample;
  // A lead byte without its continuation is not valid UTF-8 and comes back as the replacement
  // character. JSON has no number for NaN or infinity; both come back as 0.
  sample.name = "Cut in half \xC3";
  sample.reals = {NAN, INFINITY};
  const auto read = FromJson<Sample>(ToJson(sample));
  EXPECT_EQ(read->name, "Cut in half \uFFFD");
  EXPECT_THAT(read->reals, testing::ElementsAre(0, 0));
}

}  // namespace
}  // namespace Brinehold
