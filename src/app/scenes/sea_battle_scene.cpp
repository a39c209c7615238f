/*
 * Builds the HUD first and the arena second, because Arena::Build takes the finished HUD by
 * reference.
 */
#include "app/scenes/scenes.h"
#include "missions/launch/mission_controller.h"
#include "missions/sea/arena/arena.h"
#include "missions/sea/hud/sea_battle_hud.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"

namespace Brinehold {

void BuildSeaBattleScene(const AppOptions& options) {
  Kit ui;
  Ref<SeaBattleHud> hud;
  // The lambda has to run before ScreenCanvas returns, since hud is dereferenced next.
  ui.ScreenCanvas(SortingOrder::Hud, [&] { hud = ui.View<SeaBattleHud>(options.HasDebugPanel); });
  Arena::Build(Arena::StandardPlan(), Engine::Spawn<MissionController>(), *hud);
}

}  // namespace Brinehold
