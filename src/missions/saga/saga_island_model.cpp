/*
 * Spawns an island's model and finds the named nodes in it that stand for levels, regions, ruins
 * and berth.
 */
#include "missions/saga/saga_island_model.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"
#include "state/data/map_saga_presets.h"

namespace Brinehold {

using namespace Engine;

SagaIslandModel SpawnSagaIsland(const MapSagaIslandPreset& preset, Object& parent) {
  Object& root = SpawnModel(preset.MapSagaViewReference, &parent);
  root.Add<Animator>();

  SagaIslandModel island;
  island.Root = root;
  // Ids count from zero and node names from one, so LevelId 0 looks for "Level1".
  for (const MapSagaLevelData& level : preset.Levels)
    island.LevelStones.emplace_back(NodeOf(root, fmt::format("Level{}", level.LevelId + 1)));
  for (const MapSagaIslandRegion& region : preset.Regions) {
    // The size before the insertion gives the number: the first region takes "Area1", the second
    // "Area2".
    Object& clearing = NodeOf(root, fmt::format("Area{}", island.SpecialAreas.size() + 1));
    island.SpecialAreas.emplace_back(SpawnModel(region.SpecialAreaAddress(), &clearing));
  }
  island.Ruins = SpawnModel(preset.Ruins.ViewReference, &NodeOf(root, "Ruins"));
  island.Berth = NodeOf(root, "Berth");
  return island;
}

}  // namespace Brinehold
