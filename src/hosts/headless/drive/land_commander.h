#pragma once

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// Plays the player's side of a land battle by real taps, on whichever map was drawn.
Command BattleCommand();

}  // namespace Brinehold::Drive
