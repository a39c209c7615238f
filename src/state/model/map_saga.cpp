/*
 * Runs the saga's islands, a store of energy and the date for the next region resources. A new
 * saga gets one island per preset with the first one open, and loading lays the saved values over
 * that. A completed mission is recorded on its island first, then the new star total may open
 * islands, and then the level's region is tried. Spending and restoring energy raise
 * OnEnergyChanged, while the offline gain is only worked out here and not added.
 */
#include "state/model/map_saga.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "state/data/common_game_assets.h"
#include "state/data/map_saga_presets.h"
#include "state/save/map_saga_dto.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"

namespace Brinehold {

using CommonGameAssets::GetGameConstants;

// GetMaxEnergy asks the crew service for its boost, so that service must be reachable before a
// saga is built.
MapSaga::MapSaga() : _energy(GetMaxEnergy()), _lastEnergyRestoreDate(DateTime::Now()) {
  const int islandCount = static_cast<int>(CommonGameAssets::GetMapSagaIslandPresets().size());
  // An island's id is its index in the list, which loading relies on to put saved islands in their
  // place.
  for (int islandId = 0; islandId < islandCount; ++islandId) _islands.emplace_back(islandId);
  // There must be at least one island preset, since front() on an empty list is undefined.
  _islands.front().UnlockIsland();
}

// Starting from a new saga means that islands the save does not mention still exist in their
// initial state.
MapSaga::MapSaga(const MapSagaDTO& record) : MapSaga() {
  // Only the lower end is limited; a saved value above the maximum is kept.
  _energy = std::max(record.energy, 0);
  _lastEnergyRestoreDate = record.lastEnergyRestoreDate;
  _nextRegionResourcesGenerationDate = record.nextRegionResourcesGenerationDate;
  for (const MapSagaIslandDTO& island : record.islands) {
    if (island.id >= 0 && island.id < static_cast<int>(_islands.size())) {
      _islands[island.id] = MapSagaIsland(island);
    } else {
      Engine::Log::Error("Dropped the unknown island {islandId} from the save", island.id);
    }
  }
}

int MapSaga::GetTotalStarsCount() const {
  int stars = 0;
  for (const MapSagaIsland& island : _islands) stars += island.GetTotalIslandStars();
  return stars;
}

MapSaga::MissionOutcome MapSaga::OnMissionCompleted(int islandId, int levelId,
                                                    const ObjectivesMap& objectives) {
  MapSagaIsland& island = GetIsland(islandId);
  // This has to come before TryUnlockNextIsland, which adds up the stars of all islands, those
  // just earned included.
  const bool hasProgressed = island.OnMissionCompleted(levelId, objectives);
  const bool hasNewIsland = TryUnlockNextIsland();
  const std::optional<UnlockedRegion> region = island.TryUnlockRegion(levelId);
  // When ShouldRegionsGenerateResources is already true, another region leaves the date as it is.
  if (region && !ShouldRegionsGenerateResources()) {
    _nextRegionResourcesGenerationDate =
        DateTime::Now() + GetGameConstants().RegionResourceGenerationTimeSpanInterval;
  }
  return {hasProgressed || hasNewIsland || region.has_value(), region};
}

bool MapSaga::TryUnlockNextIsland() {
  const int stars = GetTotalStarsCount();
  bool hasUnlocked = false;
  // The loop does not stop at the first success: one mission can open several islands if the total
  // reaches more than one threshold.
  for (MapSagaIsland& island : _islands) {
    if (island.IsUnlocked() || !island.HasEnoughStarsToUnlock(stars)) continue;
    island.UnlockIsland();
    hasUnlocked = true;
  }
  return hasUnlocked;
}

std::vector<std::string> MapSaga::GetUnlockedSpecialAreas() const {
  std::vector<std::string> regionIds;
  for (const MapSagaIsland& island : _islands) {
    if (!island.IsUnlocked()) continue;
    const std::vector<std::string> ofIsland = island.GetUnlockedRegionIds();
    regionIds.insert(regionIds.end(), ofIsland.begin(), ofIsland.end());
  }
  return regionIds;
}

std::optional<std::string> MapSaga::TryGetRegionSpecialAreaName(const std::string& regionId) const {
  for (const MapSagaIsland& island : _islands) {
    if (island.IsUnlocked() && island.IsRegionUnlocked(regionId)) {
      // at() throws for an unknown id, so the check for an unlocked region has to come first.
      return island.IslandRegions().at(regionId).GetRegionSpecialAreaName();
    }
  }
  return std::nullopt;
}

bool MapSaga::HasAnyLockedRegionsWithSpecialArea(SpecialArea areaType) const {
  // Locked islands are searched too, unlike in the two lookups above.
  for (const MapSagaIsland& island : _islands) {
    for (const auto& [regionId, area] : island.IslandRegions()) {
      if (!area.IsUnlocked() && area.SpecialAreaType() == areaType) return true;
    }
  }
  return false;
}

bool MapSaga::HasUnlockedAllRegions() const {
  return std::all_of(_islands.begin(), _islands.end(), [](const MapSagaIsland& island) {
    // An island without regions counts as complete, 0 against 0.
    return island.GetUnlockedRegionIds().size() == island.IslandRegions().size();
  });
}

void MapSaga::GenerateResources() {
  for (MapSagaIsland& island : _islands) {
    if (island.IsUnlocked()) island.GenerateResources();
  }
}

int MapSaga::GetMaxEnergy() const {
  const float boost =
      GameServicesManager::Instance().GetCrewService().GetSkillValue(CombatSkillType::EnergyBoost);
  // The cast drops the fraction of the boost: 2.9 adds 2 points.
  return GetGameConstants().MaxEnergy + static_cast<int>(boost);
}

bool MapSaga::ConsumeEnergy(int amount) {
  if (!HasEnoughEnergy(amount)) return false;
  // Time spent at the maximum restores nothing: the wait for the next point begins now.
  if (HasMaxEnergy()) _lastEnergyRestoreDate = DateTime::Now();
  // The test for a full store has to run before this line, as afterwards the energy would already
  // be below the maximum.
  _energy -= amount;
  OnEnergyChanged.Raise(_energy, HasMaxEnergy());
  return true;
}

bool MapSaga::RestoreEnergy(int amount) {
  if (HasMaxEnergy()) return false;
  // Only the missing part is added: at 28 of 30, an amount of 5 adds 2.
  _energy += std::min(amount, GetMaxEnergy() - _energy);
  OnEnergyChanged.Raise(_energy, HasMaxEnergy());
  return true;
}

int MapSaga::GetEnergyRestoredDuringOffline() const {
  // A full store gains nothing, and without a last restore date there is no span to measure.
  if (HasMaxEnergy() || _lastEnergyRestoreDate.IsMinValue()) return 0;
  const GameConstants& constants = GetGameConstants();
  // Only whole intervals count: 17 minutes at 5 minutes each make 3. The result may exceed the
  // room left in the store, which RestoreEnergy then cuts down.
  const int64_t intervals =
      (DateTime::Now() - _lastEnergyRestoreDate).Ticks() / constants.EnergyRestoreInterval.Ticks();
  // A clock that was set back gives nothing, and years away give no more than a full bar.
  return static_cast<int>(
      std::clamp<int64_t>(intervals * constants.EnergyRestoredInInterval, 0, GetMaxEnergy()));
}

}  // namespace Brinehold
