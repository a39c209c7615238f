/*
 * Turns the words of a launch order into a stored call, and makes that call between two waits for
 * scene loading. The words are read at once, but the numbers are checked against the island
 * presets only when the step runs.
 */
#include "hosts/headless/drive/launches.h"

#include "hosts/targets/failure.h"
#include "missions/launch/missions_launcher.h"
#include "missions/saga/saga_missions.h"
#include "shell/scenes/scene_loader.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/map_saga_service.h"

namespace Brinehold::Drive {
namespace {

// Scripts count from 1, as the game's titles do.
int ToId(double number, size_t count, std::string_view what) {
  // Rejects fractions as well as numbers out of range. With 5 islands, 3 gives index 2, while 0,
  // 2.5 and 6 fail.
  if (number != std::clamp(std::floor(number), 1.0, static_cast<double>(count)))
    Fail("there is no {} {}", what, number);
  return static_cast<int>(number) - 1;
}

// The battle returns to the selected island's map.
int SelectIsland(double number) {
  const int islandId = ToId(number, CommonGameAssets::GetMapSagaIslandPresets().size(), "island");
  GameServicesManager::Instance().GetMapSagaService().OnMapSagaIslandSelected(islandId);
  return islandId;
}

// The level's number is its place in the island's list, not its own id. The island is selected
// before that number is checked.
void LaunchLevel(double islandNumber, double levelNumber) {
  const int islandId = SelectIsland(islandNumber);
  const auto& levels = CommonGameAssets::GetMapSagaIslandPreset(islandId).Levels;
  const MapSagaLevelData& level = levels[ToId(levelNumber, levels.size(), "level")];
  MissionsLauncher::LaunchMission(SagaMissions::CreateCurrentMission(islandId, level),
                                  level.GetMissionObjectives(), level.EnemiesData);
}

void LaunchRuins(double islandNumber) {
  const int islandId = SelectIsland(islandNumber);
  const RuinsInfo& ruins = CommonGameAssets::GetMapSagaIslandPreset(islandId).Ruins;
  MissionsLauncher::LaunchMission(SagaMissions::CreateRuinsMission(islandId), ruins.GetMissionObjectives(),
                                  ruins.EnemiesData);
}

// Takes a level's number only for `level`, so `ruins` leaves any word after the island unread.
std::function<void()> TakeMission(Arguments& arguments) {
  const std::string kind = arguments.TakeWord("what to launch");
  if (kind != "level" && kind != "ruins") Fail("\"{}\" cannot be launched", kind);
  const double island = arguments.TakeNumber("an island's number");
  if (kind == "ruins") return [island] { LaunchRuins(island); };
  return [island, level = arguments.TakeNumber("a level's number")] { LaunchLevel(island, level); };
}

void WaitForScene(Driver& driver) {
  if (!driver.WaitUntil([] { return !SceneLoader::Instance().IsLoading(); })) Fail("the scene does not load");
}

// The first wait lets a load already under way finish before the launch; the second holds the
// script until the mission's scene has loaded.
Step Launch(Arguments& arguments) {
  return [launch = TakeMission(arguments)](Driver& driver) {
    driver.Frame();
    WaitForScene(driver);
    launch();
    WaitForScene(driver);
  };
}

}  // namespace

Command LaunchCommand() { return {"level ISLAND LEVEL, ruins ISLAND", Launch}; }

}  // namespace Brinehold::Drive
