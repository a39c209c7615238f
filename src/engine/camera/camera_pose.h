/*
 * A camera's view as a plain value, which a blend can copy and mix.
 */
#pragma once

#include "engine/core/math.h"

namespace Engine {

struct CameraPose {
  Vec3 Position{0};
  Quat Rotation = NoRotation;
  float FieldOfView = 60;
};

}  // namespace Engine
