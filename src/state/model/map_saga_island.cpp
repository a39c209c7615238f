/*
 * Keeps one island's progress and checks it against the island's preset. A level is unlocked when
 * the results map has an entry for it, and each objective id in that entry is one star. A
 * mission's result goes through OnMissionCompleted first, which adds the stars and may open the
 * next level. TryUnlockRegion then reads the same results, so calling it earlier would miss the
 * level just finished. A region that opens there gets produce and a waiting riddle, which stays
 * listed until OnRiddleAsked removes it.
 */
#include "state/model/map_saga_island.h"

#include <algorithm>

#include "engine/core/log.h"
#include "state/data/common_game_assets.h"
#include "state/data/map_saga_presets.h"
#include "state/save/map_saga_dto.h"
#include "state/util/collections_extensions.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

using CollectionsExtensions::Contains;
using TextExtensions::EqualsIgnoreCase;

MapSagaIsland::MapSagaIsland(int islandId) : _islandId(islandId) {
  // Level ids start at 0, and the empty entry alone makes this level open, with no stars yet.
  UnlockNextLevel(0);
  // The at() calls in the other constructor and in TryUnlockRegion rely on each preset region
  // having its entry from here.
  for (const MapSagaIslandRegion& region : Preset().Regions) {
    _islandRegions.emplace(region.RegionId, region.SpecialAreaInRegion, region.RegionRarity,
                           region.RegionName);
  }
}

// Delegating first sets the island id that Preset() needs and fills in the regions, so the record
// is laid over a complete island. A region that the record lacks keeps its starting state.
MapSagaIsland::MapSagaIsland(const MapSagaIslandDTO& record) : MapSagaIsland(record.id) {
  _isUnlocked = record.isUnlocked;
  _defeatedRuins = record.defeatedRuins;
  for (const auto& [levelId, objectiveIds] : record.levelResults) RestoreLevel(levelId, objectiveIds);

  for (const auto& [regionId, area] : record.islandRegions) {
    if (const MapSagaIslandRegion* region = Preset().FindRegion(regionId)) {
      // The key and the name come from the preset; only the state of the area comes from the
      // record.
      _islandRegions.at(region->RegionId) = SpecialAreaData(area, region->RegionName);
    } else {
      Engine::Log::Error("Dropped the unknown region {regionId} from the save", regionId);
    }
  }
  for (const std::string& regionId : record.unaskedRiddles) {
    // This has to follow the loop over the regions, which restores whether each one is unlocked.
    if (IsRegionUnlocked(regionId)) _unaskedRiddles.push_back(regionId);
  }
}

void MapSagaIsland::RestoreLevel(int levelId, const std::vector<std::string>& objectiveIds) {
  // Checked before the results map is touched, because an entry for an unknown level would count
  // as an unlocked level and add to the stars.
  if (!Preset().HasLevel(levelId)) {
    Engine::Log::Error("Dropped the unknown level {levelId} of island {islandId} from the save", levelId,
                       _islandId);
    return;
  }

  const std::vector<MissionObjective> known = Preset().GetMapSagaLevelData(levelId).GetMissionObjectives();
  // Creates the entry even when objectiveIds is empty, so a level that was opened but never won
  // stays open.
  std::vector<std::string>& achieved = _levelResults[levelId];
  for (const std::string& savedId : objectiveIds) {
    const auto objective = std::find_if(known.begin(), known.end(), [&](const MissionObjective& candidate) {
      return EqualsIgnoreCase(candidate.ObjectiveId, savedId);
    });
    if (objective == known.end()) {
      Engine::Log::Error("Dropped the unknown objective {objectiveId} from the save", savedId);
    } else if (!Contains(achieved, objective->ObjectiveId)) {
      // Stores the preset's spelling, so two saved ids that differ only in case end up as one
      // star.
      achieved.push_back(objective->ObjectiveId);
    }
  }
}

const MapSagaIslandPreset& MapSagaIsland::Preset() const {
  return CommonGameAssets::GetMapSagaIslandPreset(_islandId);
}

bool MapSagaIsland::HasEnoughStarsToUnlock(int totalStars) const {
  return totalStars >= Preset().StarsRequiredToUnlock;
}

bool MapSagaIsland::IsLastLevel(int levelId) const { return Preset().IsLastLevel(levelId); }

// Only the main objective decides. A level with two other objectives achieved has 2 stars and is
// still not completed.
bool MapSagaIsland::IsLevelCompleted(int levelId) const {
  return IsLevelUnlocked(levelId) &&
         IsLevelObjectiveCompleted(levelId, Preset().GetMapSagaLevelData(levelId).MainObjective.ObjectiveId);
}

