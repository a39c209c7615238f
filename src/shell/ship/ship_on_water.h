#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Speeds are radians a second; amounts are metres and degrees.
struct Swell {
  float BobbingSpeed = 1.1f;
  float BobbingAmount = 0.12f;
  float RotationSpeedX = 0.7f;
  float RotationAmountX = 1.5f;
  float RotationSpeedZ = 0.8f;
  float RotationAmountZ = 2.5f;
};

// Bobs and rolls its object about the local pose that it starts in. Move its parent, never the object.
class ShipOnWater final : public Engine::Component {
 public:
  explicit ShipOnWater(const Swell& swell = {}) : _swell(swell) {}

 private:
  void Start() override;
  void Update() override;

  Swell _swell;
  Engine::Vec3 _startPosition{0};
  Engine::Quat _startRotation = Engine::NoRotation;
  Engine::Vec3 _phase{0};  // Seconds, so that no two ships move alike.
};

}  // namespace Brinehold
