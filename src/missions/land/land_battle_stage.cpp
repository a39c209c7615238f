/*
 * Assembles the camera, scenery, effects and interface of a battle, and hands the controller
 * references to those it must drive.
 */
#include "missions/land/land_battle_stage.h"

#include "missions/land/board/land_scenery.h"
#include "missions/land/effects_manager.h"
#include "missions/land/land_mission_controller.h"
#include "missions/land/views/land_battle_hud.h"
#include "missions/land/views/land_mission_result_views.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"

namespace Brinehold {

LandMissionController& SpawnLandBattleStage(std::vector<const LandMapPreset*> maps) {
  LandMissionController::Parts parts{.Maps = std::move(maps)};
  parts.Camera = SpawnMapCamera(LandBattleFraming()).Movement;
  SpawnLandScenery();
  Engine::Spawn<EffectsManager>();

  Kit ui;
  ui.ScreenCanvas(SortingOrder::Hud, [&] {
    parts.Hud = ui.View<LandBattleHud>();
    parts.CompletedView = ui.View<LandMissionCompletedView>();
    parts.FailedView = ui.View<LandMissionFailedView>();
  });
  // Comes last because the parts are moved away here: the camera and the three views must already
  // be filled in.
  return Engine::Spawn<LandMissionController>(nullptr, std::move(parts));
}

}  // namespace Brinehold
