/*
 * Builds the missions on a shared base that holds the objectives, the completion callback and a
 * title put together once, at construction. The subclasses differ in how they make that title and
 * in what they keep from their preset. During the battle the objectives are marked through the
 * base, and IsObjectiveAchieved reads the marks back.
 */
#include "state/model/mission.h"

#include <fmt/core.h>

#include <utility>

#include "state/data/activity_presets.h"
#include "state/data/map_saga_presets.h"

namespace Brinehold {
namespace {

// Ids count from 0 and the title from 1, so island 0 and level 4 give "Mission 1 - 5".
std::string LevelTitle(int islandId, int levelId, const std::string& regionName) {
  return fmt::format("Mission {0} - {1}\n<size=65%>Region {2}</size>", islandId + 1, levelId + 1, regionName);
}

std::string TitleWithCaption(const std::string& name, const char* caption) {
  return fmt::format("{0}\n<color=#FFCD34><size=75%>{1}</size></color>", name, caption);
}

}  // namespace

IMission::IMission(MissionType missionType, ObjectivesMap objectives, std::string mainObjectiveId,
                   CompletionCallback onMissionCompleted, std::string missionName)
    : _missionType(missionType),
      _objectives(std::move(objectives)),
      _mainObjectiveId(std::move(mainObjectiveId)),
      _onMissionCompleted(std::move(onMissionCompleted)),
      _missionName(std::move(missionName)) {}

bool IMission::IsObjectiveAchieved(const std::string& objectiveId) const {
  const bool* isAchieved = _objectives.TryGet(objectiveId);
  return isAchieved && *isAchieved;
}

// The region is read only for its name and no reference to it is kept, so it need not outlive the
// constructor.
MapSagaMission::MapSagaMission(MissionType missionType, ObjectivesMap objectives, std::string mainObjectiveId,
                               CompletionCallback onMissionCompleted, int currentIslandId, int currentLevelId,
                               const MapSagaIslandRegion& regionData)
    : IMission(missionType, std::move(objectives), std::move(mainObjectiveId), std::move(onMissionCompleted),
               LevelTitle(currentIslandId, currentLevelId, regionData.RegionName)) {}

RuinsMission::RuinsMission(MissionType missionType, ObjectivesMap objectives, std::string mainObjectiveId,
                           CompletionCallback onMissionCompleted, const RuinsInfo& ruinsInfo)
    : IMission(missionType, std::move(objectives), std::move(mainObjectiveId), std::move(onMissionCompleted),
               TitleWithCaption(ruinsInfo.RuinsName, "Ruins")) {}

// Keeps a pointer to the preset, which must therefore outlive the mission. The ship's name is
// generated here once and stays the same for as long as the mission exists.
PirateShipMission::PirateShipMission(ObjectivesMap objectives, std::string mainObjectiveId,
                                     const PiratesActivityPreset& piratesActivityPreset,
                                     CompletionCallback onMissionCompleted)
    : IMission(MissionType::SeaBattle, std::move(objectives), std::move(mainObjectiveId),
               std::move(onMissionCompleted),
               TitleWithCaption(piratesActivityPreset.GeneratePirateShipName(), "Pirates")),
      _piratesActivityPreset(&piratesActivityPreset) {}

bool PirateShipMission::IsMissionCompleted() const {
  // Asks for the preset's own objective, not MainObjectiveId(), so the map given to the
  // constructor must contain that id for this to become true.
  return IsObjectiveAchieved(_piratesActivityPreset->Objective.ObjectiveId);
}

}  // namespace Brinehold
