/*
 * Builds a tween sequence for each way a chest can react: a rattle, an opening or a sinking.
 * Assemble has to find the moving parts first. The two endings pass onComplete to their sequence,
 * which runs it after a closing pause, while the rattle reports nothing.
 */
#include "exploration/animations/chest_animation.h"

#include "engine/tween/tweens.h"
#include "exploration/animations/animations_manager.h"
#include "shell/effects/particle_effects.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Vec3 FailAttemptStrength{0.25f, 0, 0.25f};
const Vec3 OpenChestFailAngle{2.5f, 0, 0};
const Vec3 OpenChestAngle{100, 0, 0};
constexpr float RattleSeconds = 0.25f;
constexpr int ShakeVibrato = 40;
constexpr int LidVibrato = 15;
constexpr float StepSeconds = 0.5f;
constexpr float SinkSeconds = 1;
constexpr float SplashScale = 10;

}  // namespace

void ChestAnimation::Assemble() {
  _shakeAnimationTarget = GetObject().Parent();
  _chestLid = GetObject().Find("Lid");
  _padlockBody = GetObject().Find("Padlock");
}

void ChestAnimation::RunAttemptFailAnimation() {
  // Join runs the lid's jolt alongside the shake, so the whole rattle lasts 0.25 seconds.
  Sequence{*this}
      .Append(Tweens::ShakePosition(*_shakeAnimationTarget, FailAttemptStrength, RattleSeconds, ShakeVibrato))
      .Join(Tweens::PunchRotation(*_chestLid, OpenChestFailAngle, RattleSeconds, LidVibrato)
                .SetEase(Ease::OutBounce));
}

void ChestAnimation::RunSuccessAnimation(Action onComplete) {
  // With a padlock this takes 1.5 seconds: 0.5 for its drop, 0.5 for the lid and 0.5 of rest.
  // Without one it takes 1 second.
  const Sequence opening{*this};
  if (_padlockBody) {
    opening.Append(Tweens::LocalMoveY(*_padlockBody, PadLockBodyYPosition, StepSeconds)
                       .SetRelative()
                       .SetEase(Ease::InBack));
  }
  opening.AppendCallback([this] { ShowTreasure(); })
      .Append(Tweens::Spin(*_chestLid, OpenChestAngle, StepSeconds).SetEase(Ease::OutBounce))
      .AppendInterval(StepSeconds)
      .OnComplete(*this, std::move(onComplete));
}

void ChestAnimation::ShowTreasure() {
  ParticleEffects::PlayAt(ParticleEffects::Sparkles, GetObject().TransformPoint(Axis::Up),
                          GetObject().Scale().x);
}

void ChestAnimation::RunFailAnimation(Action onComplete) {
  AnimationsManager::ShowWaterSplashEffect(GetObject().Position(), SplashScale);
  // Unlike the padlock's relative move, this one is absolute: the chest ends at local height -5
  // wherever it began.
  Sequence{*this}
      .Append(Tweens::LocalMoveY(GetObject(), SinkChestYPosition, SinkSeconds).SetEase(Ease::InBack))
      .AppendCallback([this] { SetActive(false); })
      .AppendInterval(StepSeconds)
      .OnComplete(*this, std::move(onComplete));
}

}  // namespace Brinehold
