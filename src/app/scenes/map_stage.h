#pragma once

namespace Brinehold {

class PlayerController;

// What the exploration map and the tutorial share: the sea chart, the ship on it, and the main camera.
PlayerController& BuildMapStage();

}  // namespace Brinehold
