#pragma once

#include "engine/scene/component.h"
#include "exploration/mini_games/power_charge/power_charge_mini_game.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Sparkles;

// The upright meter with its coloured zones, and a lifebuoy that rides on it.
class PowerGauge final : public Engine::Component {
 public:
  explicit PowerGauge(const PowerChargeMiniGame& game) : _game(game) {}

  void Build(Kit& ui);
  // Call it in every frame: the buoy glides to the value.
  void Follow(float fill);
  void ShowTap();

 private:
  void BuildZone(Kit& ui, PowerZone zone);

  const PowerChargeMiniGame& _game;
  Ref<Ui::Rect> _marker;
  Ref<Engine::Object> _buoy;
  Ref<Sparkles> _sparkles;
  float _shownFill = 0;
};

}  // namespace Brinehold
