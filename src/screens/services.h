#pragma once

#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"
#include "state/services/ship_service.h"

namespace Brinehold {

// Short ways to the services that the screens read and change.

inline PlayerService& Players() { return GameServicesManager::Instance().GetPlayerService(); }
inline ShipService& Ships() { return GameServicesManager::Instance().GetShipService(); }
inline CrewService& Crews() { return GameServicesManager::Instance().GetCrewService(); }

inline bool HasGold(int64_t amount) { return Players().HasEnoughCurrency(CurrencyType::Gold, amount); }

}  // namespace Brinehold
