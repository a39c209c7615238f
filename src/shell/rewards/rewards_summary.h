#pragma once

#include <vector>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Reward;
class RewardTile;

// The tiles with which a reveal ends, in centred rows. The more there are, the smaller they get.
class RewardsSummary final : public Engine::Component {
 public:
  void Build(Kit& ui);

  // Lays out a hidden tile for each.
  void Prepare(const std::vector<Reward>& rewards);
  void RevealTile(size_t index);

 private:
  std::vector<Ref<RewardTile>> _currentRewardTiles;
};

}  // namespace Brinehold
