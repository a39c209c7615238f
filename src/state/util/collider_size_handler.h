#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace Brinehold {

// The shapes that a model offers for the collider of whatever it stands for.
class ColliderSizeHandler : public Engine::Component {
 public:
  struct Shapes {
    Engine::Vec3 BoxOffset{0};
    Engine::Vec3 BoxSize{1};
    Engine::Vec3 SphereOffset{0};
    float SphereRadius = 0.5f;
  };

  explicit ColliderSizeHandler(Shapes shapes) : _shapes(shapes) {}

  // The offset, then the size.
  std::pair<Engine::Vec3, Engine::Vec3> GetBoxColliderSize() const {
    return {_shapes.BoxOffset, _shapes.BoxSize};
  }
  std::pair<Engine::Vec3, float> GetSphereColliderSize() const {
    return {_shapes.SphereOffset, _shapes.SphereRadius};
  }

 private:
  Shapes _shapes;
};

}  // namespace Brinehold
