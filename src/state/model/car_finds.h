#pragma once

#include <vector>

#include "state/util/enums.h"
#include "state/util/randomizer.h"

namespace Brinehold::CarFinds {

// These need the player's hands, so a driver never finds them.
inline const std::vector<RandomActivityType> RandomActivitiesExcludedFromCarExploration = {
    RandomActivityType::PirateShip, RandomActivityType::FishingSpot};

inline RandomActivityType DrawRandomActivity() {
  return Randomizer::GetRandomElement(Enums::GetEnumValues<RandomActivityType>(),
                                      RandomActivitiesExcludedFromCarExploration);
}

}  // namespace Brinehold::CarFinds
