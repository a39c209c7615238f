/*
 * Checks how rewards are rolled from recipes, filled up with dropped goods, merged and put into
 * words. Each test first narrows the catalogue, for example to a single droppable item, so that
 * few results are possible. Rolls then repeats the draw and collects the descriptions in a set,
 * which is compared with the full list of possible texts. The order of the rewards is part of the
 * text and so is checked too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "state/data/common_game_assets.h"
#include "state/model/rewards_manager.h"
#include "support/test_catalogue.h"
#include "support/test_game.h"

namespace Brinehold {
namespace {

using namespace RewardsManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int ManyRolls = 300;

std::string Describe(const std::vector<Reward>& rewards) {
  std::string text;
  for (const Reward& reward : rewards) {
    // A list without rewards gives an empty text, which Rolls counts as an outcome of its own.
    text += (text.empty() ? "" : ", ") + reward.GetName() + " " + reward.GetAmountDescription();
  }
  return text;
}

class Rewards : public testing::Test {
 protected:
  ItemPreset& Goods(const char* id) {
    // The lookup gives a read-only pointer into Data.Items, and its distance from the start is the
    // index of the same entry in the editable list. The id must exist, since a null pointer has no
    // such distance.
    return Data.Items[CommonGameAssets::GetItemPreset(id) - Data.Items.data()];
  }

  void DropOnly(const std::set<std::string>& ids) {
    // An empty set switches off the random drops, which leaves only what the recipes give.
    for (ItemPreset& item : Data.Items) item.IsDroppable = ids.contains(item.ItemId);
  }

  static std::set<std::string> Rolls(const std::vector<RewardInfo>& recipes, float bonus) {
    std::set<std::string> rolls;
    for (int roll = 0; roll < ManyRolls; ++roll)
      rolls.insert(Describe(GetRewardsWithItems(1, recipes, bonus)));
    return rolls;
  }

  // Declared before the game, so the catalogue is in place when the game starts and until it has
  // ended.
  TestCatalogue Data;
  TestGame Game;
};

TEST_F(Rewards, AnAmountIsDrawnWholeThenScaledAndRoundedUp) {
  DropOnly({});
  // The upper bound is left out, so 12 or 13 is drawn: 12 * 1.5 = 18, and 13 * 1.5 = 19.5 rounds
  // up to 20. Scaling before the draw would also let 19 through.
  EXPECT_THAT(Rolls({{RewardType::Gold, 12, 14}}, 1.5f), ElementsAre("Gold +18", "Gold +20"));
  EXPECT_THAT(Rolls({{RewardType::PremiumCurrency, 1234567, 1234567}}, 1), ElementsAre("Gems +1 234 567"));
}

TEST_F(Rewards, GoodsThatFailTheirChanceAreLeftOut) {
  DropOnly({});
  Goods("rope").PercentChance = 0.3f;
  // The chance is rolled once for the whole reward, so both pieces come or neither does, and "Rope
  // x1" must not appear.
  EXPECT_THAT(Rolls({{RewardType::Item, 2, 2, &Goods("rope")}}, 1), ElementsAre("", "Rope x2"));
}

TEST_F(Rewards, DropsFillTheRoomLeftWithoutTheBonusAndNeverRepeat) {
  DropOnly({"timber"});
  const RewardInfo timber = {RewardType::Item, 1, 1, &Goods("timber")};
  const RewardInfo gold = {RewardType::Gold, 1, 1};

  Data.Constants.MaxRewardsAmount = 5;
  // The bonus of 10 applies to the gold from the recipe, while the dropped timber stays at one or
  // two pieces.
  EXPECT_THAT(Rolls({gold}, 10), ElementsAre("Gold +10", "Gold +10, Timber x1", "Gold +10, Timber x2"));
  // Dropped timber is added to the timber that the recipe gave, 10 + 1 or 10 + 2, and does not
  // make a second entry.
  EXPECT_THAT(Rolls({timber}, 10), ElementsAre("Timber x10", "Timber x11", "Timber x12"));

  Data.Constants.MaxRewardsAmount = 1;
  EXPECT_THAT(Rolls({gold}, 1), ElementsAre("Gold +1"));
  // The maximum limits only the drops: two recipes still give two rewards, and they are not
  // merged.
  EXPECT_THAT(Rolls({gold, gold}, 1), ElementsAre("Gold +1, Gold +1"));
}

TEST_F(Rewards, MergingSumsLikeRewardsAndKeepsTheOrder) {
  const std::vector<Reward> first = {{RewardType::Gold, 10}, {Goods("rope"), 1}};
  const std::vector<Reward> second = {
      {Goods("tar"), 2}, {RewardType::Experience, 7}, {Goods("rope"), 3}, {RewardType::Gold, 5}};
  // Rewards from the first list keep their places and take in the amounts of the second, such as
  // 10 + 5 gold. New kinds follow in the order of the second list.
  EXPECT_EQ(Describe(MergeRewards(first, second)), "Gold +15, Rope x4, Tar x2, Exp +7");
  EXPECT_THAT(MergeRewards({}, {}), IsEmpty());
}

TEST_F(Rewards, FindsMadeWhileDrivingAreRolledOneByOneAndMerged) {
  DropOnly({});
  Data.Constants.IslandLocationBaseRewardsList = {{RewardType::Gold, 10, 10}};
  Data.Constants.SurvivorsBaseRewards = {{RewardType::Experience, 4, 4}};
  // The tier is not passed to the call below, so each tier gets the same bonus to make the sum
  // certain: 3 * 4 * 2 = 24.
  for (auto& [tier, survivor] : Data.Activities.Survivors) survivor.RewardBonus = 2;

  EXPECT_EQ(Describe(GetCombinedRewardsForIslands({"a", "b", "c"})), "Gold +30");
  EXPECT_EQ(Describe(GetCombinedRewardsForRandomActivities(RandomActivityType::Survivor, 3)), "Exp +24");
  EXPECT_THAT(GetCombinedRewardsForRandomActivities(RandomActivityType::PirateShip, 3), IsEmpty());
}

TEST_F(Rewards, RuinsGiveTheirArtifactOnlyOnce) {
  RuinsInfo ruins;
  ruins.Rewards = {{RewardType::Gold, 5, 5}, {RewardType::Item, 1, 1, &Goods("tide_crown")}};
  EXPECT_EQ(Describe(ruins.GetRuinsRewards(false)), "Gold +5, Crown of the Tides x1");
  // With true the artifact is left out, and the other rewards still come.
  EXPECT_EQ(Describe(ruins.GetRuinsRewards(true)), "Gold +5");
  EXPECT_EQ(ruins.ArtifactIcon(), Goods("tide_crown").ItemIcon);
}

}  // namespace
}  // namespace Brinehold
