/*
 * Completes the given quests one by one and folds their rewards into a single list, which is empty
 * if none qualified.
 */
#include "screens/quests/collect_quests.h"

#include <algorithm>

#include "state/model/rewards_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/quests_service.h"

namespace Brinehold {

std::vector<Reward> CollectQuests(const QuestList& quests) {
  QuestsService& service = GameServicesManager::Instance().GetQuestsService();
  std::vector<Reward> rewards;
  for (const std::shared_ptr<Quest>& quest : quests) {
    const QuestList completed = service.GetCurrentQuests(QuestFilter::Completed);
    // Compares pointers, so the very same quest object has to be in the list; others are skipped.
    if (std::find(completed.begin(), completed.end(), quest) == completed.end()) continue;
    rewards = RewardsManager::MergeRewards(std::move(rewards), quest->CompleteAndGiveRewards());
  }
  return rewards;
}

}  // namespace Brinehold
