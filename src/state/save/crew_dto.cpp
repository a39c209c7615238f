/*
 * Flattens a live Crew into the plain record that is saved: each skill tree shrinks to one level
 * per skill type, and each crew member the player has to a level and two ids.
 */
#include "state/save/crew_dto.h"

#include <utility>

#include "state/model/crew.h"

namespace Brinehold {
namespace {

template <class Type, class Skill>
OrderedMap<Type, int> LevelsOf(const OrderedMap<Type, Skill>& tree) {
  OrderedMap<Type, int> levels;
  for (const auto& [type, skill] : tree) levels[type] = skill.CurrentLevel();
  return levels;
}

}  // namespace

CrewDTO::CrewDTO(const Crew& crew, std::string saveVersion)
    : availableSkillPoints(crew.AvailableSkillPoints()),
      navigationSkills(LevelsOf(crew.GetCaptainSkills().NavigationSkills)),
      combatSkills(LevelsOf(crew.GetCaptainSkills().CombatSkills)),
      leadershipSkills(LevelsOf(crew.GetCaptainSkills().LeadershipSkills)),
      saveVersion(std::move(saveVersion)) {
  for (const auto& member : crew.CrewMembersPlayerHas()) {
    // Filled by position, so the order must follow the fields of CrewMemberDTO; the two ids are
    // both texts and could be swapped unnoticed.
    CrewMembers.push_back({member->CurrentLevel, member->Id, member->Guid});
  }
}

}  // namespace Brinehold
