#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/sprite.h"

namespace Brinehold {

// What one toast says.
struct NotificationInfo {
  std::string Description;  // Markup.
  Engine::Sprite Icon;
  Engine::Action OnHide{};  // Dropped if the scene ends first.
};

}  // namespace Brinehold
