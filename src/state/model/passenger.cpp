/*
 * Makes a passenger from a save record, a quest giver or separate details; the first two keep the
 * id they come with.
 */
#include "state/model/passenger.h"

#include "state/save/saved_ids.h"
#include "state/save/ship_dto.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {

Passenger::Passenger(const PassengerDTO& record)
    : PassengerId(record.passengerId),
      PassengerName(record.name),
      DestinationId(record.destinationId),
      AvatarId(SavedIds::AvatarOrDefault(record.avatarId)),
      Rarity(record.rarity) {}

// Without a destination, the field stays empty until UpdateDestinationId fills it.
Passenger::Passenger(const QuestGiver& questGiver, std::optional<std::string> destinationId)
    : PassengerId(questGiver.Id),
      PassengerName(questGiver.Name),
      DestinationId(std::move(destinationId)),
      AvatarId(questGiver.AvatarId),
      Rarity(questGiver.Rarity) {}

// The parameter's type is qualified because inside the struct the plain name Rarity means the
// member.
Passenger::Passenger(std::string passengerName, std::string destinationId, std::string avatarId,
                     Brinehold::Rarity rarity)
    : PassengerId(HelperExtensions::GenerateOnlyDigitsGuid()),
      PassengerName(std::move(passengerName)),
      DestinationId(std::move(destinationId)),
      AvatarId(std::move(avatarId)),
      Rarity(rarity) {}

}  // namespace Brinehold
