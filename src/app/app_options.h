#pragma once

#include "engine/core/event.h"
#include "platform/helm.h"

namespace Brinehold {

struct AppOptions {
  bool HasDebugPanel = false;
  // Set where the player steers in place of a receiver: the map then says how, and offers a stick.
  Engine::IHelm* Helm = nullptr;
  // Builds scene 0 in place of the game's own, to try one piece by itself.
  Engine::Action FirstScene{};
};

}  // namespace Brinehold
