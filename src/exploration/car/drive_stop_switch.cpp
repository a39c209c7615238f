/*
 * Shows one large button that flips the car exploration state and wears the look of the state it
 * is in. Build makes the button, Start hides the component outside car mode, and each press runs
 * Toggle, which changes the state and has Refresh read it back from the service.
 */
#include "exploration/car/drive_stop_switch.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float ButtonWidth = 420;

struct Look {
  Tone ButtonTone;
  const char* Icon;
  const char* Caption;
};

constexpr Look Driving{Tone::Go, "icons/car", "Driving"};
constexpr Look Stopped{Tone::Coral, "icons/halt", "Stopped"};

}  // namespace

void DriveStopSwitch::Build(Kit& ui) {
  _button = ui.Button(Sprite{Driving.Icon}, Driving.Caption, Driving.ButtonTone, ButtonSize::Large)
                .Name("Button")
                .MinWidth(ButtonWidth)
                .OnClick(*this, &DriveStopSwitch::Toggle);
}

void DriveStopSwitch::Start() {
  SetActive(GameServicesManager::Instance().IsCarExplorationModeSelected());
  Refresh();
}

void DriveStopSwitch::Toggle() {
  _button->SetInteractable(false);
  GameServicesManager::Instance().ToggleCarExplorationState();
  Refresh();
  // The button stays locked for one second after a press. The wait ignores the time scale, so a
  // paused or slowed game does not stretch it.
  Engine::Tweens::DelayedCall(*this, Constants::OneSecond, [this] {
    _button->SetInteractable(true);
  }).IgnoreTimeScale();
}

void DriveStopSwitch::Refresh() {
  const auto state = GameServicesManager::Instance().GetExplorationService().CurrentCarExplorationState();
  // Without a car state the button keeps the look it has, which is Driving straight after Build.
  if (!state) return;
  const Look& look = state == CarExplorationState::Drive ? Driving : Stopped;
  _button->SetTone(look.ButtonTone);
  _button->SetIcon(Sprite{look.Icon});
  _button->SetText(look.Caption);
}

}  // namespace Brinehold
