#pragma once

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// `rough SECONDS`: a stranger's fingers on a phone that is paused, killed, set to other times, cut off and
// told of wild places, with treasures and battles of its own, in random turns for that much game time; some
// kills come at the worst moments, inside a reveal or on a battle's result. Then the way back to the hub, by
// taps alone. Fails on a negative balance, a save that was set aside as unreadable, a screen that cannot be
// left, a purse that shows what a reveal has yet to show, a won battle without its star, or a kill at a worst
// moment that loses or doubles gold, gems, experience or stars.
Command RoughCommand();

}  // namespace Brinehold::Drive