bool MapSagaIsland::IsLevelObjectiveCompleted(int levelId, std::string_view objectiveId) const {
  const std::vector<std::string>* achieved = _levelResults.TryGet(levelId);
  return achieved && std::any_of(achieved->begin(), achieved->end(),
                                 [&](const std::string& id) { return EqualsIgnoreCase(id, objectiveId); });
}

// An island whose preset has no levels counts as completed.
bool MapSagaIsland::HasCompletedAllLevels() const {
  const std::vector<MapSagaLevelData>& levels = Preset().Levels;
  return std::all_of(levels.begin(), levels.end(),
                     [&](const MapSagaLevelData& level) { return IsLevelCompleted(level.LevelId); });
}

int MapSagaIsland::GetLevelStars(int levelId) const {
  const std::vector<std::string>* achieved = _levelResults.TryGet(levelId);
  // An open level with nothing achieved gives 0, which tells it apart from a locked one.
  return achieved ? static_cast<int>(achieved->size()) : -1;
}

int MapSagaIsland::GetTotalIslandStars() const {
  int stars = 0;
  for (const auto& [levelId, achieved] : _levelResults) stars += static_cast<int>(achieved.size());
  return stars;
}

bool MapSagaIsland::OnMissionCompleted(int levelId, const ObjectivesMap& objectives) {
  std::vector<std::string>* achieved = _levelResults.TryGet(levelId);
  if (!achieved) return false;

  const size_t starsBefore = achieved->size();
  for (const auto& [objectiveId, isAchieved] : objectives) {
    // Objectives from earlier attempts are marked too, so ids already recorded are skipped. With 1
    // star recorded and a result that marks that objective and another, the size goes from 1 to 2.
    if (isAchieved && !Contains(*achieved, objectiveId)) achieved->push_back(objectiveId);
  }
  const bool hasNewStars = achieved->size() > starsBefore;

  const bool opensNextLevel = !IsLastLevel(levelId) && IsLevelCompleted(levelId);
  if (opensNextLevel) UnlockNextLevel(levelId + 1);
  return hasNewStars || opensNextLevel;
}

bool MapSagaIsland::IsRegionUnlocked(const std::string& regionId) const {
  const SpecialAreaData* area = _islandRegions.TryGet(regionId);
  return area && area->IsUnlocked();
}

std::vector<std::string> MapSagaIsland::GetUnlockedRegionIds() const {
  std::vector<std::string> ids;
  for (const auto& [regionId, area] : _islandRegions) {
    if (area.IsUnlocked()) ids.push_back(regionId);
  }
  return ids;
}

// Returns nothing while another level of the region is not completed: with levels 3, 4 and 5 in
// it, finishing 4 opens nothing until 5 is done.
std::optional<UnlockedRegion> MapSagaIsland::TryUnlockRegion(int completedLevelId) {
  const std::string& regionId = Preset().GetMapSagaLevelData(completedLevelId).RegionId;
  SpecialAreaData& area = _islandRegions.at(regionId);
  // A region opens once, so replaying its levels adds neither produce nor a second riddle.
  if (area.IsUnlocked()) return std::nullopt;
  for (const MapSagaLevelData& level : Preset().Levels) {
    if (level.RegionId == regionId && !IsLevelCompleted(level.LevelId)) return std::nullopt;
  }

  area.Unlock();
  area.GenerateResources();
  _unaskedRiddles.push_back(regionId);
  return UnlockedRegion{regionId, area.SpecialAreaType()};
}

void MapSagaIsland::GenerateResources() {
  for (auto& [regionId, area] : _islandRegions) {
    if (area.IsUnlocked()) area.GenerateResources();
  }
}

bool MapSagaIsland::OnRiddleAsked(const std::string& regionId) {
  const auto riddle = std::find(_unaskedRiddles.begin(), _unaskedRiddles.end(), regionId);
  // A region that is not waiting, or was already asked, leaves the list as it is.
  if (riddle == _unaskedRiddles.end()) return false;
  _unaskedRiddles.erase(riddle);
  return true;
}

bool MapSagaIsland::AreRuinsDefeated(const std::string& ruinsId) const {
  return Contains(_defeatedRuins, ruinsId);
}

void MapSagaIsland::OnRuinsDefeated(const std::string& ruinsId) {
  // Defeating the same ruins again adds no second entry.
  if (!AreRuinsDefeated(ruinsId)) _defeatedRuins.push_back(ruinsId);
}

}  // namespace Brinehold
