#pragma once

#include "state/model/quest.h"

namespace Brinehold {

// Collects those of the quests that are completed and still in the journal, and returns their rewards,
// merged. Each is tested at its turn, since one delivery may take the goods that the next was counting on.
std::vector<Reward> CollectQuests(const QuestList& quests);

}  // namespace Brinehold
