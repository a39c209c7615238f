#pragma once

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// `grant WHAT ...`: gives the player something through the services, to spare a play the way there.
Command GrantCommand();
// Gives rewards the way the game does, out of a chest.
Command RevealCommand();

}  // namespace Brinehold::Drive
