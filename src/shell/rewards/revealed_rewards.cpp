/*
 * Keeps a count of shown rewards that never falls, and sums the granted amounts beyond it.
 */
#include "shell/rewards/revealed_rewards.h"

#include <algorithm>

namespace Brinehold {

void RevealedRewards::ShowFirst(size_t count) {
  count = std::min(count, _rewards.size());
  // A repeated or smaller count ends here, without a call to _onShown.
  if (count <= _shown) return;
  _shown = count;
  if (_onShown) _onShown();
}

int64_t RevealedRewards::WaitingAmount(RewardType type) const {
  int64_t amount = 0;
  for (size_t index = _shown; index < _rewards.size(); ++index) {
    const Reward& reward = _rewards[index];
    if (reward.GetRewardType() == type && reward.IsGranted()) amount += reward.RewardAmount();
  }
  return amount;
}

}  // namespace Brinehold
