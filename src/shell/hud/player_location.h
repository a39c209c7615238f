#pragma once

#include "state/model/coordinate.h"

namespace Brinehold {

// Implemented by the component that follows the player on the map; the menus find it in the scene.
class IPlayerLocation {
 public:
  virtual ~IPlayerLocation() = default;
  // Until the first fix, the one that was saved.
  virtual Coordinate LastLocation() const = 0;
};

}  // namespace Brinehold
