#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// One part of a cost, for a dark ground. It is red while the player has too little.
class ResourceUI final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Setup(const Sprite& icon, int amount, bool hasEnoughAmount);

 private:
  Ref<Ui::Image> _icon;
  Ref<Ui::Label> _amountText;
};

}  // namespace Brinehold
