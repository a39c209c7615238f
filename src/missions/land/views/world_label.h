#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// Makes a piece of interface that stands on a point of the battlefield, faces the camera and lets touches
// through. Its units are about those of the screen while the whole map is in view.
void BuildWorldLabel(Kit& ui, const Engine::Action& contents);

}  // namespace Brinehold
