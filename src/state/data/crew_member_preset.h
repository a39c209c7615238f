#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/ui/sprite.h"
#include "state/util/enums.h"

namespace Brinehold {

// How a seeker fights on land.
struct CrewMemberStats {
  int32_t health = 0;
  int32_t strength = 0;
  int32_t defenceFactor = 0;
};

// Somebody who can be hired.
struct CrewMemberPreset {
  std::string crewMemberId;
  CrewMemberType crewMemeberType = CrewMemberType::Medic;
  DecorationTier tier = DecorationTier::Gray;
  Engine::Sprite avatar;
  int32_t primaryStatValue = 0;  // Skill in the role; sea battles count it up to 10.
  int32_t secondaryStatValue = 0;
  std::string crewName;
  std::string description;
  int32_t price = 0;  // Gold.
  CharacterClassType characterClass = CharacterClassType::None;
  CrewMemberStats stats;
};

struct CrewUpdateData {
  int32_t UpgradeBaseGoldCost = 0;
  float UpgradeGoldCostMulti = 0;  // Gold added with each level.
};

struct CrewMemberUpdatePreset {
  std::map<CrewMemberType, Brinehold::CrewUpdateData> CrewUpdateData;
};

}  // namespace Brinehold
