#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "state/data/map_saga_presets.h"
#include "state/model/mission.h"

// Carries a mission into its battle scene, and its result back to the scene that offered it. Between the two
// the mission lives in the callbacks of the scene loader.
namespace Brinehold::MissionsLauncher {

inline constexpr int MissionSeaBattleSceneBuildIndex = SceneIndex::MissionSeaBattle;
inline constexpr int MissionLandBattleSceneBuildIndex = SceneIndex::MissionLandBattle;

// Loads the battle scene. Once that has woken, and before it starts, the screen turns to landscape and the
// scene's MissionController is given the mission. Nothing is checked or paid here: MissionPopup does that.
void LaunchMission(std::shared_ptr<IMission> mission, std::vector<MissionObjective> objectives,
                   std::optional<LandMissionEnemiesData> enemiesData = std::nullopt);
// The hand-over alone. Does nothing unless the mission's battle scene is the active one.
void LaunchCurrentMission(std::shared_ptr<IMission> mission, std::vector<MissionObjective> objectives,
                          std::optional<LandMissionEnemiesData> enemiesData = std::nullopt);

// Lets time run normally again and loads the return scene. Once that has woken, and before it starts, the
// screen turns upright and the mission's callback runs. Ignored while a scene is already on its way.
void OnMissionCompleted(std::shared_ptr<IMission> mission);
// The callback alone, if the mission has one.
void CompleteCurrentMission(IMission& mission);

}  // namespace Brinehold::MissionsLauncher
