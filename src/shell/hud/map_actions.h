#pragma once

namespace Brinehold::MapActions {

// What both menus of the exploration map can do.

void OpenCargo();
// Ends the run and loads the hub, after showing any rewards that a drive has stored.
void ReturnToArchipelago();

}  // namespace Brinehold::MapActions
