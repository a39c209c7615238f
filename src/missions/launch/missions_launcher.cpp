/*
 * Moves the game between the map and a battle. On the way in, the battle scene is loaded and its
 * controller receives the mission; on the way out, the mission's return scene is loaded and the
 * stored result is shown there. The screen is turned in the loader's callbacks, landscape for
 * battle and portrait afterwards.
 */
#include "missions/launch/missions_launcher.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "missions/launch/mission_controller.h"
#include "platform/device.h"
#include "shell/scenes/scene_loader.h"
#include "state/save/save_manager.h"
#include "state/util/constants.h"

namespace Brinehold::MissionsLauncher {
namespace {

using Engine::Orientation;
using Engine::World;

// The screen stays black while the phone is turned.
constexpr float FadeOutDelay = Constants::TwoSeconds;

int BattleSceneOf(const IMission& mission) {
  return mission.GetMissionType() == MissionType::LandBattle ? MissionLandBattleSceneBuildIndex
                                                             : MissionSeaBattleSceneBuildIndex;
}

void TurnScreen(Orientation orientation) { Engine::CurrentDevice().Screen.SetOrientation(orientation); }

}  // namespace

void LaunchMission(std::shared_ptr<IMission> mission, std::vector<MissionObjective> objectives,
                   std::optional<LandMissionEnemiesData> enemiesData) {
  // The mission is copied, not moved, because it is still read below to choose the scene.
  const auto handOver = [mission, objectives = std::move(objectives), enemiesData = std::move(enemiesData)] {
    TurnScreen(Orientation::Landscape);
    LaunchCurrentMission(mission, objectives, enemiesData);
  };
  SceneLoader::Instance().LoadScene(BattleSceneOf(*mission), {}, handOver, FadeOutDelay);
}

void LaunchCurrentMission(std::shared_ptr<IMission> mission, std::vector<MissionObjective> objectives,
                          std::optional<LandMissionEnemiesData> enemiesData) {
  const int scene = BattleSceneOf(*mission);
  // Hands over only when the active scene is the one this mission is fought in; otherwise the call
  // does nothing.
  if (scene != World::Get<Engine::Scenes>().ActiveIndex()) return;

  if (const auto controller = Engine::FindFirst<MissionController>()) {
    controller->InitMission(std::move(mission), std::move(objectives), std::move(enemiesData));
  } else {
    Engine::Log::Error("Scene {index} has no mission controller", scene);
  }
}

void OnMissionCompleted(std::shared_ptr<IMission> mission, Engine::Action showResult) {
  // Comes before the early return, so time runs at normal speed even if a scene change is already
  // under way.
  Engine::Time::SetScale(1);
  SceneLoader& loader = SceneLoader::Instance();
  // A second load is not started on top of a running one; the result passed in is then dropped.
  if (loader.IsLoading()) return;

  const auto report = [showResult = std::move(showResult)] {
    Engine::Time::SetScale(1);  // The battle went on during the fade, and may have slowed it again.
    TurnScreen(Orientation::Portrait);
    if (showResult) showResult();
  };
  loader.LoadScene(mission->ReturnScene(), {}, report, FadeOutDelay);
}

// Runs the mission's own callback, which returns what to show later, and saves straight away.
// Without a callback the result is an empty action, which OnMissionCompleted tests for before
// calling.
Engine::Action CompleteCurrentMission(IMission& mission) {
  const auto& callback = mission.OnMissionCompleted();
  if (!callback) return {};
  Engine::Action showResult = callback(mission);
  if (SaveManager* saves = SaveManager::TryGetInstance()) saves->Save(false);
  return showResult;
}

}  // namespace Brinehold::MissionsLauncher
