/*
 * Joins the meter, the gauge, the clock and the pulled view into one game. After Build, Launch
 * runs the countdown, and its end lets Update begin and the view run. Taps raise the meter; each
 * Update drains it, moves the gauge, runs down the clock and turns the zone under the fill into
 * power for the view. The game ends with the clock or with the view's report of a rescue, and the
 * controller then releases itself.
 */
#include "exploration/mini_games/power_charge/power_charge_mini_game_controller.h"

#include "engine/scene/time.h"
#include "exploration/mini_games/mini_game_hud.h"
#include "exploration/mini_games/power_charge/countdown_ui.h"
#include "exploration/mini_games/power_charge/power_gauge.h"
#include "shell/kit/kit.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Vec2 GaugeOffset{90, -20};
const Vec2 CountdownPlace{0.5f, 0.26f};
const Vec2 TimerOffset{0, -60};
constexpr float TimerWidth = 330;
constexpr float TimerFontSize = 64;

// The uncoloured part still pulls a little, whether the fill is too low or too high. Only an empty
// meter gives nothing.
float PowerOf(PowerZone zone) {
  switch (zone) {
    case PowerZone::Green:
      return 1;
    case PowerZone::Orange:
      return 0.5f;
    case PowerZone::Red:
      return 0.2f;
    case PowerZone::Other:
      return 0.05f;
    case PowerZone::Empty:
      break;
  }
  return 0;
}

}  // namespace

void PowerChargeMiniGameController::Build(Kit& ui) {
  ui.SafeArea([&] {
    _gauge = ui.View<PowerGauge>(_game).Anchor(Ui::Anchor::Left, GaugeOffset);
    descText = ui.Chip(Sprite{"icons/clock"})
                   .Name("Timer")
                   .Width(TimerWidth)
                   .Anchor(Ui::Anchor::Top, TimerOffset)
                   ->Caption();
    _countdownUI = ui.View<CountdownUI>().Anchors(CountdownPlace, CountdownPlace);
    MiniGameHud::BuildPrompt(ui, "Keep tapping to stay in the green");
  });
  descText->SetFontSize(TimerFontSize);
}

void PowerChargeMiniGameController::Launch() {
  MiniGameHud::PopIn(_gauge->GetObject());
  RefreshText(_game.GetCurrentDurationDesc());
  _countdownUI->RunCountdown([this] { OnStart(); });
}

void PowerChargeMiniGameController::OnStart() {
  SetInit();
  _gameView->RunView();
}

void PowerChargeMiniGameController::OnTap() {
  // Changes the meter alone. The gauge learns of the new fill at the next Update.
  _meter.Tap();
  _gauge->ShowTap();
  GeneralServicesManager::Sounds().PlayButtonClickSfx();
  GeneralServicesManager::Vibrix().PlayLightImpactHaptic();
}

void PowerChargeMiniGameController::Update() {
  // Keeps the clock and the meter still until the countdown has called OnStart.
  if (!IsInit()) return;
  _meter.Advance(Time::Delta());
  _gauge->Follow(_meter.Fill());

  _game.UpdateDuration(Time::Delta());
  RefreshText(_game.GetCurrentDurationDesc());
  // The clock is asked before the pull, so the frame in which time runs out pulls no more and is
  // judged by the flag as the frame before left it.
  if (_game.OnTimeRunsOut(_isOnGreenbar)) {
    Release();
  } else {
    Pull();
  }
}

void PowerChargeMiniGameController::Pull() {
  const PowerZone zone = _game.ZoneOf(_meter.Fill());
  if (zone == PowerZone::Green) _isOnGreenbar = true;
  if (zone == PowerZone::Empty) _isOnGreenbar = false;
  if (_gameView->UpdateView(PowerOf(zone))) {
    // The event belongs to _game, a part of this controller, so it is raised before the controller
    // is released.
    _game.OnMiniGameSucceed();
    Release();
  }
}

}  // namespace Brinehold
