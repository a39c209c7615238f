/*
 * Walks a ship stat from level 0 to its maximum, checking values, costs and rarity before the
 * upgrades, and then checks the text that describes it. Both tests build the stat from one small
 * data set. Values grow by a fixed step per level, and a half shows as the next whole number.
 */
#include "state/model/ship_stat.h"

#include <gtest/gtest.h>

namespace Brinehold {
namespace {

using Resources = OrderedMap<std::string, int>;

// Speed at level 1 is 10 + 2.5 = 12.5, shown as 13; canvas is 2 + 1.5 = 3.5, charged as 4. Tier
// goods are owed just at their own level: brass at level 3 costs 1 + 1 * 3 = 4.
ShipStat Sails(int level) {
  const ShipStatData data = {
      .UpgradeBaseGoldCost = 100,
      .UpgradeGoldCostMulti = 0.5f,
      .UpgradeResourcesCosts = {{"canvas", 2, 1.5f}},
      .TierUpgradeCosts = {{1, {"copper", 1, 0}}, {3, {"brass", 1, 1}}},
      .SubStats = {{ShipSubStatType::Speed, {10, 2.5f}}, {ShipSubStatType::Agility, {4, 1}}}};
  return {ShipStatType::Sails, data, level};
}

TEST(ShipStat, ClimbsThroughItsTiersToOneLevelPastTheLast) {
  const struct {
    float speed;
    int gold;
    Resources goods;
    Rarity rarity;
  } levels[] = {{10, 100, {{"canvas", 2}}, Rarity::Common},
                {13, 150, {{"canvas", 4}, {"copper", 1}}, Rarity::Common},
                {15, 200, {{"canvas", 5}}, Rarity::Uncommon},
                {18, 250, {{"canvas", 7}, {"brass", 4}}, Rarity::Uncommon}};
  ShipStat stat = Sails(0);
  int upgrades = 0;
  stat.OnStatUpgraded.Subscribe(stat, [&] { ++upgrades; });

  for (const auto& level : levels) {
    SCOPED_TRACE(stat.CurrentLevel());
    EXPECT_EQ(stat.GetCurrentStatValue(ShipSubStatType::Speed), level.speed);
    // A sub stat that the data lacks reads as 1.
    EXPECT_EQ(stat.GetCurrentStatValue(ShipSubStatType::Capacity), 1);
    EXPECT_EQ(stat.CalculateGoldUpgradeCost(), level.gold);
    EXPECT_EQ(stat.GetResourcesCost(), level.goods);
    EXPECT_EQ(stat.CurrentRarity(), level.rarity);
    stat.Upgrade();
  }

  // The last tier cost sits at level 3, which makes 4 the maximum: this fifth call changes nothing
  // and raises no event.
  stat.Upgrade();
  EXPECT_EQ(stat.CurrentLevel(), 4);
  EXPECT_EQ(stat.CurrentRarity(), Rarity::Rare);
  EXPECT_EQ(upgrades, 4);
}

TEST(ShipStat, TheDescriptionShowsTheGainUntilTheMaximum) {
  EXPECT_EQ(Sails(1).GetStatValueDescription(),
            "Speed: 13 <color=green>(+2.5)</color>\nAgility: 5 <color=green>(+1)</color>\n");
  EXPECT_EQ(Sails(4).GetStatValueDescription(), "Speed: 20\nAgility: 8\n");
}

}  // namespace
}  // namespace Brinehold
