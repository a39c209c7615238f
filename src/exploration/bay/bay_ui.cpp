/*
 * Shows the dock button, with a countdown below it while the bay is locked, and spawns a Bay when
 * the button is pressed. Availability comes from the service, once in Init and then through its
 * event, and is kept in _isAvailable. Each frame the button is enabled or disabled by CanDock,
 * which also looks at the exploration mode and the ship's position lock.
 */
#include "exploration/bay/bay_ui.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "exploration/bay/bay.h"
#include "exploration/player/player_controller.h"
#include "shell/kit/kit.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr char TimerTextSource[] = "Available in\n{0}";
constexpr float OpeningPunch = 0.2f;
constexpr float OpeningPunchSeconds = 0.6f;

ExplorationService& Explorations() { return GameServicesManager::Instance().GetExplorationService(); }

}  // namespace

BayUI::BayUI(PlayerController& playerController) : _playerController(playerController) {}

void BayUI::Build(Kit& ui) {
  ui.Column([&] {
      _dockButton = ui.Button(Sprite{"icons/lighthouse"}, "Bay", Tone::Gold)
                        .Name("DockButton")
                        .OnClick(*this, &BayUI::Dock);
      _timer = ui.Stack([&] { _timerText = ui.Label(Style::HudSmall).Name("TimerText"); })
                   .Padding(Theme::Gap, Theme::SmallGap)
                   .Background(Theme::Chip, Theme::Radius)
                   .Untouchable();
    }).Gap(Theme::SmallGap);
}

void BayUI::Start() {
  Explorations().OnBayStateChanged.Subscribe(*this, &BayUI::OnBayStateChanged);
  Init(Constants::TenSeconds);
}

void BayUI::Init(float interval) {
  UIWithTimer::Init(interval);
  // Sets the state without the punch, which is kept for a bay that opens while the button is
  // there.
  ShowState(!Explorations().IsBayLocked());
}

void BayUI::ShowState(bool isAvailable) {
  _isAvailable = isAvailable;
  _timer->SetActive(!isAvailable);
  // The timed updates only serve the countdown, so they run just while the bay is locked.
  SetUpdateState(!isAvailable);
  // Fills in the text at once instead of leaving it stale until the next timed update.
  if (!isAvailable) RefreshTimerText();
}

void BayUI::OnBayStateChanged(bool isAvailable) {
  ShowState(isAvailable);
  if (isAvailable) {
    Engine::Tweens::PunchScale(_dockButton->GetObject(), Engine::Vec3{OpeningPunch}, OpeningPunchSeconds);
  }
}

void BayUI::Update() {
  UIWithTimer::Update();
  // Asked every frame, as this class gets no event when the mode or the position lock changes.
  _dockButton->SetInteractable(CanDock());
}

void BayUI::OnUIUpdate() {
  // The lock may have ended before the event arrives, and then there is no time left to show.
  if (!Explorations().IsBayLocked()) return;
  UIWithTimer::OnUIUpdate();
  RefreshTimerText();
}

void BayUI::RefreshTimerText() {
  _timerText->SetLiteralText(fmt::format(TimerTextSource, Explorations().GetBayUnlockTimeDesc()));
}

// The button is in sight while a mini-game's camera swings in, and while the ship sails back from the bay.
bool BayUI::CanDock() const {
  return _isAvailable && Explorations().SelectedExplorationMode() && !_playerController->IsPositionLocked();
}

void BayUI::Dock() {
  // Asked again, since things may have changed after Update last set the button.
  if (!CanDock()) return;
  // With the ship at (100, 0, 200), the bay is placed at (160, 0, 350).
  Engine::Spawn<Bay>().Dock(*_playerController,
                            _playerController->GetObject().Position() + _bayOffsetPosition);
}

}  // namespace Brinehold
