#pragma once

#include "exploration/mini_games/mini_game_controller.h"
#include "exploration/mini_games/power_charge/power_charge_mini_game.h"
#include "exploration/mini_games/power_charge/power_charge_mini_game_view.h"
#include "exploration/mini_games/power_charge/power_meter.h"

namespace Brinehold {

class CountdownUI;
class PowerGauge;

// Counts down, and then turns taps into the power with which the view is pulled.
class PowerChargeMiniGameController final : public MiniGameController {
 public:
  PowerChargeMiniGameController(const PowerChargeMiniGameSettings& settings,
                                Ref<IPowerChargeMiniGameView> gameView)
      : _game(settings), _gameView(std::move(gameView)) {}

  void Build(Kit& ui);
  PowerChargeMiniGame& GetMiniGame() override { return _game; }
  void Launch() override;

  float Fill() const { return _meter.Fill(); }

 private:
  void Update() override;
  void OnTap() override;

  void OnStart();
  void Pull();

  PowerChargeMiniGame _game;
  PowerMeter _meter{PowerMeter::Strengths{}};
  Ref<IPowerChargeMiniGameView> _gameView;
  Ref<CountdownUI> _countdownUI;
  Ref<PowerGauge> _gauge;
  // Set in the green zone and kept until the meter is empty. With it, a time-out is a win.
  bool _isOnGreenbar = false;
};

}  // namespace Brinehold
