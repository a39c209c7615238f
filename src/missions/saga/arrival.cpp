/*
 * Reports an arrival to the quests service as progress on the destination's task, and separately
 * shows the passengers' quests completed there. The popup comes at the end of a chain: the quests
 * are looked up first, then the avatars are loaded, then both are handed over.
 */
#include "missions/saga/arrival.h"

#include "screens/quests/completed_passengers_quests_popup.h"
#include "shell/popups/popup_manager.h"
#include "state/model/quest_node.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/quests_service.h"

namespace Brinehold {

void Arrival::CountForQuests(std::string_view destinationId) {
  GameServicesManager::Instance().GetQuestsService().SetQuestTaskProgress(
      QuestNode::GetDestinationTaskId(destinationId));
}

void Arrival::LandPassengers(const Engine::Owner& place, std::string_view destinationId) {
  const QuestList quests = GameServicesManager::Instance().GetCompletedPassengersQuest(destinationId);
  if (quests.empty()) return;
  // `quests` is a local, so both callbacks hold copies of it: they may run after this function has
  // returned.
  GeneralServicesManager::LoadAllAvatarAssets(place, [place, quests](const std::vector<AvatarInfo>& avatars) {
    PopupManager::Show<CompletedPassengersQuestsPopup>(
        place, [quests, avatars](CompletedPassengersQuestsPopup& popup) { popup.Show(quests, avatars); });
  });
}

}  // namespace Brinehold
