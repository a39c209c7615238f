/*
 * Instantiates the map for the current island and, once that has completed, places the camera and
 * loads the player's progress into it. The handle is kept so that Release can let the map go.
 */
#include "missions/saga/map_saga_view_loader.h"

#include "engine/assets/assets.h"
#include "missions/saga/map_saga_view.h"
#include "missions/saga_service.h"
#include "shell/camera/camera_movement_controller.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {

using namespace Engine;

void MapSagaViewLoader::Start() {
  const int islandId = SagaService().GetCurrentMapSagaIslandId();
  const MapSagaIslandPreset& preset = CommonGameAssets::GetMapSagaIslandPreset(islandId);
  // MapSagaView keeps this reference, so the preset must live as long as the map.
  _view = Assets::Instantiate(*this, "MapSagaView", GetObject(),
                              [&preset](Object& map) { map.Add<MapSagaView>(preset); });
  _view.OnCompleted([this, islandId](const Ref<Object>& map) {
    MapSagaView& view = *map->Get<MapSagaView>();
    _camera->Init(view.CameraRigStartingPosition(islandId), view.CameraBounds());
    view.Load(islandId);
  });
}

}  // namespace Brinehold
