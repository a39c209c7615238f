#pragma once

#include "engine/core/math.h"
#include "state/model/coordinate.h"

namespace Brinehold {

// Lays the earth flat around one place: +X is east and +Z north there, and a unit is a metre. It is
// stereographic, so angles are true everywhere, lengths are within 0.01 % for 100 km around, and neither the
// date line nor a pole is special.
class SceneProjection {
 public:
  SceneProjection() = default;
  // `origin` comes to lie at `position`.
  explicit SceneProjection(Coordinate origin, Engine::Vec3 position = Engine::Vec3{0})
      : _origin(origin), _position(position) {}

  Coordinate Origin() const { return _origin; }

  // At sea level.
  Engine::Vec3 ToScene(Coordinate place) const;
  Coordinate ToPlace(Engine::Vec3 position) const;

 private:
  Coordinate _origin;
  Engine::Vec3 _position{0};
};

}  // namespace Brinehold
