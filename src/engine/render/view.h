#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace Engine {

// The volume that a projection shows.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& viewProjection);

  // May be true for a box that only passes close by a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes{};
  std::array<Vec3, 6> _spans{};  // The planes' normals without their signs, which measure a box's reach.
};

// What a camera sees in one frame.
struct View {
  bool ShowsLayer(int layer) const { return (CullingMask & MaskOf(layer)) != 0; }

  // How far ahead the view meets the level of the sea, kept sensible when it looks at the horizon. Shadows,
  // haze and waves take their scale from this.
  float FocusDistance() const;

  Mat4 ViewProjection{1};
  Frustum Volume;
  Vec3 Position{0};
  Vec3 Right{1, 0, 0};
  Vec3 Up{0, 1, 0};
  Vec3 Forward{0, 0, 1};
  Vec2 Size{1};       // Pixels.
  Vec2 Spread{1};     // Half the width and height seen at the focus distance, in metres.
  float FarClip = 1;  // Metres.
  LayerMask CullingMask = AllLayers;
};

}  // namespace Engine
