#pragma once

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// Makes a step of the online services fail, stall or answer late, until it is set right again.
Command ServiceCommand();

}  // namespace Brinehold::Drive
