#pragma once

#include <vector>

#include "engine/navigation/nav_grid.h"
#include "engine/scene/component.h"

namespace Engine {

class NavAgent;

// A scene's walkable area, and those who share it.
class NavSurface final : public Component {
 public:
  explicit NavSurface(NavGrid grid) : Grid(std::move(grid)) {}

  NavGrid Grid;

 private:
  friend class NavAgent;

  std::vector<Ref<NavAgent>> _agents;
};

}  // namespace Engine
