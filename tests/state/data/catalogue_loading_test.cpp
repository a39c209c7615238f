/*
 * Feeds the catalogue loader the game's baked files with one of them altered, and checks either
 * the text of the error or the loaded result. With builds a source that swaps a single file and
 * passes the rest through, and ErrorOf turns a load into a string so that failures can be compared
 * as text. The last test takes the unaltered data instead and looks up the assets it names in the
 * bundle, using the paths that BakedPath makes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/data/loading/data_node.h"
#include "support/test_catalogue.h"

namespace Brinehold {
namespace {

// The game's data with one file changed.
DataSource With(std::string changedFile, std::optional<std::string> text) {
  // Capturing by copy lets the source outlive the arguments of With. A nullopt text stands for a
  // file that cannot be found, which differs from a file that is there but has no content.
  return [=](const std::string& file) { return file == changedFile ? text : ReadBakedData(file); };
}

std::string ErrorOf(const DataSource& source) {
  try {
    // Only a DataError becomes text. Any other exception leaves the function and fails the test,
    // so a stray parser exception cannot pass for a reported data error.
    LoadCatalogue(source);
  } catch (const DataError& error) {
    return error.what();
  }
  // This begins with no file name, so a load that wrongly succeeds fails the StartsWith check in
  // the callers.
  return "no error";
}

std::string BakedPath(const AssetReference& asset) {
  switch (asset.AssetKind) {
    case AssetReference::Kind::Picture:
      return "pictures/" + asset.Address + ".png";
    case AssetReference::Kind::Model:
      return "models/" + asset.Address + ".glb";
    case AssetReference::Kind::Sound:
      return "sounds/" + asset.Address + ".ogg";
  }
  // Reached only if AssetKind holds a value without a case. Leaving out a default lets a compiler
  // warn when a new kind is added.
  return {};
}

TEST(CatalogueLoading, NamesTheFileAndTheFieldThatIsWrong) {
  // A row replaces the text `right` with `wrong` and expects `error` as a part of the message. The
  // `"was": ` ending keeps the JSON well formed: `"drop_chance": 0.3` would turn into
  // `"drop_chance": 15, "was": 0.3`, so the old value is still there under another key. The
  // "Timber" row shows that ids which differ only in letter case count as the same id.
  const struct {
    const char* file;
    const char* right;
    const char* wrong;
    const char* error;
  } cases[] = {
      {"items.json", R"("gold_value")", R"("value")", "[0].gold_value: is missing"},
      {"items.json", R"("drop_chance")", R"("drop_chanse")", "drop_chanse: is not a known field"},
      {"items.json", R"("drop_chance": )", R"("drop_chance": 15, "was": )", "drop_chance: must be at most 1"},
      {"items.json", R"("droppable": true)", R"("droppable": "yes")", "[0].droppable: expected"},
      {"items.json", R"("id": "rope")", R"("id": "Timber")", R"([1].id: "Timber" is used twice)"},
      {"items.json", R"("Common")", R"("Usual")", R"([0].rarity: "Usual" is not one of Common, Uncommon)"},
      {"constants.json", R"("Gems")", R"("Gold")", "player.initial_currency.Gold: is given twice"},
      {"constants.json", R"("item": "timber")", R"("item": "wood")",
       R"(rewards.island[2].item: "wood" is not in items.json)"},
      {"constants.json", R"("request_amount": )", R"("request_amount": [5, 2], "was": )",
       "merchants.request_amount[1]: must be at least 5"},
      {"icons.json", R"("Epic": "frames/epic",)", "", "rarity_frames: has no entry for Epic"},
      {"icons.json", R"("#)", R"("grey)", "rarity_colors.Common: must be a colour"},
      {"activities.json", "defeat_all_enemies", "defeat_pirates",
       "pirates.1.objective.id: cannot be achieved in a SeaBattle"},
      {"ships.json", R"("item": "timber")", R"("item": "copper")",
       "[0].stats.Cargo.upgrade_resources_costs[0].item: is also the cost of a tier"},
      {"ships.json", R"("AmmoDepot")", R"("Capacity")",
       "[0].stats.Ammo.sub_stats: has no entry for AmmoDepot"},
      {"crew.json", R"("class": "Warrior")", R"("class": "None")", "class: must be a class that fights"},
      {"map_saga.json", R"("region": ")", R"("region": "x)",
       "[0].levels[0].region: is not a region of this island"},
      {"map_saga.json", "find_hidden_chest", "defeat_all_enemies",
       R"(side_objectives[0].id: "defeat_all_enemies" is used twice)"},
      {"map_saga.json", R"("stars_required": 0)", R"("stars_required": 1)",
       "[0].stars_required: must be at most 0"},
      {"map_saga.json", R"("correct_answer": )", R"("correct_answer": 4, "was": )",
       "[0].regions[0].story.correct_answer: must be at most 3"},
      {"quests.json", R"("key": "rescue")", R"("key": "battle")", R"(nodes[0].key: must be "rescue")"},
      {"quests.json", R"("target": "bay")", R"("target": "cove")",
       "nodes[0]: needs a target that the player can reach"},
      {"quests.json", R"("max_orders": 1)", R"("max_orders": 5)",
       "deliveries[0].max_orders: grows to more orders"},
      {"names/people.json", "Hawser", "McHawser", "must have a capital at the start of each word"},
  };
  for (const auto& c : cases) {
    std::string text = ReadBakedData(c.file).value();
    // Only the first occurrence is changed, so the indexes in the expected message must point at
    // the place where that text first stands in the file.
    const size_t at = text.find(c.right);
    // Without this stop, replace would throw std::out_of_range on npos. It fails when the baked
    // data no longer holds the text of a row, and the rows after it are then not run.
    ASSERT_NE(at, std::string::npos) << c.right;
    text.replace(at, std::string_view(c.right).size(), c.wrong);

    const std::string error = ErrorOf(With(c.file, text));
    EXPECT_THAT(error, testing::StartsWith(c.file));
    EXPECT_THAT(error, testing::HasSubstr(c.error));
  }
}

TEST(CatalogueLoading, RefusesAMissingEmptyOrBrokenFile) {
  EXPECT_EQ(ErrorOf(With("ships.json", std::nullopt)), "ships.json: is missing");
  EXPECT_EQ(ErrorOf(With("ships.json", "[]")), "ships.json: must not be empty");
  // Only the prefix is compared for malformed JSON, which leaves the wording after the file name
  // free.
  EXPECT_THAT(ErrorOf(With("ships.json", "[{")), testing::StartsWith("ships.json: "));
}

TEST(CatalogueLoading, TakesEachLineOfIslandNamesAsItStands) {
  const std::string file = "names/island_names.txt";
  // The first three bytes are the UTF-8 byte order mark, which must not end up in "Gull". Both
  // \r\n and \n end a line and the empty line is dropped, but the space after "Old Crab" stays. A
  // first name that began with a digit or a letter from A to F would be swallowed by the \xBF
  // escape.
  EXPECT_THAT(LoadCatalogue(With(file, "\xEF\xBB\xBFGull\r\n\r\nOld Crab \nTern")).Names.IslandNames,
              testing::ElementsAre("Gull", "Old Crab ", "Tern"));
  // A missing list of island names is allowed and gives an empty list, whereas a missing
  // ships.json is an error.
  EXPECT_THAT(LoadCatalogue(With(file, std::nullopt)).Names.IslandNames, testing::IsEmpty());
}

TEST(CatalogueLoading, EveryAssetThatTheDataNamesIsBaked) {
  const Engine::PatchedBundle bundle;
  // Naming the member directly extends the life of the temporary catalogue to the end of the loop.
  // Reaching the list through a function that returns a reference would not do so before C++23.
  for (const AssetReference& asset : LoadCatalogue(ReadBakedData).AssetReferences) {
    // EXPECT rather than ASSERT lets one run report all missing assets, each with the place that
    // names it.
    EXPECT_TRUE(bundle.Read(BakedPath(asset))) << asset.NamedAt << ": " << asset.Address;
  }
}

}  // namespace
}  // namespace Brinehold
