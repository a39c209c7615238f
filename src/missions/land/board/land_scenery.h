#pragma once

#include "shell/camera/map_camera.h"

// What lies around every battle map, which is at the origin.
namespace Brinehold {

// The sea, with the player's ship at the west end and the pirates' at the east.
void SpawnLandScenery();

// Shows the whole map on the device's screen, turned on its side.
MapFraming LandBattleFraming();

}  // namespace Brinehold
