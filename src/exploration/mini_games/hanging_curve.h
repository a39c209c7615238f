#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Brinehold {

// Points along a rope that hangs `sag` below the straight line at its middle, and floats where it meets the
// sea.
inline std::vector<Engine::Vec3> HangingCurve(Engine::Vec3 from, Engine::Vec3 to, float sag) {
  constexpr int Spans = 16;
  constexpr float Afloat = 0.1f;
  std::vector<Engine::Vec3> points;
  points.reserve(Spans + 1);
  for (int i = 0; i <= Spans; ++i) {
    const float along = static_cast<float>(i) / Spans;
    Engine::Vec3 point = Engine::Lerp(from, to, along);
    point.y = std::max(point.y - sag * 4 * along * (1 - along), Afloat);
    points.push_back(point);
  }
  return points;
}

}  // namespace Brinehold
