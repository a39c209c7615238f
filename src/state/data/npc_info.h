#pragma once

#include <string>

#include "state/util/enums.h"

namespace Brinehold {

// What it takes to show a person on a card.
struct NPCInfo {
  std::string Name;
  std::string AvatarId;
  Brinehold::Rarity Rarity = Rarity::Common;
};

}  // namespace Brinehold
