/*
 * Holds the saved state of the map saga in three nested records: the saga has a list of islands,
 * and an island has a map of areas by region id. A record is either built from its model object or
 * starts with default values, and its Members function passes the fields with their file names to
 * a visitor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/util/date_time.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

// Declared only, as the constructors take references; the model's headers are needed just where
// those are defined.
class MapSaga;
class MapSagaIsland;
class SpecialAreaData;

struct SpecialAreaDataDTO {
  // Enums, numbers and flags get explicit defaults in these records, since a default-constructed
  // one would otherwise hold indeterminate values.
  SpecialArea specialAreaType = SpecialArea::Plantation;
  Rarity areaRarity = Rarity::Common;
  DateTime nextFreeResourcesGenerationDate;
  bool isUnlcked = false;  // Spelt as in the files that players already have.
  OrderedMap<std::string, int32_t> generatedResources;
  // Optional, so that having no id stays distinct from an empty text.
  std::optional<std::string> generatedFreeResourceId;

  SpecialAreaDataDTO() = default;
  explicit SpecialAreaDataDTO(const SpecialAreaData& area);

  static void Members(auto& self, auto& member) {
    member("special_area_type", self.specialAreaType);
    member("area_rarity", self.areaRarity);
    member("next_free_resources_generation_date", self.nextFreeResourcesGenerationDate);
    member("is_unlcked", self.isUnlcked);
    member.UnlessEmpty("generated_resources", self.generatedResources);
    member("generated_free_resource_id", self.generatedFreeResourceId);
  }
};

struct MapSagaIslandDTO {
  int32_t id = 0;
  bool isUnlocked = false;
  OrderedMap<int32_t, std::vector<std::string>> levelResults;
  // The region id is found only in the key, because the area record does not carry it.
  OrderedMap<std::string, SpecialAreaDataDTO> islandRegions;
  std::vector<std::string> defeatedRuins;
  std::vector<std::string> unaskedRiddles;

  MapSagaIslandDTO() = default;
  explicit MapSagaIslandDTO(const MapSagaIsland& island);

  static void Members(auto& self, auto& member) {
    member("id", self.id);
    member("is_unlocked", self.isUnlocked);
    member("level_results", self.levelResults);
    member("island_regions", self.islandRegions);
    member("defeated_ruins", self.defeatedRuins);
    // The one collection of an island that goes through UnlessEmpty; the other three take the
    // plain call even when they are empty.
    member.UnlessEmpty("unasked_riddles", self.unaskedRiddles);
  }
};

// The save file "MapSaga".
struct MapSagaDTO {
  int32_t energy = 0;
  DateTime lastEnergyRestoreDate;
  std::vector<MapSagaIslandDTO> islands;
  DateTime nextRegionResourcesGenerationDate;
  std::string saveVersion;

  MapSagaDTO() = default;
  // The version comes from the caller, while the other fields are read from the model.
  MapSagaDTO(const MapSaga& mapSaga, std::string version);

  static void Members(auto& self, auto& member) {
    member("energy", self.energy);
    member("last_energy_restore_date", self.lastEnergyRestoreDate);
    member("islands", self.islands);
    member("next_region_resources_generation_date", self.nextRegionResourcesGenerationDate);
    member("save_version", self.saveVersion);
  }
};

}  // namespace Brinehold
