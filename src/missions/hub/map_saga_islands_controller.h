#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Brinehold {

class MapSagaIslandView;

// Lays the saga's islands out behind the hub's harbour.
class MapSagaIslandsController final : public Engine::Component {
 private:
  void Assemble() override;
  void Start() override;

  std::vector<Engine::Ref<MapSagaIslandView>> _mapSagaIslandViews;
};

}  // namespace Brinehold
