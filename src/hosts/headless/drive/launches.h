#pragma once

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// `launch WHAT ...`: starts a mission from any scene, with no briefing and at no cost, and waits for its
// battle.
Command LaunchCommand();

}  // namespace Brinehold::Drive
