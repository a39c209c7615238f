/*
 * Turns lists of reward recipes into concrete rewards and folds several such lists into one. A
 * roll first asks each recipe for its reward, then spends some of the room left under the
 * configured maximum on random goods. The region, island and anchor island functions only choose
 * the recipe list and the bonus for that roll, while the combined ones repeat rolls and merge the
 * results. No state is kept between calls: the constants, and the player's level when it is not
 * passed in, are read anew.
 */
#include "state/model/rewards_manager.h"

#include <algorithm>
#include <utility>

#include "state/data/activity_presets.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"
#include "state/util/random_numbers.h"

namespace Brinehold::RewardsManager {
namespace {

// The pieces in one random drop, both ends included.
constexpr std::pair<int, int> BaseItemRewardAmountRange = {1, 2};

// Compares with IsSameReward, which ignores amounts, so 3 pieces and 2 pieces of the same goods
// become one entry of 5. The entry keeps its place in the list.
void MergeInto(std::vector<Reward>& rewards, const Reward& reward) {
  const auto like = std::find_if(rewards.begin(), rewards.end(),
                                 [&](const Reward& other) { return other.IsSameReward(reward); });
  if (like == rewards.end()) {
    rewards.push_back(reward);
  } else {
    like->Add(reward.RewardAmount());
  }
}

}  // namespace

std::vector<Reward> GenerateBaseRewards(const std::vector<RewardInfo>& baseRewards, float rewardBonus) {
  std::vector<Reward> rewards;
  for (const RewardInfo& recipe : baseRewards) {
    // A recipe may yield nothing, so the result can be shorter than the list of recipes.
    if (const std::optional<Reward> reward = recipe.GetReward(rewardBonus)) rewards.push_back(*reward);
  }
  return rewards;
}

std::vector<Reward> GetRewardsWithItems(int playerLevel, const std::vector<RewardInfo>& baseRewards,
                                        float rewardsBonus) {
  std::vector<Reward> rewards = GenerateBaseRewards(baseRewards, rewardsBonus);
  // With a maximum of 5 and 2 base rewards the room is 3. Base rewards that already fill or exceed
  // the maximum leave no draws, and none of them is cut.
  const int room = CommonGameAssets::GetGameConstants().MaxRewardsAmount - static_cast<int>(rewards.size());
  const int draws = room > 0 ? Randomizer::GetRandomNumber(0, room + 1) : 0;

  std::vector<std::string> dropped;
  for (int draw = 0; draw < draws; ++draw) {
    const Rarity rarity = CommonGameAssets::GetCurrentRarityTier(playerLevel);
    const ItemPreset* item = CommonGameAssets::GetDroppableRandomItem(rarity, std::nullopt, dropped);
    // A failed draw is not repeated, so the player may get fewer goods than there were draws.
    if (!item || !item->CanDrop()) continue;
    // A base recipe may have given the same goods already. Merging then raises that amount and
    // adds no second entry.
    MergeInto(rewards, Reward(*item, Randomizer::GetRandomNumber(BaseItemRewardAmountRange)));
    dropped.push_back(item->ItemId);
  }
  return rewards;
}

std::vector<Reward> GetRewardsWithItems(const std::vector<RewardInfo>& baseRewards, float rewardsBonus) {
  const int playerLevel = GameServicesManager::Instance().GetPlayerService().GetCurrentLevel();
  return GetRewardsWithItems(playerLevel, baseRewards, rewardsBonus);
}

std::vector<Reward> GetRegionRewards(float rewardBonus) {
  return GetRewardsWithItems(CommonGameAssets::GetGameConstants().RegionBaseRewards, rewardBonus);
}

std::vector<Reward> GetIslandRewards() {
  return GetRewardsWithItems(CommonGameAssets::GetGameConstants().IslandLocationBaseRewardsList, 1);
}

std::vector<Reward> GetAnchorIslandRewardsPool() {
  return GetRewardsWithItems(CommonGameAssets::GetGameConstants().AnchorLocationBaseRewardsList, 1);
}

std::vector<Reward> GetCombinedRewardsForIslands(const std::vector<std::string>& carExplorationIslands) {
  std::vector<Reward> rewards;
  // Only the number of islands counts here; each one gets its own independent roll.
  for (size_t island = 0; island < carExplorationIslands.size(); ++island) {
    rewards = MergeRewards(std::move(rewards), GetIslandRewards());
  }
  return rewards;
}

std::vector<Reward> GetCombinedRewardsForRandomActivities(RandomActivityType activityType,
                                                          int activitiesAmount) {
  std::vector<Reward> rewards;
  for (int activity = 0; activity < activitiesAmount; ++activity) {
    const ExplorationActivityPreset* preset = CommonGameAssets::GetRandomActivityPreset(activityType);
    if (preset) rewards = MergeRewards(std::move(rewards), preset->GetCombinedRewards());
  }
  return rewards;
}

// Takes the first list by value so that the loops above can move their running total in and get it
// back without copying it.
std::vector<Reward> MergeRewards(std::vector<Reward> first, const std::vector<Reward>& second) {
  if (first.empty()) return second;
  for (const Reward& reward : second) MergeInto(first, reward);
  return first;
}

}  // namespace Brinehold::RewardsManager
