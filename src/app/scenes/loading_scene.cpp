/*
 * Builds the first scene: the settings initializer, then the services and managers that later
 * scenes rely on, and last a canvas with the loading screen. A cargo request from the ship service
 * is wired to open the cargo popup.
 */
#include "app/popup_registry.h"
#include "app/scenes/scenes.h"
#include "exploration/tutorial/tutorial_manager.h"
#include "screens/cargo/cargo_popup.h"
#include "shell/kit/kit.h"
#include "shell/launch/game_settings_initializer.h"
#include "shell/launch/loading_screen.h"
#include "shell/online/online_services.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/sorting_order.h"
#include "shell/scenes/scene_loader.h"
#include "state/services/game_services_manager.h"
#include "state/services/lasting_services.h"
#include "state/services/ship_service.h"

namespace Brinehold {
namespace {

using Engine::Spawn;

// None of them is awake yet, so `Instance()` will not find it: tie them together through these references.
void SpawnLastingManagers() {
  ShipService& ships = CreateLastingServices().GetShipService();
  ships.OnCargoPopupRequested.Subscribe(ships, &CargoPopup::Open);
  Spawn<SceneLoader>();
  Spawn<TutorialManager>();
  // The popups are registered on the reference that Spawn returns, before the online services are
  // created.
  RegisterPopups(Spawn<PopupManager>());
  CreateOnlineServices();
}

}  // namespace

void BuildLoadingScene(const AppOptions& /*options*/) {
  Spawn<GameSettingsInitializer>();
  SpawnLastingManagers();

  Kit ui;
  ui.ScreenCanvas(SortingOrder::Hud, [&] { ui.View<LoadingScreen>(); });
}

}  // namespace Brinehold
