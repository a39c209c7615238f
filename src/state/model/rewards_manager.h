#pragma once

#include <string>
#include <vector>

#include "state/data/reward_info.h"
#include "state/model/reward.h"

// Rolls rewards from their recipes. Every call is a new roll; none grants anything.
namespace Brinehold::RewardsManager {

std::vector<Reward> GenerateBaseRewards(const std::vector<RewardInfo>& baseRewards, float rewardBonus);
// Adds a few random goods, as rare as the level allows. The bonus does not apply to them.
std::vector<Reward> GetRewardsWithItems(int playerLevel, const std::vector<RewardInfo>& baseRewards,
                                        float rewardsBonus);
// The same at the level that the player has now.
std::vector<Reward> GetRewardsWithItems(const std::vector<RewardInfo>& baseRewards, float rewardsBonus);

std::vector<Reward> GetRegionRewards(float rewardBonus);
std::vector<Reward> GetIslandRewards();
std::vector<Reward> GetAnchorIslandRewardsPool();

// What was found while driving: one roll for each island or activity, merged.
std::vector<Reward> GetCombinedRewardsForIslands(const std::vector<std::string>& carExplorationIslands);
std::vector<Reward> GetCombinedRewardsForRandomActivities(RandomActivityType activityType,
                                                          int activitiesAmount);

// Adds each reward of the second list to its like in the first, or else to the end.
std::vector<Reward> MergeRewards(std::vector<Reward> first, const std::vector<Reward>& second);

}  // namespace Brinehold::RewardsManager
