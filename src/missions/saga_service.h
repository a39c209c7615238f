/*
 * Shortens the way to the map saga service in the game services manager.
 */
#pragma once

#include "state/services/game_services_manager.h"
#include "state/services/map_saga_service.h"

namespace Brinehold {

inline MapSagaService& SagaService() { return GameServicesManager::Instance().GetMapSagaService(); }

}  // namespace Brinehold
