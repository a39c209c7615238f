/*
 * Builds the hub: first the camera, the harbour scenery and the scene's own objects, then the HUD
 * with its controls, and last the mini games. The order follows the references: the controls
 * subscribe to the spawned Archipelago, and the mini games manager takes the top bar that BuildHud
 * returns.
 */
#include "app/scenes/hud.h"
#include "app/scenes/scenes.h"
#include "exploration/entry/exploration_button.h"
#include "exploration/location/game_initialization_handler.h"
#include "exploration/mini_games/archipelago_mini_game_helper.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "missions/hub/archipelago.h"
#include "missions/hub/map_saga_islands_controller.h"
#include "screens/hub/archipelago_menu.h"
#include "screens/ship/render_manager.h"
#include "screens/skills/captain_skills_ui_view.h"
#include "shell/hub/hub_scenery.h"
#include "shell/hud/hideable_menu.h"
#include "shell/kit/kit.h"
#include "shell/online/ammo_widget.h"
#include "shell/shop/remove_ads_button.h"
#include "shell/shop/shop_button.h"

namespace Brinehold {
namespace {

// Three groups share the HUD's stack, each aligned to its own edge: top start, top end, and the
// full width of the bottom. Each carries its own HideableMenu.
void BuildControls(Kit& ui, Archipelago& harbour) {
  ui.Column([&] {
      ui.View<AmmoWidget>(AmmoWidgetPlacement::Archipelago);
      ui.View<CaptainSkillsUIView>();
    })
      .Gap(Theme::Gap)
      .Align(Ui::Align::Start)
      .AlignSelf(Ui::Align::Start, Ui::Align::Start)
      .With<HideableMenu>();
  ui.Column([&] {
      ui.View<ShopButton>();
      ui.View<RemoveAdsButton>();
    })
      .Name("SideButtons")
      .Gap(Theme::Gap)
      .AlignSelf(Ui::Align::End, Ui::Align::Start)
      .With<HideableMenu>();
  ui.Column([&] {
      ArchipelagoMenu& menu = *ui.View<ArchipelagoMenu>().AlignSelf(Ui::Align::Center);
      // Clicks on the harbour in the world are answered by the menu, which is why the harbour must
      // exist before the controls are built.
      harbour.OnClicked.Subscribe(menu, &ArchipelagoMenu::OnArchipelagoClicked);
      ui.View<ExplorationButton>().AlignSelf(Ui::Align::Center);
    })
      .Name("BottomButtons")
      .Gap(Theme::Gap)
      .AlignSelf(Ui::Align::Stretch, Ui::Align::End)
      .With<HideableMenu>();
}

}  // namespace

void BuildArchipelagoScene(const AppOptions& /*options*/) {
  HubScenery::SpawnCamera();
  HubScenery::SpawnHarbour();
  auto& harbour = Engine::Spawn<Archipelago>();
  Engine::Spawn<MapSagaIslandsController>();
  Engine::Spawn<RenderManager>();
  Engine::Spawn<GameInitializationHandler>();

  Kit ui;
  TopBar& topBar = BuildHud(ui, [&] { BuildControls(ui, harbour); });
  // The helper is this scene's stand for the player: the exploration scene passes its
  // PlayerController in the same position.
  Engine::Spawn<MiniGamesManager>(nullptr, Engine::Spawn<ArchipelagoMiniGameHelper>(), topBar);
}

}  // namespace Brinehold
