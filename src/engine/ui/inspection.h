#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/box.h"

// The interface as a player sees it, for scripts and tests.
namespace Engine::Ui {

// A rectangle of which something can be seen: it is active, not faded out, and not masked or off screen.
struct Sighting {
  Ref<Object> Subject;
  std::string Text;             // What a label says, without markup.
  Box ScreenBox;                // The visible part, in pixels from the bottom left.
  bool HandlesPointer = false;  // It has a click, press or drag handler of its own.
};

// On screen canvases and on the world canvases that the main camera sees, topmost first.
std::vector<Sighting> Inspect();

// A point at which a touch reaches the subject, preferably its middle. None if it is covered, lets touches
// through, or belongs to a control that is not usable. Each call casts rays, so ask only about likely ones.
std::optional<Vec2> TouchPoint(const Sighting& sighting);

}  // namespace Engine::Ui
