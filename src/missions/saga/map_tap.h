#pragma once

#include "engine/ui/pointer.h"
#include "state/util/constants.h"

namespace Brinehold {

// A map moves with the finger, so a drag ends on the very thing that it began on and arrives as a click.
inline bool IsMapTap(const Engine::Ui::Pointer& pointer) {
  return glm::distance(pointer.PressPosition, pointer.Position) < Constants::ClickThreshold;
}

}  // namespace Brinehold
