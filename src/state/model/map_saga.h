#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "state/model/map_saga_island.h"
#include "state/util/date_time.h"

namespace Brinehold {

struct MapSagaDTO;

// The player's progress on the level map, and the energy that its missions cost. An island's id is
// its position.
class MapSaga {
 public:
  struct MissionOutcome {
    bool HasChanged = false;
    std::optional<UnlockedRegion> Region;
  };

  // The new energy, and whether that is the maximum.
  Engine::Event<int, bool> OnEnergyChanged;

  // Full of energy, with the first island open.
  MapSaga();
  // Always has the catalogue's islands: a saved one that is gone is dropped, a new one starts locked.
  explicit MapSaga(const MapSagaDTO& record);

  const std::vector<MapSagaIsland>& Islands() const { return _islands; }
  MapSagaIsland& GetIsland(int islandId) { return _islands.at(islandId); }
  const MapSagaIsland& GetIsland(int islandId) const { return _islands.at(islandId); }
  bool HasCompletedAllLevels(int islandId) const { return GetIsland(islandId).HasCompletedAllLevels(); }
  int GetTotalStarsCount() const;
  // Records the result, then opens the level, islands and region that it has earned.
  MissionOutcome OnMissionCompleted(int islandId, int levelId, const ObjectivesMap& objectives);

  // The ids of the unlocked regions, which quests use as destinations.
  std::vector<std::string> GetUnlockedSpecialAreas() const;
  // Nothing unless the region is unlocked.
  std::optional<std::string> TryGetRegionSpecialAreaName(const std::string& regionId) const;
  bool HasAnyLockedRegionsWithSpecialArea(SpecialArea areaType) const;
  bool HasUnlockedAllRegions() const;

  // Unset until the first region unlocks.
  DateTime NextRegionResourcesGenerationDate() const { return _nextRegionResourcesGenerationDate; }
  void SetNextRegionResourcesGenerationDate(DateTime date) { _nextRegionResourcesGenerationDate = date; }
  bool ShouldRegionsGenerateResources() const { return !_nextRegionResourcesGenerationDate.IsMinValue(); }
  void GenerateResources();

  int Energy() const { return _energy; }
  int GetMaxEnergy() const;
  bool HasMaxEnergy() const { return _energy >= GetMaxEnergy(); }
  bool HasEnoughEnergy(int amount) const { return _energy >= amount; }
  // Each is false when it changed nothing.
  bool ConsumeEnergy(int amount);
  bool RestoreEnergy(int amount);
  // Raises no event.
  void RestoreFullEnergy() { _energy = GetMaxEnergy(); }

  DateTime LastEnergyRestoreDate() const { return _lastEnergyRestoreDate; }
  void SetEnergyRestoreDate(DateTime date) { _lastEnergyRestoreDate = date; }
  // The energy of the whole intervals since the last restore.
  int GetEnergyRestoredDuringOffline() const;

 private:
  bool TryUnlockNextIsland();

  int _energy = 0;
  DateTime _lastEnergyRestoreDate;
  DateTime _nextRegionResourcesGenerationDate;
  std::vector<MapSagaIsland> _islands;
};

}  // namespace Brinehold
