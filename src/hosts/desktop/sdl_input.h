#pragma once

#include <optional>

#include "hosts/desktop/window.h"
#include "platform/input_queue.h"

union SDL_Event;

namespace Brinehold {

// What the player did, if the event is input at all.
std::optional<Engine::InputEvent> ToInput(const SDL_Event& event, const Window& window);

}  // namespace Brinehold
