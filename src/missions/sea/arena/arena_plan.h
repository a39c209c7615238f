#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Brinehold {

// What a battle's arena is filled with, and the sites from which each thing draws its own.
struct ArenaPlan {
  int EnemyShipCount = 0;
  std::vector<Engine::Template> Islands{};
  std::vector<Engine::Template> Collectables{};
  std::vector<Engine::Vec3> PirateShipSpawnPositions{};
  std::vector<Engine::Vec3> IslandSpawnPositions{};
  std::vector<Engine::Vec3> CollectableSpawnPositions{};
};

}  // namespace Brinehold
