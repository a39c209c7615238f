#pragma once

#include "engine/scene/component.h"

namespace Hexmarch {

// Scrolls its object with the keys W, A, S and D, or when the mouse nears an edge of the screen.
class CameraController : public Engine::Component {
 public:
  float ScrollSpeed = 15;    // Metres a second.
  float ScrollEdge = 0.01f;  // A share of the screen.

 private:
  void Update() override;
  // -1, 0 or 1 along one axis, on which the pointer is at that share of the screen.
  float Direction(std::string_view backKey, std::string_view forwardKey, float pointer) const;
};

}  // namespace Hexmarch
