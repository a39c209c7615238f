/*
 * Puts finished passenger quests into the shared collectable list, under a message of its own.
 * Build lays out the window that Show then fills.
 */
#include "screens/quests/completed_passengers_quests_popup.h"

#include "shell/kit/kit.h"

namespace Brinehold {

void CompletedPassengersQuestsPopup::Build(Kit& ui) {
  BuildWindow(ui, "Land Ho!", [&] {
    ui.Label(Style::Message, "Your passengers have arrived, and are ready to pay.");
    BuildQuestList(ui);
  });
}

void CompletedPassengersQuestsPopup::Show(QuestList passengerQuests,
                                          const std::vector<AvatarInfo>& avatarInfos,
                                          Engine::Action onClose) {
  // An empty `onClose` leaves nothing subscribed.
  if (onClose) OnPopupClosed.Subscribe(*this, std::move(onClose));
  SetAvatars(avatarInfos);
  ListQuests(std::move(passengerQuests));
}

}  // namespace Brinehold
