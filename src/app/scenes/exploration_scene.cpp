/*
 * Builds the exploration map and wires its parts together by reference. The stage gives the
 * player, the camera is made around the player, and the manager takes the player and the
 * activities. The HUD then lays the map overlay and the controls over them. The activity handler
 * comes last, since it needs the manager's activities and a mini games manager that in turn needs
 * the top bar.
 */
#include "app/scenes/hud.h"
#include "app/scenes/map_stage.h"
#include "app/scenes/scenes.h"
#include "exploration/activities/activity_handler.h"
#include "exploration/bay/bay_ui.h"
#include "exploration/car/drive_stop_switch.h"
#include "exploration/car/found_exploration_activities_button.h"
#include "exploration/exploration_manager.h"
#include "exploration/hud/anchor_ui.h"
#include "exploration/hud/help_button.h"
#include "exploration/hud/location_status_view.h"
#include "exploration/map/map_overlay.h"
#include "exploration/map/orbit_camera.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "exploration/player/player_controller.h"
#include "screens/quests/quest_log_button.h"
#include "screens/quests/task_distance_indicator.h"
#include "shell/camera/blendview_camera_controller.h"
#include "shell/hud/bottom_bar.h"
#include "shell/hud/dropdown_menu.h"
#include "shell/hud/hideable_menu.h"
#include "shell/kit/kit.h"
#include "shell/online/ammo_widget.h"

namespace Brinehold {
namespace {

using Engine::Spawn;

constexpr float StatusTop = 460;
// Measured from the bottom: the map's credit line, then the bottom bar's buttons, then a gap. The
// switch and the dropdown menu both use it, so they sit level just above the bar.
constexpr float MenuBottom = MapOverlay::CreditHeight + BottomBar::ButtonSize + Theme::Gap;

void BuildControls(Kit& ui, PlayerController& player, ExplorationManager& manager) {
  // Has no HideableMenu, unlike the other controls here.
  ui.View<LocationStatusView>(player)
      .AlignSelf(Ui::Align::Center, Ui::Align::Start)
      .Margin({.Top = StatusTop});

  ui.Column([&] {
      ui.View<AmmoWidget>(AmmoWidgetPlacement::Game);
      ui.View<QuestLogButton>();
      ui.View<FoundExplorationActivitiesButton>();
      ui.View<HelpButton>();
      ui.View<TaskDistanceIndicator>();
    })
      .Name("SideButtons")
      .Gap(Theme::Gap)
      .Align(Ui::Align::Start)
      .AlignSelf(Ui::Align::Start)
      .With<HideableMenu>();

  ui.View<BayUI>(player).AlignSelf(Ui::Align::End, Ui::Align::Start).With<HideableMenu>();

  ui.View<DriveStopSwitch>()
      .AlignSelf(Ui::Align::Center, Ui::Align::End)
      .Margin({.Bottom = MenuBottom})
      .With<HideableMenu>();

  ui.View<DropdownMenu>()
      .AlignSelf(Ui::Align::Start, Ui::Align::End)
      .Margin({.Bottom = MenuBottom})
      .With<HideableMenu>();

  // Raised by the height of the credit line, so that the bar does not cover it.
  const auto bottomBar = ui.View<BottomBar>().Margin({.Bottom = MapOverlay::CreditHeight});
  bottomBar.With<HideableMenu>();
  // A second Kit builds inside the bar's middle slot; the shared one would put the anchor into the
  // HUD's stack.
  Kit{bottomBar->Middle()}.View<AnchorUI>(player, manager);
}

}  // namespace

void BuildExplorationScene(const AppOptions& options) {
  PlayerController& player = BuildMapStage();
  auto& camera = Spawn<OrbitCamera>(nullptr, player.GetObject());
  // Tagged before the blend controller is spawned, so the scene's camera already bears the
  // controller's tag when that arrives.
  camera.GetObject().SetTag(BlendviewCameraController::SceneCameraTag);
  // Camera and player refer to each other: the camera is made with the player's object, so the
  // player can get the camera only afterwards.
  player.SetMovementTarget(camera.GetObject());
  Spawn<BlendviewCameraController>();
  auto& manager = Spawn<ExplorationManager>(nullptr, player, ActivityHandler::AllActivities());

  Kit ui;
  TopBar& topBar = BuildHud(ui, [&] {
    // Goes into the stack before the controls, which therefore lie over the map's overlay.
    ui.View<MapOverlay>(camera, options.Helm);
    BuildControls(ui, player, manager);
  });
  Spawn<ActivityHandler>(nullptr, manager.Activities(), Spawn<MiniGamesManager>(nullptr, player, topBar));
}

}  // namespace Brinehold
