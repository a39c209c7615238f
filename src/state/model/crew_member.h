#pragma once

#include <string>

#include "state/data/crew_member_preset.h"

namespace Brinehold {

// Somebody the player has hired.
struct CrewMember {
  int CurrentLevel = 1;
  std::string Id;    // The preset's.
  std::string Guid;  // Tells apart two members hired from one preset.
  const Brinehold::CrewMemberPreset* CrewMemberPreset = nullptr;  // Set for every member of a Crew.
};

}  // namespace Brinehold
