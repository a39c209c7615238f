#pragma once

#include "engine/core/event.h"

namespace Brinehold {

struct AppOptions {
  bool HasDebugPanel = false;
  // Keys stand in for a receiver, so the map says how to move.
  bool IsSteeredByKeys = false;
  // Builds scene 0 in place of the game's own, to try one piece by itself.
  Engine::Action FirstScene{};
};

}  // namespace Brinehold
