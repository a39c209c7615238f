/*
 * Shapes progress through one ease-in formula for each family. Eased splits an ease into family
 * and variant, mirrors the formula for out, and joins two half-size copies of it for in-out.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace Engine {
namespace {

// Ease lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
constexpr int CurvesInFamily = 3;

// The arcs meet at height 1. Steepness is Span squared, so the first reaches 1 at t = 1 / Span,
// and the second starts there at 0.25 + 0.75.
float BounceOut(float t) {
  constexpr float Steepness = 7.5625f, Span = 2.75f;
  const auto arc = [t](float middle, float floor) {
    return Steepness * (t - middle / Span) * (t - middle / Span) + floor;
  };
  if (t < 1 / Span) return arc(0, 0);
  if (t < 2 / Span) return arc(1.5f, 0.75f);
  if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The in-out elastic and back curves are wider than two halves of the plain ones.
float EaseIn(Family family, float t, bool isHalf = false) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: {
      const float period = isHalf ? 0.45f : 0.3f;
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
    }
    case Family::Back: {
      const float overshoot = isHalf ? 2.59491f : 1.70158f;
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are settled here, since a formula may miss them: the Expo one gives 2^-10 at 0, not
  // 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // OutCubic gives 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is out. This holds only while Ease and
  // Family keep the same order.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / CurvesInFamily);
  switch (index % CurvesInFamily) {
    case 0:
      return EaseIn(family, t);
    case 1:
      return 1 - EaseIn(family, 1 - t);
    default:
      return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
  }
}

}  // namespace Engine
