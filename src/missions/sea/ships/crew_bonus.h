#pragma once

#include "state/util/enums.h"

namespace Brinehold {

// How good the hired members of that role are on average, from 0 to 1. With none it is 0.
float CalculateAverageStatForCrew(CrewMemberType type);

// A ship's figure, raised towards `maxMultiplier` times itself as such an average goes towards 1.
float CalculateFinalStat(float current, float normalized, float maxMultiplier);

}  // namespace Brinehold
