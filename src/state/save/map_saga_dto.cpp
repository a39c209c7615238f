/*
 * Copies the map saga into its save record from the top down: the saga's constructor makes a
 * record for each island, and the island's constructor makes one for each region.
 */
#include "state/save/map_saga_dto.h"

#include <utility>

#include "state/model/map_saga.h"

namespace Brinehold {

SpecialAreaDataDTO::SpecialAreaDataDTO(const SpecialAreaData& area)
    : specialAreaType(area.SpecialAreaType()),
      areaRarity(area.AreaRarity()),
      nextFreeResourcesGenerationDate(area.NextFreeResourcesGenerationDate()),
      isUnlcked(area.IsUnlocked()),
      generatedResources(area.GeneratedResources()),
      generatedFreeResourceId(area.GeneratedFreeResourceId()) {}

MapSagaIslandDTO::MapSagaIslandDTO(const MapSagaIsland& island)
    : id(island.IslandId()),
      isUnlocked(island.IsUnlocked()),
      levelResults(island.LevelResults()),
      defeatedRuins(island.DefeatedRuins()),
      unaskedRiddles(island.UnaskedRiddles()) {
  // Goes through emplace because the record's constructor from an area is explicit, so an area
  // cannot simply be assigned to it.
  for (const auto& [regionId, area] : island.IslandRegions()) islandRegions.emplace(regionId, area);
}

MapSagaDTO::MapSagaDTO(const MapSaga& mapSaga, std::string version)
    : energy(mapSaga.Energy()),
      lastEnergyRestoreDate(mapSaga.LastEnergyRestoreDate()),
      nextRegionResourcesGenerationDate(mapSaga.NextRegionResourcesGenerationDate()),
      saveVersion(std::move(version)) {
  // Each island is converted in place by the explicit constructor above.
  for (const MapSagaIsland& island : mapSaga.Islands()) islands.emplace_back(island);
}

}  // namespace Brinehold
