/*
 * Creates one island view for each site in the hub, then hands the views the saga's islands in the
 * same order. Sites are fixed in Assemble, islands are given out in Start, when the views exist.
 */
#include "missions/hub/map_saga_islands_controller.h"

#include <fmt/core.h>

#include "missions/hub/map_saga_island_view.h"
#include "missions/saga_service.h"
#include "shell/hub/hub_scenery.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {

void MapSagaIslandsController::Assemble() {
  for (const Engine::Vec3 site : HubScenery::SagaIslandSites) {
    Engine::Object& island =
        GetObject().CreateChild(fmt::format("SagaIsland{}", _mapSagaIslandViews.size() + 1));
    island.SetLocalPosition(site);
    _mapSagaIslandViews.emplace_back(island.Add<MapSagaIslandView>());
  }
}

void MapSagaIslandsController::Start() {
  GeneralServicesManager::Sounds().PlayAmbienceSfx();
  const std::vector<MapSagaIsland>& islands = SagaService().GetMapSaga().Islands();
  // With three sites and two islands the third view gets null and stays clouded. The views keep
  // pointers into the list, so it must not be reallocated while they live.
  for (size_t i = 0; i < _mapSagaIslandViews.size(); ++i)
    _mapSagaIslandViews[i]->Init(i < islands.size() ? &islands[i] : nullptr);
}

}  // namespace Brinehold
