/*
 * Connects the bay's quest lists to the popups that show them. Each offer pairs a list with its
 * own accept and refresh functions, and ShowOffer opens the same popup for both kinds. Accepting a
 * passenger quest needs cabin space and may put a cooldown on its return to the bay; accepting a
 * delivery has neither step.
 */
#include "exploration/bay/bay_quests.h"

#include "screens/quests/cabin_check.h"
#include "screens/quests/completed_passengers_quests_popup.h"
#include "screens/quests/quests_popup.h"
#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"
#include "state/data/quest_presets.h"
#include "state/model/quest_node.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/quests_service.h"
#include "state/util/constants.h"

namespace Brinehold::BayQuests {
namespace {

ExplorationService& Explorations() { return GameServicesManager::Instance().GetExplorationService(); }

// A round trip is not done by leaving and docking again: it takes until the bay's next opening.
void DelayReturnToBay(Quest& quest) {
  // Only escort quests are held back; others keep their tasks as they are.
  if (!dynamic_cast<const EscortQuestPreset*>(&quest.CurrentQuestPreset())) return;
  // Null when the quest doesn't end at the bay, and then there is nothing to delay.
  if (QuestTask* task = quest.GetFinalDestinationTask(QuestNode::GetDestinationTaskId(Constants::BayId))) {
    const int lockedMinutes = CommonGameAssets::GetGameConstants().BayWalkExplorationUnlockTimeInMinutes;
    // Counts from the end of the current opening, not from now: if that ends at 12:00 and the lock
    // lasts 30 minutes, the task is held until 12:30.
    task->SetCooldownDate(Explorations().GetExploration().BayActivityEndDateTime() +
                          TimeSpan::FromMinutes(lockedMinutes));
  }
}

// Whatever its kind, its giver comes aboard.
bool OnQuestAccepted(const std::shared_ptr<Quest>& quest) {
  // Checked before anything is changed, so a refused quest stays untouched.
  if (!CheckSpaceInCabin()) return false;
  // Comes first, so that the quest is handed over with its cooldown already set.
  DelayReturnToBay(*quest);
  GameServicesManager::Instance().OnQuestAccepted(quest);
  return true;
}

bool OnGoodsDeliverAccepted(const std::shared_ptr<Quest>& quest) {
  GameServicesManager::Instance().GetQuestsService().OnDeliverGoodsQuestAccepted(quest);
  return true;
}

QuestList OnQuestsRefreshed() { return Explorations().RefreshBayQuests(); }

QuestList OnGoodsDeliveryQuestsRefreshed() { return Explorations().RefreshBayDeliverGoodsQuests(); }

void ShowOffer(Engine::Component& bay, const QuestList& quests, const NewQuestTile::Acceptance& accept,
               QuestList (*refresh)()) {
  if (quests.empty()) return;
  // Captures by copy, because the popup may be filled after this call has returned and its
  // reference parameters are gone.
  PopupManager::Show<QuestsPopup>(bay, [=](QuestsPopup& popup) {
    popup.Show(quests, accept, refresh, CommonGameAssets::GetAllAvatars());
  });
}

}  // namespace

void ShowQuests(Engine::Component& bay) {
  ShowOffer(bay, Explorations().BayQuests(), OnQuestAccepted, OnQuestsRefreshed);
}

void ShowDeliverGoodsQuests(Engine::Component& bay) {
  ShowOffer(bay, Explorations().BayDeliverGoodsQuests(), OnGoodsDeliverAccepted,
            OnGoodsDeliveryQuestsRefreshed);
}

void ShowArrivedPassengers(Engine::Component& bay) {
  const QuestList quests = GameServicesManager::Instance().GetCompletedPassengersQuest(Constants::BayId);
  if (quests.empty()) return;
  PopupManager::Show<CompletedPassengersQuestsPopup>(bay, [quests](CompletedPassengersQuestsPopup& popup) {
    popup.Show(quests, CommonGameAssets::GetAllAvatars());
  });
}

}  // namespace Brinehold::BayQuests
