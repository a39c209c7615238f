/*
 * Follows one finger at a time and sorts what it does by time alone. Begin takes a new touch and
 * schedules the single tap; Follow cancels that tap once the press has lasted long enough to be a
 * pull.
 */
#include "missions/sea/ships/ship_controls.h"

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/picking.h"

namespace Brinehold {

using namespace Engine;

void ShipControls::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (_press) {
      if (touch.Id == _press->TouchId) Follow(touch);
    } else if (touch.Phase == TouchPhase::Began && Input::TouchCount() == 1) {
      if (!Ui::IsOverInterface(touch.Position)) Begin(touch);
    }
  }
}

void ShipControls::Begin(const Touch& touch) {
  const float side = touch.Position.x < Ui::ScreenSize().x / 2 ? -1 : 1;
  // Measured from touch to touch, not from release. The second touch sets no press, so the rest of
  // it is ignored.
  if (AcceptsDoubleTap && _lastTapTime && Time::Now() - *_lastTapTime <= DoubleTapThreshold) {
    _singleTapCheck.Kill();
    _lastTapTime.reset();
    OnDoubleTapped.Raise(side);
    return;
  }
  _lastTapTime = Time::Now();
  _press = Press{touch.Id, Time::Now(), touch.Position};
  _singleTapCheck = Tweens::DelayedCall(*this, DoubleTapThreshold, [this, side] {
    if (IsRunning()) OnTapped.Raise(side);
  });
}

void ShipControls::Follow(const Touch& touch) {
  const Press press = *_press;
  if (touch.IsOver()) _press.reset();
  // A finger lifted after 0.1 seconds returns here, and the delayed call reports the tap at 0.2.
  if (Time::Now() - press.Time < HeldThreshold) return;

  _singleTapCheck.Kill();
  OnPulled.Raise(press.Position, touch.Position);
  if (touch.Phase == TouchPhase::Ended) OnLetGo.Raise();
  if (touch.Phase == TouchPhase::Canceled) OnPullCanceled.Raise();
}

}  // namespace Brinehold
