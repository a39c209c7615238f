/*
 * Checks the small helpers for enums, random draws, lists, text, dates, coordinates and stored
 * values. Many tests are tables of an input and its exact result. Helpers that draw, make ids,
 * read the clock or use the preferences run with a TestWorld alive in the test, and are not handed
 * it. Random helpers are judged by the whole set of results that Outcomes collects.
 */
#include <gmock/gmock.h>

#include <set>

#include "state/model/coordinate.h"
#include "state/save/stowkey_save_manager.h"
#include "state/util/date_time.h"
#include "state/util/enums.h"
#include "state/util/helper_extensions.h"
#include "state/util/numeric_extensions.h"
#include "state/util/randomizer.h"
#include "state/util/text_extensions.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace std::chrono_literals;
using Engine::TestWorld;
using testing::ElementsAre;

// Everything that a draw gives in a few hundred tries.
std::set<int> Outcomes(const std::function<int()>& draw) {
  // Results are kept as int, so a bool counts as 0 or 1 and a fraction is cut off. The tests below
  // rely on both.
  std::set<int> outcomes;
  for (int i = 0; i < 300; ++i) outcomes.insert(draw());
  return outcomes;
}

TEST(Enums, KnowTheirNamesAndStepInACircle) {
  EXPECT_EQ(Enums::GetPrettyEnumName(ShipSubStatType::CannonReloadingTime), "Cannon Reloading Time");
  EXPECT_EQ(Enums::Parse<PopupType>("Shop"), PopupType::Shop);
  // Parsing is exact about letter case and gives nullopt for an unknown name instead of some
  // default value.
  EXPECT_EQ(Enums::Parse<PopupType>("shop"), std::nullopt);
  EXPECT_THAT(Enums::GetEnumValues<CurrencyType>(), ElementsAre(CurrencyType::Gold, CurrencyType::Gems));
  EXPECT_EQ(Enums::Next(Rarity::Mythical), Rarity::Common);
  EXPECT_EQ(Enums::Previous(Rarity::Common), Rarity::Mythical);
}

TEST(Randomizer, EachDrawKeepsItsOwnBounds) {
  using namespace Randomizer;
  TestWorld world;
  // Given two numbers the upper bound is left out, except that equal bounds give that number.
  // Given a pair, as two lines further down, both ends can be drawn.
  EXPECT_THAT(Outcomes([] { return GetRandomNumber(2, 4); }), ElementsAre(2, 3));
  EXPECT_THAT(Outcomes([] { return GetRandomNumber(3, 3); }), ElementsAre(3));
  EXPECT_THAT(Outcomes([] { return GetRandomNumber(std::pair{2, 4}); }), ElementsAre(2, 3, 4));
  EXPECT_THAT(Outcomes([] { return GetRandomNumberExcept(0, 4, 1); }), ElementsAre(0, 2, 3));
  EXPECT_THAT(Outcomes([] { return GetRandomDecision(1.0f); }), ElementsAre(1));
  EXPECT_THAT(Outcomes([] { return GetRandomElement(std::vector{5, 6, 7}, {6}); }), ElementsAre(5, 7));
  // With the only element excluded the result is a value-initialised element, 0 for int, which a
  // caller cannot tell from a real 0.
  EXPECT_THAT(Outcomes([] { return GetRandomElement(std::vector{5}, {5}); }), ElementsAre(0));
  EXPECT_THAT(Outcomes([] {
                return GetRandomValue(std::map<int, int>{{1, 10}, {2, 20}}, {1});
              }),
              ElementsAre(20));
  // A centre away from the origin shows that the position is measured from it. Distances between 5
  // and 8 are cut to 5, 6 and 7 by Outcomes.
  const Engine::Vec3 middle{100, 3, -40};
  EXPECT_THAT(Outcomes([&] { return glm::distance(GetRandomPositionInTorusShape(5, 8, middle), middle); }),
              ElementsAre(5, 6, 7));
}

TEST(Collections, AShuffleReachesEveryOrder) {
  TestWorld world;
  const auto shuffled = [] {
    std::vector digits{1, 2, 3};
    CollectionsExtensions::Shuffle(digits);
    // Packs an order into one number that fits the int set: {2, 3, 1} becomes 231. Three digits
    // have six orders, and all of them must appear.
    return digits[0] * 100 + digits[1] * 10 + digits[2];
  };
  EXPECT_THAT(Outcomes(shuffled), ElementsAre(123, 132, 213, 231, 312, 321));
}

