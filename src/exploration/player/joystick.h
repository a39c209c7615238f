#pragma once

#include "engine/core/math.h"

namespace Brinehold {

// A stick on the screen that steers the ship in place of the device's location.
class IJoystick {
 public:
  virtual ~IJoystick() = default;

  // To the right and ahead, each from -1 to 1.
  virtual Engine::Vec2 Axes() const = 0;
};

}  // namespace Brinehold
