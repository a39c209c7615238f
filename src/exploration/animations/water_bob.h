#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Bobs its object up and down about the place where it wakes, in game time.
class WaterBob final : public Engine::Component {
 public:
  // The period is in radians a second.
  void Setup(float height, float period);

 private:
  void Awake() override;
  void Update() override;

  float _height = 0.1f;
  float _period = 1;
  float _offset = 0;
  Engine::Vec3 _initialPosition{0};
};

}  // namespace Brinehold
