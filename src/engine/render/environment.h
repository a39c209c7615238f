#pragma once

#include "engine/core/math.h"

namespace Engine {

// The light and the air that a camera sees the world in. The defaults are a fine day at sea.
struct Environment {
  Vec3 ToSun{-0.55f, 0.74f, -0.38f};
  Color Sunlight{0.47f, 0.44f, 0.33f, 1};
  Color SkyLight{0.6f, 0.65f, 0.73f, 1};     // On faces that look up.
  Color GroundLight{0.6f, 0.58f, 0.58f, 1};  // On faces that look down.
  bool HasShadows = true;

  Color Zenith{0.27f, 0.65f, 0.92f, 1};
  Color Haze{0.72f, 0.91f, 0.94f, 1};  // Also the sky's colour at the horizon.
  bool HasHaze = true;
  // Metres beyond the ground that the camera looks at, so that zooming out does not cloud the view.
  float HazeStart = 150;
  float HazeEnd = 2600;
};

}  // namespace Engine
