/*
 * Asks the ship service for free cabin space and, before answering false, shows a notice, so
 * callers need not explain the refusal themselves.
 */
#include "screens/quests/cabin_check.h"

#include "shell/popups/info_popup.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"
#include "state/util/constants.h"

namespace Brinehold {

bool CheckSpaceInCabin() {
  if (GameServicesManager::Instance().GetShipService().HasSpaceInCabin()) return true;
  InfoPopup::ShowNotice(Constants::ShipsCabinFullPopupTitle, Constants::ShipsCabinPopupMessage);
  return false;
}

}  // namespace Brinehold
