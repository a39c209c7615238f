#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/data/mission_objective.h"
#include "state/model/special_area_data.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

struct MapSagaIslandDTO;
struct MapSagaIslandPreset;

// A region that a mission's result has just opened.
struct UnlockedRegion {
  std::string RegionId;
  SpecialArea SpecialAreaType = SpecialArea::Plantation;
};

// The player's progress on one island of the map saga.
class MapSagaIsland {
 public:
  using Regions = OrderedMap<std::string, SpecialAreaData>;
  // The ids of the objectives achieved on each unlocked level. Each is a star.
  using Results = OrderedMap<int32_t, std::vector<std::string>>;

  // Locked, with its first level open.
  explicit MapSagaIsland(int islandId);
  // Saved levels, objectives and regions that the island no longer has are dropped.
  explicit MapSagaIsland(const MapSagaIslandDTO& record);

  int IslandId() const { return _islandId; }
  bool IsUnlocked() const { return _isUnlocked; }
  void UnlockIsland() { _isUnlocked = true; }
  bool HasEnoughStarsToUnlock(int totalStars) const;

  const Results& LevelResults() const { return _levelResults; }
  bool IsLevelUnlocked(int levelId) const { return _levelResults.contains(levelId); }
  bool IsLastLevel(int levelId) const;
  bool IsLevelCompleted(int levelId) const;
  bool IsLevelObjectiveCompleted(int levelId, std::string_view objectiveId) const;
  bool HasCompletedAllLevels() const;
  // -1 for a locked level.
  int GetLevelStars(int levelId) const;
  int GetTotalIslandStars() const;
  void UnlockNextLevel(int nextLevelId) { _levelResults.emplace(nextLevelId); }
  // Records what was achieved and opens the next level if it is earned. True when there is something to save.
  bool OnMissionCompleted(int levelId, const ObjectivesMap& objectives);

  // By region id, in the preset's order. They stay in place for as long as the island does.
  Regions& IslandRegions() { return _islandRegions; }
  const Regions& IslandRegions() const { return _islandRegions; }
  bool IsRegionUnlocked(const std::string& regionId) const;
  std::vector<std::string> GetUnlockedRegionIds() const;
  // Opens the level's region if this was the last of its levels to be completed.
  std::optional<UnlockedRegion> TryUnlockRegion(int completedLevelId);
  // Adds one interval's produce to every unlocked region.
  void GenerateResources();

  // The regions whose riddle waits for an answer or a close, from the unlock on: one that the game died on is
  // asked again.
  const std::vector<std::string>& UnaskedRiddles() const { return _unaskedRiddles; }
  // True when it was still waiting.
  bool OnRiddleAsked(const std::string& regionId);

  const std::vector<std::string>& DefeatedRuins() const { return _defeatedRuins; }
  bool AreRuinsDefeated(const std::string& ruinsId) const;
  void OnRuinsDefeated(const std::string& ruinsId);

 private:
  const MapSagaIslandPreset& Preset() const;
  void RestoreLevel(int levelId, const std::vector<std::string>& objectiveIds);

  int _islandId;
  bool _isUnlocked = false;
  Results _levelResults;
  Regions _islandRegions;
  std::vector<std::string> _defeatedRuins;
  std::vector<std::string> _unaskedRiddles;
};

}  // namespace Brinehold
