#pragma once

#include <cstdint>
#include <optional>

#include "state/model/reward.h"

namespace Brinehold {

// A recipe from which a reward is rolled.
struct RewardInfo {
  Brinehold::RewardType RewardType = RewardType::Gold;
  // The amount is drawn below the maximum, or is the maximum when the two are equal.
  uint32_t MinRewardAmount = 0;
  uint32_t MaxRewardAmount = 0;
  // Set exactly when the type is Item.
  const Brinehold::ItemPreset* ItemPreset = nullptr;

  // The drawn amount times the bonus, rounded up.
  uint32_t CalculateReward(float rewardBonus) const;
  // Nothing when the goods fail their drop chance.
  std::optional<Reward> GetReward(float rewardBonus) const;
};

}  // namespace Brinehold
