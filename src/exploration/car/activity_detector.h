#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Brinehold {

// The ship's lookout in car mode: whatever comes within its reach while the car drives counts as found.
class ActivityDetector final : public Engine::Component {
 public:
  static constexpr float Radius = 250;  // Metres. A road seldom leads right past a place.

  // Switches it on while the car drives, and off otherwise. It begins off.
  void Setup();

 private:
  void Assemble() override;
  void OnTriggerEnter(Engine::Collider& other);
};

}  // namespace Brinehold
