/*
 * Carries out what the map's menus ask for: the cargo is requested through an event, while the way
 * home goes through the game services before the hub is loaded.
 */
#include "shell/hud/map_actions.h"

#include "engine/scene/world.h"
#include "shell/hud/player_location.h"
#include "shell/scenes/scene_loader.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"
#include "state/util/scene_index.h"

namespace Brinehold::MapActions {
namespace {

void LoadHub() { SceneLoader::Instance().LoadScene(SceneIndex::Archipelago); }

}  // namespace

void OpenCargo() { GameServicesManager::Instance().GetShipService().OnCargoPopupRequested.Raise({}); }

void ReturnToArchipelago() {
  GameServicesManager& services = GameServicesManager::Instance();
  // A scene without a player location passes on a default Coordinate.
  const auto player = Engine::FindFirst<IPlayerLocation>();
  if (services.TryReturnToArchipelago(player ? player->LastLocation() : Coordinate{})) {
    LoadHub();
    return;
  }
  // Here the scene is not loaded directly: LoadHub travels with the rewards as a callback for
  // whoever shows them.
  services.OnRewardsViewRequested.Raise(services.TakeStoredRewards(), LoadHub);
}

}  // namespace Brinehold::MapActions
