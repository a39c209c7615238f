#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Swims from one random point to the next around the place where it starts, in its parent's space.
class RandomFishMover final : public Engine::Component {
 public:
  explicit RandomFishMover(float radius = 8, float speed = 3) : _radius(radius), _speed(speed) {}

  Engine::Vec3 GetRandomPoint() const;

 private:
  void Start() override;
  void SwimOn();

  float _radius;
  float _speed;
  Engine::Vec3 _startPosition{0};
};

}  // namespace Brinehold
