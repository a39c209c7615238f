#pragma once

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The energy that is left, out of the most there can be.
class EnergyPanel final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void RefreshEnergyText(int currentEnergy);

 private:
  void Start() override;
  void OnEnergyChanged(int energy, bool hasMaxEnergy);

  Ref<IconText> _energyDescText;
  Engine::Tween _pulse;
};

}  // namespace Brinehold
