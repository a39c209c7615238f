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
// screen turns upright and `showResult` runs. Ignored while a scene is already on its way.
void OnMissionCompleted(std::shared_ptr<IMission> mission, Engine::Action showResult = {});
// Runs the mission's callback, if it has one, which records the result, and writes the saves at once: the
// energy was paid at the launch. Returns what the callback wants shown in the return scene.
Engine::Action CompleteCurrentMission(IMission& mission);

}  // namespace Brinehold::MissionsLauncher
