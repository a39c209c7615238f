#pragma once

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// `spawn KIND`: puts an activity beside the ship on the map.
Command SpawnCommand();
// `mini-game win|lose`: plays whichever of the three games comes up, by real taps, until it is decided.
Command MiniGameCommand();

}  // namespace Brinehold::Drive
