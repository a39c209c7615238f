#pragma once

#include "engine/core/event.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class TopBar;

// What the upright scenes share: the top bar, the toasts, and a stack for the scene's own controls, which
// lies under the bar and clear of the screen's edges. `contents` builds into that with the same `ui`.
TopBar& BuildHud(Kit& ui, const Engine::Action& contents);

}  // namespace Brinehold