TEST(Collections, StepRoundAndTakeFromTheFront) {
  using namespace CollectionsExtensions;
  std::vector list{1, 2, 3};
  EXPECT_EQ(GetNextItem(list, 3), 1);
  EXPECT_EQ(GetPrevItem(list, 1), 3);
  // 9 is not in the list, and the step back then gives the last element.
  EXPECT_EQ(GetPrevItem(list, 9), 3);
  // The second argument is the last index to include, so 1 sums 1 + 2 = 3. An index beyond the
  // end, as in the next line, sums the whole list.
  EXPECT_EQ(SumArrayValues(list, 1), 3);
  EXPECT_EQ(SumArrayValues(list, 7), 6);
  // The items are taken out of the list itself, so only 3 is left afterwards.
  EXPECT_THAT(RemoveAndGetItems(list, 2), ElementsAre(1, 2));
  EXPECT_THAT(list, ElementsAre(3));
}

TEST(Formatting, DurationsShowWholeUnits) {
  // 86701 s is 86400 + 300 + 1, hence one day, five minutes and one second, with the empty hours
  // shown between them. Fractions are cut, so 59.9 stays at 59. The simplified form leaves out the
  // seconds and shows anything under a minute, negative spans too, as "< 1 min". The trimmed form
  // drops seconds that are zero, but keeps "0M" after an hour and "0S" when nothing else is left.
  const struct {
    double seconds;
    const char *full, *simplified, *trimmed;
  } cases[] = {{-5, "-5s", "< 1 min", "-5S"},        {0, "0s", "< 1 min", "0S"},
               {59.9, "59s", "< 1 min", "59S"},      {60, "1m 0s", "1m", "1M"},
               {3600, "1h 0m 0s", "1h 0m", "1H 0M"}, {86701, "1d 0h 5m 1s", "1d 0h 5m", "1D 0H 5M 1S"}};
  for (const auto& c : cases) {
    const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
    EXPECT_EQ(TextExtensions::ToTimeFormat(span, false), c.full);
    EXPECT_EQ(TextExtensions::ToTimeFormat(span, true), c.simplified);
    EXPECT_EQ(TextExtensions::ToTimeFormat(span, false, true, true), c.trimmed);
  }
}

