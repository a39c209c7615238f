/*
 * Runs the lock game on screen: Update turns the needle, a tap stops it and has the game score it,
 * and the outcome either schedules another attempt or removes the controls. Build must come before
 * Launch, which sets up the first attempt and then opens the game to input. The _isStopped flag
 * separates the turning phase from the pause after a tap.
 */
#include "exploration/mini_games/hit_target/hit_target_mini_game_controller.h"

#include <fmt/core.h>

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "exploration/mini_games/hit_target/dial.h"
#include "exploration/mini_games/mini_game_hud.h"
#include "shell/kit/kit.h"
#include "state/services/general_services_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float PauseAfterHit = 0.5f;
constexpr float PauseAfterMiss = 1;
constexpr float DialBottom = 300;
constexpr float LockSize = 130;
constexpr float CountFontSize = 64;
// Works out at 405.6 to the left and 716 up.
const Vec2 AttemptsOffset{-Dial::Diameter * 0.78f, DialBottom + Dial::Diameter * 0.8f};

void Punch(const Ui::Label& label) {
  Tweens::PunchScale(label.GetObject(), Vec3{1.1f}, Constants::QuarterOfSecond, 1);
}

}  // namespace

void HitTargetMiniGameController::Build(Kit& ui) {
  ui.SafeArea([&] {
    _dial = ui.View<Dial>().Anchor(Ui::Anchor::Bottom, {0, DialBottom});
    const auto attempts =
        ui.Chip(Sprite{"icons/key"}).Name("Attempts").Anchor(Ui::Anchor::Bottom, AttemptsOffset);
    // RefreshText in the base class writes to this label, so it must be set before Launch.
    descText = attempts->Caption();
    MiniGameHud::BuildPrompt(ui, "Tap when the needle is on green");
  });

  const bool needsSeveralHits = _game.RequiredTargetHits() > 1;
  Kit hub{*_dial};
  // The lock and the count share the centre, and just one is visible: the lock when a single hit
  // wins, the count otherwise.
  hub.Icon(Sprite{"icons/lock"}, LockSize).Anchor(Ui::Anchor::Center).Hidden(needsSeveralHits);
  _hitsText = hub.Label(Style::Banner).Name("HitsText").Anchor(Ui::Anchor::Center).Hidden(!needsSeveralHits);
  descText->SetFontSize(CountFontSize);
}

void HitTargetMiniGameController::Launch() {
  MiniGameHud::PopIn(_dial->GetObject());
  StartAttempt();
  RefreshAttemptsText(false);
  RefreshHitsText(false);
  // Comes last, so that neither Update nor a tap acts before the first arc is in place.
  SetInit();
}

void HitTargetMiniGameController::StartAttempt() {
  // Init fits the arc's start to the current size, so a new size has to be drawn before this call.
  _dial->ShowTarget(_game.Init(), _game.TargetAreaSize());
  _angle = 0;
  _isStopped = false;
}

void HitTargetMiniGameController::Update() {
  if (!IsInit() || _isStopped) return;
  _angle = Repeat(_angle + _game.PointerSpeed() * Time::Delta(), HitTargetMiniGame::FullTurn);
  // Tests the same rounded angle that OnTap scores, so the colour agrees with the result.
  _dial->ShowPointer(_angle, _game.IsOnTarget(PointerAngle()));
}

void HitTargetMiniGameController::OnTap() {
  // Stops the needle and drops further taps until StartAttempt clears the flag, so an attempt is
  // scored once.
  if (std::exchange(_isStopped, true)) return;
  if (_game.OnHit(PointerAngle())) {
    OnTargetHit();
  } else {
    OnTargetMissed();
  }
}

void HitTargetMiniGameController::OnTargetHit() {
  RefreshHitsText(true);
  // OnHit has already raised OnSucceed by now, so only the controls are left to remove.
  if (_game.IsGameSuccessful()) {
    Release();
    return;
  }
  _dial->ShowHit();
  GeneralServicesManager::Vibrix().PlayMediumImpactHaptic();
  ScheduleNextAttempt(PauseAfterHit);
}

void HitTargetMiniGameController::OnTargetMissed() {
  // The miss has reset the run, so the full count shows again.
  RefreshHitsText(false);
  RefreshAttemptsText(true);
  if (_game.CheckIfGameFailed()) {
    Release();
    return;
  }
  _dial->ShowMiss();
  GeneralServicesManager::Vibrix().PlayHeavyImpactHaptic();
  ScheduleNextAttempt(PauseAfterMiss);
}

void HitTargetMiniGameController::ScheduleNextAttempt(float seconds) {
  Tweens::DelayedCall(*this, seconds, [this] {
    _game.ResetTargetAreaSize();
    StartAttempt();
  }).IgnoreTimeScale();
}

void HitTargetMiniGameController::RefreshAttemptsText(bool animate) {
  RefreshText(std::to_string(_game.NumberOfAttempts()));
  if (animate) Punch(*descText);
}

void HitTargetMiniGameController::RefreshHitsText(bool animate) {
  // Counts down: with three hits required and one made, it reads "x2".
  _hitsText->SetText(fmt::format("x{0}", _game.RequiredTargetHits() - _game.CurrentTargetHits()));
  if (animate) Punch(*_hitsText);
}

}  // namespace Brinehold
