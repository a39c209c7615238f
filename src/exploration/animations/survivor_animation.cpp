/*
 * Triggers the survivor's animator states and reports the end of each outcome, by a timer for
 * success and by the carrier's arrival for failure.
 */
#include "exploration/animations/survivor_animation.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr char Victory[] = "Victory";
constexpr char Defeat[] = "Defeat";
constexpr float VictorySeconds = 5;
constexpr float SweptDistance = -50;
constexpr float SweptSpeed = 20;

}  // namespace

void SurvivorAnimation::Assemble() {
  _animator = GetObject().GetOrAdd<Animator>().OnTrigger(Victory, Victory).OnTrigger(Defeat, Defeat);
}

void SurvivorAnimation::ShowDefeatAnimation() { _animator->SetTrigger(Defeat); }

void SurvivorAnimation::RunSuccessAnimation(Action onComplete) {
  _animator->SetTrigger(Victory);
  // Ignoring the time scale keeps the wait at 5 real seconds even if the game is slowed or paused.
  Tweens::DelayedCall(*this, VictorySeconds, std::move(onComplete)).IgnoreTimeScale();
}

void SurvivorAnimation::RunFailAnimation(Action onComplete) {
  ShowDefeatAnimation();
  // Being speed-based, the move takes 50 / 20 = 2.5 seconds. The negative distance carries the
  // survivor backwards.
  Tweens::LocalMove(*_carrier, _carrier->LocalRotation() * Axis::Forward * SweptDistance, SweptSpeed)
      .SetRelative()
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .OnComplete(*this, std::move(onComplete));
}

}  // namespace Brinehold
