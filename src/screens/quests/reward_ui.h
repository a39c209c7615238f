#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Reward;

// One of a quest's rewards: its picture and its amount.
class RewardUI final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Setup(const Reward& reward);

 private:
  Ref<Ui::Image> _rewardIcon;
  Ref<Ui::Label> _rewardDescriptionText;
};

}  // namespace Brinehold
