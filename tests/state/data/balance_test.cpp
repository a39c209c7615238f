// The pace of the game for somebody on foot, played out roughly with the real data.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "state/data/catalogue.h"
#include "state/data/common_game_assets.h"
#include "state/model/rewards_manager.h"
#include "support/test_game.h"

namespace Brinehold {
namespace {

using namespace CommonGameAssets;

// Each pace test plays this many separate players and demands its bounds of every one, so a lucky
// or unlucky draw has to stay within them too.
constexpr int Players = 20;

// What a player has earned, with no quests, pirates or trade.
struct Earnings {
  int64_t Gold = GetGameConstants().InitialCurrencyValues.at(CurrencyType::Gold);
  // The goods at their default gold value, kept apart from Gold; the two together are the player's
  // whole wealth.
  int64_t GoodsValue = 0;
  std::map<std::string, int> Goods;

  void Add(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
      if (reward.GetRewardType() == RewardType::Gold) Gold += reward.RewardAmount();
      // Only rewards that are items have a preset; for gold this is null and just the line above
      // applies.
      if (const ItemPreset* item = reward.GetItemPreset()) {
        Goods[item->ItemId] += static_cast<int>(reward.RewardAmount());
        GoodsValue += reward.RewardAmount() * item->CalculateDefaultGoldValue();
      }
    }
  }