TEST(Formatting, NumbersAndNames) {
  using namespace NumericExtensions;
  // The rounding differs between the formats: 1234566.7 goes to the nearest whole number, 1001
  // metres go up to 2 km, and 3700.9 s is cut to 3700. In the minutes format an hour is not split
  // off, so 3700 s reads 61:40. The last field of "01:01:500" holds milliseconds.
  const std::pair<std::string, const char*> cases[] = {{ConvertToThousandsFormat(999), "999"},
                                                       {ConvertToThousandsFormat(-123456), "-123 456"},
                                                       {ConvertToThousandsFormat(1234566.7), "1 234 567"},
                                                       {ConvertToKilometers(1001), "2"},
                                                       {ConvertToKilometers(-1), "N/A"},
                                                       {ConvertToTimeStringHMSFormat(3725), "01:02:05"},
                                                       {ConvertToTimeStringMSFormat(3700.9f), "61:40"},
                                                       {ConvertToTimeStringMSMSFormat(61.5f), "01:01:500"},
                                                       {TextExtensions::ToId("Dark Reef"), "dark_reef"},
                                                       {TextExtensions::ToName("dark_rEEF"), "Dark Reef"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Formatting, GuidsAndColours) {
  using namespace HelperExtensions;
  TestWorld world;
  EXPECT_THAT(GenerateDefaultGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(GenerateOnlyDigitsGuid(), GenerateOnlyDigitsGuid());

  const Engine::Color fallback = Engine::Colors::Green;
  // Channels are clamped to the range from 0 to 1 first, so 1.2 gives FF and -1 gives 00. Half of
  // 255 is 127.5, which rounds to 128, or 80 in hex.
  EXPECT_EQ(ToHtmlStringRGBA({1.2f, 0.5f, -1, 1}), "#FF8000FF");
  // Six digits carry no alpha, and the colour is then opaque.
  EXPECT_EQ(ToColor("#FF0000", fallback), Engine::Colors::Red);
  EXPECT_EQ(ToHtmlStringRGBA(ToColor("#12ab5680", fallback)), "#12AB5680");
  // "#-1234567" has the right length of eight characters after the hash, and a plain number parser
  // would take the minus sign, so each character has to be checked as a hex digit.
  for (const char* text : {"", "red", "#12345", "#12345G", "#-1234567"})
    EXPECT_EQ(ToColor(text, fallback), fallback) << text;
}

TEST(DateTime, ReadsExactlyWhatItWrites) {
  // The rows cover both ends of the calendar, a leap day, a time before 1970, offsets that are not
  // whole hours and fractions of different lengths. The text must come back unchanged, so ".25"
  // may not be padded and a missing offset may not be filled in.
  for (const char* text :
       {"0001-01-01T00:00:00", "2024-02-29T23:59:59.0000001Z", "2026-06-01T12:00:00.25+05:45",
        "1969-12-31T01:02:03-03:30", "9999-12-31T23:59:59.9999999"}) {
    // A failed parse falls back to a date whose text is in none of the rows, so it shows up as a
    // mismatch.
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime().AddDays(1)).ToString(), text);
  }
  // 2026 is no leap year, and hour 24 is out of range. The last three rows end in a lone point, a
  // one-digit offset and a space, so nothing may be left over or cut short.
  for (const char* text : {"", "2026-06-01", "2026-02-29T00:00:00", "2026-06-01T24:00:00",
                           "2026-06-01T12:00:00.", "2026-06-01T12:00:00+2", "2026-06-01T12:00:00Z "}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, ACountdownIsNotMovedByAChangeOfTimeZone) {
  TestWorld world;
  world.Clock.Offset = 2h;
  const DateTime due = DateTime::Now().AddMinutes(10);
  EXPECT_EQ(due.ToString(), "2026-06-01T14:10:00+02:00");
  EXPECT_EQ(DateTime::UtcNow().ToString(), "2026-06-01T12:00:00Z");

  world.Clock.Offset = -5h;
  // Now reads 07:00 at -05:00 while the due time still reads 14:10 at +02:00. In UTC they are
  // 12:00 and 12:10, which gives 10 minutes. Subtracting the local times would give 430.
  EXPECT_EQ((due - DateTime::Now()).TotalMinutes(), 10);
}

TEST(DateTime, SumsStopAtTheEndsOfTheCalendar) {
  EXPECT_TRUE(DateTime::MinValue().AddHours(-1).IsMinValue());
  // 1e30 days would overflow an integer count of time, so the sum has to be limited before it is
  // converted.
  EXPECT_EQ(DateTime::MinValue().AddDays(1e30).ToString(), "9999-12-31T23:59:59.9999999");
}

TEST(Coordinate, MeasuresAlongTheEarth) {
  // One degree on the equator is a 360th of the circumference: 2 * pi * 6371 km / 360 = 111.195
  // km.
  EXPECT_NEAR(Coordinate::HaversineDistanceInMeters({0, 0}, {0, 1}), 111195, 1);
  // These points lie opposite each other, half the circumference apart. The haversine term is then
  // at its limit of 1, and rounding above it would make the arc sine NaN.
  EXPECT_NEAR(Coordinate::HaversineDistanceInKilometers({10, 179.5}, {-10, -0.5}), 20015, 1);
  const Coordinate oslo{59.91, 10.75};
  // Offsets of 300 and 400 metres at a right angle make a distance of 500.
  EXPECT_NEAR(Coordinate::HaversineDistanceInMeters(oslo, oslo.CalculateCoordinate(300, -400)), 500, 0.1);

  EXPECT_TRUE(Coordinate(-90, 180).IsValid());
  EXPECT_FALSE(Coordinate(90.001, 0).IsValid());
  // Comparisons with NaN are false, so a check that only looks for values beyond the limits would
  // let it through.
  EXPECT_FALSE(Coordinate(0, NAN).IsValid());
}

TEST(StowkeySaveManager, StoresTheTypesThatThePreferencesLack) {
  using namespace StowkeySaveManager;
  TestWorld world;
  // The number is split into two 32-bit integers. Its low half is all ones and reads as -1.
  // Loading must widen that half without its sign, or the extended ones would overwrite the high
  // half and the result would be -1.
  Save<int64_t>("big", 0x1'FFFF'FFFF);
  EXPECT_EQ(world.Preferences.GetInt("big_lowBits"), -1);
  EXPECT_EQ(world.Preferences.GetInt("big_highBits"), 1);
  EXPECT_EQ(Load<int64_t>("big", 0), 0x1'FFFF'FFFF);
  EXPECT_EQ(Load<int64_t>("missing", -5'000'000'000), -5'000'000'000);
  // One save writes two entries but flushes once, and the loads do not flush.
  EXPECT_EQ(world.Preferences.FlushCount, 1);

  Save("hull", Engine::Colors::Red);
  EXPECT_EQ(world.Preferences.GetString("hull"), "#FF0000FF");

  EXPECT_TRUE(Load("switch", true));
  world.Preferences.SetInt("switch", 2);
  // Only a missing entry gives the default. The stored 2 is not the value for true, so it reads as
  // false although the default is true.
  EXPECT_FALSE(Load("switch", true));
  EXPECT_EQ(Load("", 5.0f), 0);
}

}  // namespace
}  // namespace Brinehold
