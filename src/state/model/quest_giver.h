#pragma once

#include <string>

#include "state/util/enums.h"

namespace Brinehold {

// The person behind a quest. Unless it is a delivery, they sail along as a passenger with the same id.
struct QuestGiver {
  std::string Id;
  std::string Name;
  std::string AvatarId;
  Brinehold::Rarity Rarity = Brinehold::Rarity::Common;  // Also the tier of the quest.
};

}  // namespace Brinehold
