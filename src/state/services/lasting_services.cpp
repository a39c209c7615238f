#include "state/services/lasting_services.h"

#include "engine/scene/world.h"
#include "state/save/save_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"

namespace Brinehold {

// Lasting objects end newest first, so the services can still write themselves as they go.
GameServicesManager& CreateLastingServices() {
  GameServicesManager* services = nullptr;
  Engine::World::Current().Assemble([&] {
    Engine::Spawn<SaveManager>();
    GeneralServicesManager::Create();
    services = &Engine::Spawn<GameServicesManager>();
  });
  return *services;
}

}  // namespace Brinehold
