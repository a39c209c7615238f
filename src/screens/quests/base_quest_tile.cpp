/*
 * Puts a quest on a card and keeps hold of it for the subclass. BuildCard has to come first, since
 * SetupTile writes straight into the card, and LocateDestination needs the quest that SetupTile
 * stored.
 */
#include "screens/quests/base_quest_tile.h"

#include "screens/quests/quest_card.h"
#include "screens/quests/quest_map.h"
#include "shell/kit/kit.h"
#include "state/model/quest.h"

namespace Brinehold {

void BaseQuestTile::BuildCard(Kit& ui, const Engine::Action& actions) {
  _card = ui.View<QuestCard>();
  ui.Inside(_card->Actions(), actions);
}

void BaseQuestTile::SetupTile(std::shared_ptr<Quest> quest, const Sprite& questGiverAvatar,
                              bool showProgress) {
  // Stored first, because what follows reads from the member; the parameter is empty after the
  // move.
  _currentQuest = std::move(quest);
  const QuestGiver& giver = _currentQuest->GetQuestGiver();
  _card->ShowPerson(giver.Name, questGiverAvatar, giver.Rarity);
  _card->ShowKind(&_currentQuest->CurrentQuestPreset());
  _card->ShowTask(showProgress ? _currentQuest->GetProgressDescription()
                               : _currentQuest->GetTargetDescription());
  _card->ShowRewards(_currentQuest->Rewards());
  // Blanks the distance, so a tile given another quest does not keep the old one.
  _card->ShowDistance({});
}

std::optional<Engine::Vec3> BaseQuestTile::LocateDestination(IQuestMap* map) const {
  const std::optional<std::string> destinationId = _currentQuest->TryGetFinalDestinationId();
  return map && destinationId ? map->LocateDestination(*destinationId) : std::nullopt;
}

}  // namespace Brinehold
