/*
 * Rolls the rewards of each activity from its own base list in the game constants, handing over
 * the preset's RewardBonus. Treasure chests, survivors and fishing spots go through
 * GenerateBaseRewards, while resource chests and pirate ships go through GetRewardsWithItems.
 */
#include "state/data/activity_presets.h"

#include "state/data/common_game_assets.h"
#include "state/model/rewards_manager.h"
#include "state/util/name_generators.h"

namespace Brinehold {

using CommonGameAssets::GetGameConstants;

std::vector<Reward> ChestActivityPreset::GetCombinedRewards() const {
  // Fetched at each call rather than kept in the preset, so the lists come from whichever
  // catalogue is in force, including one set by a ScopedCatalogue.
  const GameConstants& constants = GetGameConstants();
  if (IsTreasureChest)
    return RewardsManager::GenerateBaseRewards(constants.TreasureChestsBaseRewards, RewardBonus);
  return RewardsManager::GetRewardsWithItems(constants.ResourceChestsBaseRewards, RewardBonus);
}

std::vector<Reward> SurvivorActivityPreset::GetCombinedRewards() const {
  return RewardsManager::GenerateBaseRewards(GetGameConstants().SurvivorsBaseRewards, RewardBonus);
}

std::vector<Reward> FishingSpotActivityPreset::GetCombinedRewards() const {
  return RewardsManager::GenerateBaseRewards(GetGameConstants().FishingBaseRewards, RewardBonus);
}

std::vector<Reward> PiratesActivityPreset::GetCombinedRewards() const {
  return RewardsManager::GetRewardsWithItems(GetGameConstants().PirateShipsBaseRewards, RewardBonus);
}

std::string PiratesActivityPreset::GeneratePirateShipName() const {
  return PiratesShipGenerator::GeneratePirateShipName();
}

}  // namespace Brinehold
