#pragma once

#include "engine/core/event.h"

namespace Brinehold::HudEvents {

// What the head-up display must hear from the floors above it, which raise these.

// True while a mini-game runs.
inline Engine::Event<bool> OnMiniGameStateChanged;
// True when the ship has moored at the bay, false when the bay has sunk behind it.
inline Engine::Event<bool> OnBayStateChanged;

}  // namespace Brinehold::HudEvents
