#pragma once

#include "engine/render/view.h"

namespace Engine {

// The box, seen from the sun, in which a view's shadows are worked out.
struct ShadowVolume {
  static constexpr int MapSize = 2048;

  // Covers the ground around the view's focus. It moves in whole texels and grows in steps, so that the
  // edges of shadows stand still while the camera moves.
  static ShadowVolume Around(const View& view, Vec3 toSun);

  Mat4 ViewProjection{1};
  Frustum Volume;
  float TexelSize = 0;  // Metres; zero stands for no shadows.
};

}  // namespace Engine
