#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/model/quest.h"

// Makes the quests that the game offers. Each draws a rarity for the player's level, which sets the
// giver's frame, the size of the orders and the rewards.
namespace Brinehold::QuestsFactory {

// An escort, rescue, battle or discovery quest. The last two end at finalDestinationId.
std::shared_ptr<Quest> GenerateQuest(int playerLevel, const std::string& finalDestinationId,
                                     const std::vector<std::string>& excludedDiscoveryQuestTargetIds);
std::shared_ptr<Quest> GenerateDeliverGoodsQuest(int playerLevel);
// The escort that somebody pulled from the sea asks for.
std::shared_ptr<Quest> GenerateSurvivorQuest(int playerLevel);

// Saved quests. Null, with an error in the log, when the catalogue can no longer describe one.
std::shared_ptr<Quest> GenerateQuest(const QuestDTO& questDto);
std::shared_ptr<Quest> GenerateDeliverGoodsQuest(const QuestDTO& questDto);

// The bay, the hub, and the player's anchors, islands and unlocked regions.
std::vector<std::string> GetPossibleDestinations();
std::string GetRandomDestination();

}  // namespace Brinehold::QuestsFactory
