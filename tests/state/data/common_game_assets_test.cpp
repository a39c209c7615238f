/*
 * Checks lookups, random choices, rounding of prices and the making of names against a catalogue
 * that the tests rewrite. The fixture owns the catalogue, and the functions under test read that
 * same data without being handed it, so a test first sets the fields it depends on and then calls
 * them. Random functions go through Outcomes, which gathers many draws into a set, so an
 * expectation states both what can come out and what cannot.
 */
#include "state/data/common_game_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "state/model/item.h"
#include "state/util/name_generators.h"
#include "support/test_catalogue.h"

namespace Brinehold {
namespace {

using namespace CommonGameAssets;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Everything that comes out of many draws.
template <class Draw>
auto Outcomes(Draw draw) {
  // The element type is what the draw returns by value, and it needs an ordering. Draws that look
  // at presets therefore return their addresses or a single field.
  std::set<decltype(draw())> outcomes;
  // Enough draws to make a miss negligible: with eight equally likely results, the chance that a
  // given one never shows up is (7/8)^300, about 4e-18.
  for (int attempt = 0; attempt < 300; ++attempt) outcomes.insert(draw());
  return outcomes;
}

class GameData : public testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the catalogue is in place for the
  // whole life of the world.
  TestCatalogue Data;
  Engine::TestWorld World;
};

TEST_F(GameData, OnlyItemIdsIgnoreLetterCase) {
  EXPECT_EQ(GetItemPreset("TIMBER")->ItemId, "timber");
  EXPECT_EQ(GetShipPreset("Sloop"), nullptr);
  EXPECT_EQ(GetIslandPreset("Palm"), nullptr);
  EXPECT_EQ(GetItemPreset("moonbeam"), nullptr);
  // The message is matched exactly as it is logged, so a change of its wording has to be made here
  // too.
  EXPECT_EQ(World.Logged.Take("Item with id moonbeam doesn't exists"), 1);
}

TEST_F(GameData, RandomGoodsKeepToRaritySourceAndExceptions) {
  const auto make = [](const char* id, Rarity rarity, std::optional<SpecialArea> source, bool isDroppable) {
    ItemPreset item;
    item.ItemId = id;
    item.Rarity = rarity;
    item.ItemSource = source;
    item.IsDroppable = isDroppable;
    return item;
  };
  // Replacing the whole list leaves just these four candidates. The relic is the one that cannot
  // drop, and it must be absent from all results below.
  Data.Items = {
      make("plank", Rarity::Common, {}, true), make("tea", Rarity::Rare, SpecialArea::Plantation, true),
      make("vase", Rarity::Epic, SpecialArea::Village, true), make("relic", Rarity::Common, {}, false)};
  const auto drawn = [](std::optional<Rarity> rarity, std::optional<SpecialArea> source,
                        std::vector<std::string> exceptions) {
    return Outcomes([&] {
      const ItemPreset* item = GetDroppableRandomItem(rarity, source, exceptions);
      // A null result becomes a word, so that "no candidate" can be compared like any other
      // outcome.
      return item ? item->ItemId : "nothing";
    });
  };

  EXPECT_THAT(drawn({}, {}, {}), ElementsAre("plank", "tea", "vase"));
  // The rarity is a ceiling and not an exact match: Rare lets in the Common plank and the Rare
  // tea, but not the Epic vase.
  EXPECT_THAT(drawn(Rarity::Rare, {}, {}), ElementsAre("plank", "tea"));
  EXPECT_THAT(drawn({}, SpecialArea::Village, {}), ElementsAre("vase"));
  // When the exceptions use up the remaining candidates the result is null, not an item from
  // outside the filter.
  EXPECT_THAT(drawn(Rarity::Rare, {}, {"plank", "tea"}), ElementsAre("nothing"));
}

TEST_F(GameData, RarityComesFromTheLastTierReachedAndItsLaterEntriesFirst) {
  // Each entry pairs the lowest level of a tier with its chances. Level 4 still uses the tier of
  // level 1, and Common comes out although both chances there are 0. Level 9 uses the tier of
  // level 5, read from the back: Rare is tried first at 0.5, then Uncommon at 1 takes what is
  // left, so Common is never reached. Level 0 lies below the first tier and gives Common as well.
  Data.Constants.TiersData = {{1, {{Rarity::Common, 0}, {Rarity::Mythical, 0}}},
                              {5, {{Rarity::Common, 1}, {Rarity::Uncommon, 1}, {Rarity::Rare, 0.5f}}},
                              {10, {{Rarity::Epic, 1}}}};
  const auto atLevel = [](int level) { return Outcomes([=] { return GetCurrentRarityTier(level); }); };
  for (const int level : {0, 4}) EXPECT_THAT(atLevel(level), ElementsAre(Rarity::Common)) << level;
  for (const int level : {5, 9})
    EXPECT_THAT(atLevel(level), ElementsAre(Rarity::Uncommon, Rarity::Rare)) << level;
  for (const int level : {10, 50}) EXPECT_THAT(atLevel(level), ElementsAre(Rarity::Epic)) << level;
}

TEST_F(GameData, AnUnknownActivityTierMeansAnyTier) {
  const auto& survivors = Data.Activities.Survivors;
  // Comparing addresses proves that the draw returns the catalogue's own entry and that a known
  // tier leaves no choice.
  EXPECT_THAT(Outcomes([] { return &GetSurvivorActivityPreset(2); }), ElementsAre(&survivors.at(2)));
  EXPECT_EQ(Outcomes([] { return &GetSurvivorActivityPreset(AnyTier); }).size(), survivors.size());
  EXPECT_THAT(Outcomes([] { return GetChestActivityPreset(1).IsTreasureChest; }), ElementsAre(false, true));
}

TEST_F(GameData, TheFirstShipIsTheMarkedOneOrElseTheFirstOfTheCheapest) {
  // Marks and prices from the baked data would decide the result, so they are levelled before the
  // test sets its own.
  for (ShipPreset& ship : Data.Ships) {
    ship.IsDefault = false;
    ship.GoldPrice = 100;
  }
  // Ships 1 and 2 tie for the lowest price, and the earlier one wins.
  Data.Ships[1].GoldPrice = Data.Ships[2].GoldPrice = 5;
  EXPECT_EQ(GetDefaultPlayerShipId(), Data.Ships[1].ShipId);
  // A mark outweighs the price: ship 3 costs 100 but beats the ships at 5, and of two marked ships
  // the first is taken.
  Data.Ships[3].IsDefault = Data.Ships[4].IsDefault = true;
  EXPECT_EQ(GetDefaultPlayerShipId(), Data.Ships[3].ShipId);
}

TEST_F(GameData, PricesCostsAndStatsRoundUp) {
  ItemPreset item;
  item.ItemGoldValue = 10;
  item.ItemValueFactor = 1.25f;
  Data.Constants.SpecialAreaResourcePurchasePriceFactor = 1.25f;
  Data.Constants.MerchantItemsPriceFactorThreshold = {2, 2.25f};
  // 10 * 1.25 = 12.5, which rounds up to 13.
  EXPECT_EQ(item.CalculateDefaultGoldValue(), 13u);
  EXPECT_EQ(item.CalculateSpecialAreaGoldValue(0.1f), 12u);
  // The reduction is held between 0 and 1. Taken as it stands, -1 would raise the price, and 2
  // would make it negative, which an unsigned price cannot hold.
  EXPECT_EQ(item.CalculateSpecialAreaGoldValue(-1), 13u);
  EXPECT_EQ(item.CalculateSpecialAreaGoldValue(2), 0u);
  // The factor is drawn between 2 and 2.25, so the price lies between 20 and 22.5 before it is
  // rounded up. A plain 20 would need a factor of exactly 2.
  EXPECT_THAT(Outcomes([&] { return item.CalculateMerchantGoldValue(0); }), ElementsAre(21u, 22u, 23u));
  EXPECT_EQ(Item(item, 7, 0.5f).GetFinalSellPrice(), 4u);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
  // inside the braces.
  EXPECT_EQ((ItemCost{"timber", 2, 1.5f}.CalculateItemCost(3)), 7);

  Data.Constants.LandMissionsDifficultyFactorMap[MissionDifficulty::Hard] = 1.5f;
  Data.Constants.LandMissionsUnitsBaseHealthMap[CharacterClassType::Scout] = 11;
  // 11 * 1.5 = 16.5, which rounds up to 17.
  EXPECT_EQ(Data.Constants.CalculateEnemyUnitHp(CharacterClassType::Scout, MissionDifficulty::Hard), 17);
}

TEST_F(GameData, NamesAreMadeFromTheirLists) {
  // First and last names are grouped, and both halves of a name come from one group: "Alba Isvik"
  // must not appear below.
  Data.Names = {{"Gull"},
                {"Angry", "Curse of the"},
                {"Eel"},
                {{"north", {"Leif"}, {"Isvik"}}, {"south", {"Alba"}, {"Marejo"}}}};
  EXPECT_THAT(Outcomes(IslandNameGenerator::GenerateIslandName),
              UnorderedElementsAre("Gull Reef", "Gull Bay", "Gull Island", "Gull Land", "Gull Atoll",
                                   "Gull Islet", "Gull Shores", "Gull Rock"));
  EXPECT_THAT(Outcomes(PiratesShipGenerator::GeneratePirateShipName),
              ElementsAre("The Angry Eel", "The Curse of the Eel"));
  EXPECT_THAT(Outcomes(PersonNameGenerator::GeneratePersonName), ElementsAre("Alba Marejo", "Leif Isvik"));

  Data.Names.IslandNames.clear();
  // With no island names the result is empty, not a lone ending such as " Reef".
  EXPECT_EQ(IslandNameGenerator::GenerateIslandName(), "");
}

}  // namespace
}  // namespace Brinehold