  // Half an hour: two islands, and a dozen activities won.
  void Walk() {
    Add(RewardsManager::GetCombinedRewardsForIslands({"first", "second"}));
    Add(RewardsManager::GetCombinedRewardsForRandomActivities(RandomActivityType::FloatingChest, 6));
    Add(RewardsManager::GetCombinedRewardsForRandomActivities(RandomActivityType::FishingSpot, 4));
    Add(RewardsManager::GetCombinedRewardsForRandomActivities(RandomActivityType::Survivor, 2));
  }
};

struct Fighter {
  int Health;
  int Strength;
  int Defence;
};

// Every fighter strikes the first of the other side that stands. The enemy begins, and nobody uses
// range or terrain, so a player who thinks does better.
bool WinsBrawl(std::vector<Fighter> party, std::vector<Fighter> enemies) {
  // Attackers strike one after another, and a target that falls is removed at once, so the next
  // attacker already faces the one behind it. Whoever falls in the enemy's half of a round no
  // longer strikes back in the party's half.
  const auto strike = [](const std::vector<Fighter>& attackers, std::vector<Fighter>& defenders) {
    for (const Fighter& attacker : attackers) {
      if (defenders.empty()) return;
      Fighter& target = defenders.front();
      // A hit takes at least 1, so strength 5 against defence 8 still does harm and the brawl is
      // sure to end.
      target.Health -= std::max(1, attacker.Strength - target.Defence);
      if (target.Health <= 0) defenders.erase(defenders.begin());
    }
  };
  while (!party.empty() && !enemies.empty()) {
    strike(enemies, party);
    strike(party, enemies);
  }
  // If the party fell first, its strike had no attackers and enemies remain, so this gives false.
  // With no enemies from the start it is a win.
  return enemies.empty();
}

std::vector<Fighter> Enemies(const LandMissionEnemiesData& data) {
  const GameConstants& constants = GetGameConstants();
  const MissionDifficulty difficulty = data.EnemiesDifficulty;
  std::vector<Fighter> enemies;
  for (const auto& [unit, count] : data.UnitsAmount) {
    // Adds as many equal fighters as the unit's count, each with health, strength and defence for
    // the difficulty.
    enemies.insert(enemies.end(), count,
                   {constants.CalculateEnemyUnitHp(unit, difficulty),
                    constants.CalculateEnemyUnitStrength(unit, difficulty),
                    constants.CalculateEnemyUnitDefenceFactor(unit, difficulty)});
  }
  if (data.HasBoss) {
    // The boss goes last, and since strikes hit the front, the party must clear the other units
    // before reaching it while it strikes from the first round. Its strength is the base value,
    // not scaled by difficulty as its health and defence are.
    enemies.push_back({constants.CalculateBossHp(data.BossDifficulty), constants.LandMissionsBossBaseStrength,
                       constants.CalculateBossDefenceFactor(data.BossDifficulty)});
  }
  return enemies;
}

// Seekers of that tier, taking the classes in turn.
std::vector<Fighter> Party(DecorationTier tier, int size) {
  std::vector<const CrewMemberPreset*> seekers = GetAvailableCrewMembers(CrewMemberType::Seeker);
  std::erase_if(seekers, [&](const CrewMemberPreset* seeker) { return seeker->tier != tier; });
  std::vector<Fighter> party;
  for (int place = 0; place < size; ++place) {
    // The index wraps round: with three seekers in the tier, a party of four takes 0, 1, 2 and 0
    // again. The tier must have at least one seeker.
    const CrewMemberStats& stats = seekers[place % seekers.size()]->stats;
    party.push_back({stats.health, stats.strength, stats.defenceFactor});
  }
  return party;
}

class Balance : public testing::Test {
  // Never used by name; it has to exist so that the game is set up before a test reads the
  // presets.
  TestGame _game;
};

TEST_F(Balance, TheFirstWalkPaysForAnUpgradeAndASeeker) {
  const ShipStatData& hold = GetShipPreset(GetDefaultPlayerShipId())->ShipStatsData.at(ShipStatType::Cargo);
  const int seekerPrice = GetAvailableCrewMembers(CrewMemberType::Seeker).front()->price;
  for (int player = 0; player < Players; ++player) {
    Earnings earnings;
    earnings.Walk();
    // Both purchases must be payable together, starting gold included.
    EXPECT_GE(earnings.Gold, hold.UpgradeBaseGoldCost + seekerPrice);
    for (const ItemCost& cost : hold.UpgradeResourcesCosts) {
      // A good that was never found is read as 0, so it fails this check by name.
      EXPECT_GE(earnings.Goods[cost.ItemId], cost.CalculateItemCost(0)) << cost.ItemId;
    }
  }
}

TEST_F(Balance, TheSecondShipTakesMoreThanTwoWalksAndLeavesChangeFromSeven) {
  constexpr int OtherSpending = 1500;
  const int price = GetAllShips().at(1).GoldPrice;
  for (int player = 0; player < Players; ++player) {
    Earnings earnings;
    for (int day = 1; day <= 7; ++day) {
      earnings.Walk();
      // Even with all goods sold at their default value, two walks must not reach the price.
      if (day == 2) EXPECT_LT(earnings.Gold + earnings.GoodsValue, price);
    }
    // After seven walks the ship must be affordable with the other spending still left over.
    EXPECT_GE(earnings.Gold + earnings.GoodsValue, price + OtherSpending);
  }
}

TEST_F(Balance, EachIslandFallsToFourSeekersOfItsTierButNotToOne) {
  // Rises by one tier per island, so the test relies on the presets being listed in the order they
  // are played.
  DecorationTier tier = DecorationTier::Gray;
  for (const MapSagaIslandPreset& island : GetMapSagaIslandPresets()) {
    for (const MapSagaLevelData& level : island.Levels) {
      // Levels without a fight have no enemy data and nothing to win.
      if (!level.EnemiesData) continue;
      EXPECT_TRUE(WinsBrawl(Party(tier, 4), Enemies(*level.EnemiesData)))
          << level.RegionId << " " << level.LevelId;
    }
    const std::vector<Fighter> guardians = Enemies(island.Ruins.EnemiesData);
    EXPECT_TRUE(WinsBrawl(Party(tier, 4), guardians)) << island.Ruins.RuinsId;
    // The lower bound of the balance: the ruins must be too much for a lone seeker of the same
    // tier.
    EXPECT_FALSE(WinsBrawl(Party(tier, 1), guardians)) << island.Ruins.RuinsId;
    tier = Enums::Next(tier);
  }
}

TEST_F(Balance, OneSeekerWinsTheFirstLandBattle) {
  const std::vector<MapSagaLevelData>& levels = GetMapSagaIslandPreset(0).Levels;
  const auto first =
      std::find_if(levels.begin(), levels.end(), std::mem_fn(&MapSagaLevelData::IsLandMission));
  // The party serves only as a list here: up to three different seekers, each of whom has to win
  // alone.
  for (const Fighter& seeker : Party(DecorationTier::Gray, 3)) {
    EXPECT_TRUE(WinsBrawl({seeker}, Enemies(*first->EnemiesData)));
  }
}

}  // namespace
}  // namespace Brinehold
