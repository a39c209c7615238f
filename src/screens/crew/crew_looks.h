#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "state/data/crew_member_preset.h"

namespace Brinehold {

// How the crew's screens picture and describe a role.

Engine::Sprite GetRoleIcon(CrewMemberType role);
// The rarity whose frame has the colour of the member's tier.
Rarity GetFrameRarity(const CrewMemberPreset& preset);
std::string GetDescriptionForRoleStatistic(CrewMemberType crewMemberType, int statValue);

}  // namespace Brinehold
