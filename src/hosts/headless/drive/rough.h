#pragma once

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// `rough SECONDS`: a stranger's fingers on a phone that is paused, killed, set to other times, cut off and
// told of wild places, in random turns for that much game time. Then the way back to the hub, by taps alone.
// Fails on a negative balance, a save that was set aside as unreadable, or a screen that cannot be left.
Command RoughCommand();

}  // namespace Brinehold::Drive
