#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace Brinehold {

// One look that an island of the real-world map can have.
struct IslandPreset {
  std::string Id;
  std::string PrefabAssetReference;  // The model's address.
  Engine::Sprite IconAssetReference;
};

}  // namespace Brinehold
