#pragma once

namespace Brinehold {

class GameServicesManager;

// Makes the SaveManager, the technical services and the seven saved services in the current world.
// They last until it ends, and start, like any component, with its next frame.
GameServicesManager& CreateLastingServices();

}  // namespace Brinehold
