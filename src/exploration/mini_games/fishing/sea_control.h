#pragma once

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace Brinehold {

// The water in which free swimmers stay: an upright cylinder about its object, in metres.
class SeaControl final : public Engine::Component {
 public:
  explicit SeaControl(float radius = 5, float height = 10) : _radius(radius), _height(height) {}

  Engine::Vec3 GetRandomPoint() const {
    const float angle = Engine::Random().Range(0.0f, 2 * Engine::Pi);
    const float distance = Engine::Random().Range(0.0f, _radius);
    const float offset = Engine::Random().Range(-_height / 2, _height / 2);
    return GetObject().Position() +
           Engine::Vec3{std::cos(angle) * distance, offset, std::sin(angle) * distance};
  }

 private:
  float _radius;
  float _height;
};

}  // namespace Brinehold
