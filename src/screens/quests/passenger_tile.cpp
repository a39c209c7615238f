/*
 * Shows one passenger on a quest card, with a button that hands removal to the owner's callback.
 * SetupTile looks up the quest by its giver, and the kind, the rewards and the button depend on
 * what it finds.
 */
#include "screens/quests/passenger_tile.h"

#include "engine/text/markup.h"
#include "screens/quests/quest_card.h"
#include "shell/kit/kit.h"
#include "state/model/passenger.h"
#include "state/services/game_services_manager.h"
#include "state/services/quests_service.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

// A missing and an empty id both give the unknown text. Names are escaped because ShowTask reads
// its text as markup.
std::string DescribeDestination(const Passenger& passenger) {
  const std::string destinationId = passenger.DestinationId.value_or("");
  if (destinationId.empty()) return Constants::UnknownPassengerDestinationText;
  return "Escort to: " + Engine::Text::Escape(GameServicesManager::GetDestinationNameFromId(destinationId));
}

}  // namespace

void PassengerTile::Build(Kit& ui) {
  _card = ui.View<QuestCard>();
  Kit{_card->Actions()}
      .IconButton(Sprite{"icons/trash"}, Tone::Coral)
      .Name("RemoveButton")
      .OnClick(*this, [this] { _onRemovePassenger(); });
}

void PassengerTile::SetupTile(const Passenger& passenger, const Sprite& avatarIcon,
                              Engine::Action onRemovePassenger) {
  _onRemovePassenger = std::move(onRemovePassenger);
  // Null when this passenger gave no quest: the card then reads "Passenger", without rewards or a
  // remove button.
  const auto quest =
      GameServicesManager::Instance().GetQuestsService().GetQuestByGiverId(passenger.PassengerId);
  _card->ShowPerson(passenger.PassengerName, avatarIcon, passenger.Rarity);
  _card->ShowKind(quest ? &quest->CurrentQuestPreset() : nullptr);
  _card->ShowTask(DescribeDestination(passenger));
  _card->ShowRewards(quest ? quest->Rewards() : std::vector<Reward>{});
  _card->Actions().SetActive(quest != nullptr);
}

}  // namespace Brinehold
