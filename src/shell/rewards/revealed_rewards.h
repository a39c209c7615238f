#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "state/model/reward.h"

namespace Brinehold {

// The rewards of one reveal, and how many of its tiles have appeared. They are the player's before the reveal
// begins, but the purse waits for each tile, so that it grows as the rewards are shown.
class RevealedRewards {
 public:
  // `onShown` is called whenever more of them have been shown.
  RevealedRewards(std::vector<Reward> rewards, Engine::Action onShown)
      : _rewards(std::move(rewards)), _onShown(std::move(onShown)) {}

  const std::vector<Reward>& List() const { return _rewards; }
  // The same rewards once they have been granted, marked where the player could not take one.
  void SetGranted(std::vector<Reward> granted) { _rewards = std::move(granted); }

  // The first `count` have been shown.
  void ShowFirst(size_t count);
  void ShowAll() { ShowFirst(_rewards.size()); }

  // What the purse leaves out until the tiles to come have shown it: what they granted.
  int64_t WaitingAmount(RewardType type) const;

 private:
  std::vector<Reward> _rewards;
  Engine::Action _onShown;
  size_t _shown = 0;
};

}  // namespace Brinehold
