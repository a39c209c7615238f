#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

enum class PathType { Linear, CatmullRom };

// A line through points, walked at an even pace.
class Curve {
 public:
  // Needs at least one point.
  Curve(std::vector<Vec3> points, PathType type);

  float Length() const { return _distances.back(); }
  // The point at that share of the length, from 0 to 1.
  Vec3 At(float share) const;

 private:
  // Point i lies at `place` i.
  Vec3 AtPlace(float place) const;

  std::vector<Vec3> _points;
  PathType _type;
  std::vector<float> _distances;  // From the start, at evenly spaced places.
};

}  // namespace Engine
