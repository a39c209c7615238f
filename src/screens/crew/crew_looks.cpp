/*
 * Translates a role or a tier into what the screens display: an icon, a frame rarity or a
 * sentence. The functions keep no state.
 */
#include "screens/crew/crew_looks.h"

#include <fmt/core.h>

#include "state/util/text_extensions.h"

namespace Brinehold {
namespace {

// Each text has one {0} for the value. The switch has no default, so that a compiler can warn
// about a role without a case; the last return serves values that match none.
const char* RoleStatisticText(CrewMemberType role) {
  switch (role) {
    case CrewMemberType::Medic:
      return "Essential for healing and tending to the crew, heals the crew by {0} HP per second.";
    case CrewMemberType::Trader:
      return "Skilled in negotiations and trading, reducing prices by {0}%.";
    case CrewMemberType::Bosun:
      return "Overseeing the deck and maintaining order with a skill of {0}.";
    case CrewMemberType::Helmsman:
      return "Steering the ship with precision, with a skill level of {0}.";
    case CrewMemberType::TreasureHunter:
      return "Expert in finding hidden treasures with a skill of {0}.";
    case CrewMemberType::Observer:
      return "Increases the viewing distance during Exploration by {0}%.";
    case CrewMemberType::Seeker:
      return "Skilled in exploration and discovery with a skill of {0}.";
    case CrewMemberType::Rower:
      return "Providing the muscle needed for manual propulsion with a skill of {0}.";
    case CrewMemberType::Canoneer:
      return "Expert in operating and maintaining the cannons, increases shooting precision with a skill "
             "level of {0}.";
  }
  return "Specializing in unknown tasks with a skill level of {0}.";
}

}  // namespace

Engine::Sprite GetRoleIcon(CrewMemberType role) {
  // The path is derived from the role's pretty name, so a change to that name also changes which
  // icon is looked up.
  return Engine::Sprite{"roles/" + TextExtensions::ToId(Enums::GetPrettyEnumName(role))};
}

Rarity GetFrameRarity(const CrewMemberPreset& preset) {
  // Tiers other than Yellow and Blue, including one added later, end up as Common.
  if (preset.tier == DecorationTier::Yellow) return Rarity::Legendary;
  return preset.tier == DecorationTier::Blue ? Rarity::Rare : Rarity::Common;
}

std::string GetDescriptionForRoleStatistic(CrewMemberType crewMemberType, int statValue) {
  // The text is picked at run time, so fmt cannot check it while compiling and needs fmt::runtime.
  // A Trader with 15 reads "reducing prices by 15%."; a text that asked for a second value would
  // throw.
  return fmt::format(fmt::runtime(RoleStatisticText(crewMemberType)), statValue);
}

}  // namespace Brinehold
