/*
 * Fetches the ship service on each call and reaches the cargo through the ship it returns, so
 * nothing is cached here between calls.
 */
#include "screens/cargo/hold.h"

#include "shell/popups/info_popup.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"

namespace Brinehold {

ShipService& Hold::Service() { return GameServicesManager::Instance().GetShipService(); }

const Cargo& Hold::Contents() { return Service().GetShip().GetCargo(); }

void Hold::ShowCargoFullNotice() {
  InfoPopup::ShowNotice(Constants::CargoFullPopupTitle, Constants::CargoFullPopupMessage);
}

}  // namespace Brinehold
