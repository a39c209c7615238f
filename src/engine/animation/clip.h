#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// The key frames of one property of one node, in the node's local space.
struct AnimationTrack {
  enum class Property { Position, Rotation, Scale };

  std::string Node;  // The name of an object in the model.
  Property Animates = Property::Position;
  bool IsStepped = false;    // Each key holds until the next, instead of blending into it.
  std::vector<float> Times;  // Seconds, ascending; never empty.
  std::vector<Vec4> Values;  // One for each time: (x, y, z, 0), or a rotation's (x, y, z, w).
};

struct AnimationClip {
  std::string Name;
  float Duration = 0;  // Seconds.
  bool Loops = false;
  std::vector<AnimationTrack> Tracks;
};

}  // namespace Engine
