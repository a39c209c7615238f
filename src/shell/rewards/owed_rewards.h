#pragma once

#include <vector>

#include "state/model/reward.h"

namespace Brinehold {

// The rewards of one reveal. Each is granted once: when its tile appears, or earlier if it cannot wait.
class OwedRewards {
 public:
  explicit OwedRewards(std::vector<Reward> rewards) : _rewards(std::move(rewards)) {}

  const std::vector<Reward>& List() const { return _rewards; }

  // Grants those of the first `count` that are still owed.
  void CollectFirst(size_t count);
  void CollectAll() { CollectFirst(_rewards.size()); }

 private:
  std::vector<Reward> _rewards;
  size_t _collected = 0;
};

}  // namespace Brinehold
