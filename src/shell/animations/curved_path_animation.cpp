/*
 * Builds the parts of an icon's flight: a bent path, a swell in size and a rocking turn. The first
 * Animate works out the path from two objects and adds the rocking; the second flies along a given
 * path with the scaling alone. The remaining functions supply single parts or points on an arc.
 */
#include "shell/animations/curved_path_animation.h"

#include "engine/tween/tweens.h"
#include "state/util/randomizer.h"

namespace Brinehold::CurvedPathAnimation {
namespace {

using Engine::Object;
using Engine::Sequence;
using Engine::Vec3;
namespace Tweens = Engine::Tweens;

constexpr float RotationAnimationAngle = 15;
constexpr float SwollenScale = 1.15f;

// Shares of the animation's time.
constexpr float TiltingShare = 0.15f;
constexpr float SwellingShare = 0.3f;

}  // namespace

Sequence Animate(Object& animationTarget, const Object& animationDestination, float animationTime,
                 float scale, Engine::Action callback, float curveWidthFactor, Engine::Ease animationEase,
                 bool randomizeCurveWidthFactor) {
  // The default 0.2 becomes something between -0.2 and 0.2; a negative factor bends the path to
  // the other side.
  if (randomizeCurveWidthFactor) curveWidthFactor *= Randomizer::GetRandomNumber(-1.0f, 1.0f);
  // Both positions are read once, so the flight does not follow a destination that moves later.
  const auto path = GetPath(animationTarget.Position(), animationDestination.Position(), curveWidthFactor);
  return Animate(animationTarget, path, animationTime, scale, std::move(callback), animationEase)
      .Join(AnimateRotation(animationTarget, animationTime));
}

Sequence Animate(Object& animationTarget, std::vector<Vec3> path, float animationTime, float scale,
                 Engine::Action callback, Engine::Ease animationEase) {
  const Sequence flight = Sequence{animationTarget}
                              .Append(Tweens::Path(animationTarget, std::move(path), animationTime))
                              .Join(AnimateScale(animationTarget, animationTime, scale));
  flight.SetEase(animationEase);
  if (callback) flight.OnComplete(animationTarget, std::move(callback));
  return flight;
}

std::vector<Vec3> GetPath(Vec3 arcStart, Vec3 arcEnd, float curveWidthFactor) {
  const Vec3 along{arcEnd.x - arcStart.x, arcEnd.y - arcStart.y, 0};
  // This is the way to the end turned by a quarter, at the same length, so the bend grows with the
  // distance.
  const Vec3 across{along.y, -along.x, 0};
  // From (0, 0) to (10, 0) with a factor of 0.2, this gives (5, -1) and then (10, 0). The start is
  // left out, as the target is already there.
  return {arcStart + (along + across * curveWidthFactor) / 2.0f, arcEnd};
}

Sequence AnimateRotation(Object& animationTarget, float animationTime) {
  const auto tilt = [&](float degrees, float share) {
    return Tweens::Rotate(animationTarget, Engine::Euler(0, 0, degrees), share * animationTime);
  };
  // The three shares add up to the whole time: a time of 2 is split into 0.3, 1.4 and 0.3. The
  // middle turn is the longest because it swings from one side to the other.
  return Sequence{animationTarget}
      .Append(tilt(RotationAnimationAngle, TiltingShare))
      .Append(tilt(-RotationAnimationAngle, 1 - 2 * TiltingShare))
      .Append(tilt(0, TiltingShare));
}

Sequence AnimateScale(Object& animationTarget, float animationTime) {
  // A time of 1 gives 0.3 for growing to 1.15 and 0.7 for shrinking back.
  return Sequence{animationTarget}
      .Append(AnimateScale(animationTarget, SwellingShare * animationTime, SwollenScale))
      .Append(AnimateScale(animationTarget, (1 - SwellingShare) * animationTime, 1));
}

Engine::Tween AnimateScale(Object& animationTarget, float animationTime, float scale) {
  return Tweens::Scale(animationTarget, scale, animationTime);
}

Vec3 SampleParabola(Vec3 start, Vec3 end, float height, float t, Vec3 outDirection) {
  // Runs from -1 at the start through 0 halfway to 1 at the end, so one minus its square is 0, 1
  // and 0 there. At a t of 0.25 the point is at 0.75 of the height.
  const float fromMiddle = 2 * t - 1;
  return Engine::LerpUnclamped(start, end, t) +
         Engine::Normalized(outDirection) * ((1 - fromMiddle * fromMiddle) * height);
}

}  // namespace Brinehold::CurvedPathAnimation
