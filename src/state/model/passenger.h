#pragma once

#include <optional>
#include <string>
#include <utility>

#include "state/model/quest_giver.h"
#include "state/util/enums.h"

namespace Brinehold {

struct PassengerDTO;

// Somebody who takes up a cabin place: the giver of a quest, or a survivor rescued for one.
struct Passenger {
  std::string PassengerId;
  std::string PassengerName;
  std::optional<std::string> DestinationId;  // Unknown to a rescue's giver until the survivor is found.
  std::string AvatarId;
  Brinehold::Rarity Rarity;

  explicit Passenger(const PassengerDTO& record);
  Passenger(const QuestGiver& questGiver, std::optional<std::string> destinationId);
  // Somebody new, with an id of their own.
  Passenger(std::string passengerName, std::string destinationId, std::string avatarId,
            Brinehold::Rarity rarity);

  void UpdateDestinationId(std::string finalDestination) { DestinationId = std::move(finalDestination); }
};

}  // namespace Brinehold
