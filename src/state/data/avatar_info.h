#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace Brinehold {

// A portrait for the player, a passenger or a quest giver.
struct AvatarInfo {
  std::string AvatarId;
  Engine::Sprite AvatarImage;
};

}  // namespace Brinehold
