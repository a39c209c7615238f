/*
 * Rolls a reward's amount, scales it by the bonus and pairs it with either a plain reward type or
 * an item template.
 */
#include "state/data/reward_info.h"

#include "state/util/random_numbers.h"
#include "state/util/rounding.h"

namespace Brinehold {

uint32_t RewardInfo::CalculateReward(float rewardBonus) const {
  const int64_t min = MinRewardAmount;
  const int64_t max = MaxRewardAmount;
  // Equal bounds skip the draw; a drawn 7 with a bonus of 1.25 gives 8.75, hence 9.
  const int64_t base = min < max ? Randomizer::GetRandomNumber(min, max) : max;
  return CeilTo<uint32_t>(static_cast<float>(base) * rewardBonus);
}

std::optional<Reward> RewardInfo::GetReward(float rewardBonus) const {
  if (!ItemPreset) return Reward(RewardType, CalculateReward(rewardBonus));
  if (!ItemPreset->CanDrop()) return std::nullopt;
  return Reward(*ItemPreset, CalculateReward(rewardBonus));
}

}  // namespace Brinehold
