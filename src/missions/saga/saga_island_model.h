#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Brinehold {

struct MapSagaIslandPreset;

// An island of the saga with its plantations, villages and ruins standing in their clearings.
struct SagaIslandModel {
  Engine::Ref<Engine::Object> Root;
  // In the preset's order.
  std::vector<Engine::Ref<Engine::Object>> LevelStones;
  std::vector<Engine::Ref<Engine::Object>> SpecialAreas;
  Engine::Ref<Engine::Object> Ruins;
  Engine::Ref<Engine::Object> Berth;
};

// A place that the preset needs and the model lacks is logged, and put in the middle of the island.
SagaIslandModel SpawnSagaIsland(const MapSagaIslandPreset& preset, Engine::Object& parent);

}  // namespace Brinehold
