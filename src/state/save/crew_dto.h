/*
 * Holds plain copies of the crew's state and lists the fields of each record once, in Members,
 * together with their names in the file. The type of self is deduced, so one list serves a const
 * record as well as one that is to be changed.
 */
#pragma once

#include <string>
#include <vector>

#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

// A declaration is enough for the constructor's reference, so users of the record need not include
// the model.
class Crew;

struct CrewMemberDTO {
  int currentLevel = 0;
  std::string id;
  std::string guid;

  static void Members(auto& self, auto& member) {
    member("current_level", self.currentLevel);
    member("id", self.id);
    member("guid", self.guid);
  }
};

// The record of the save file "Crew".
struct CrewDTO {
  std::vector<CrewMemberDTO> CrewMembers;
  int availableSkillPoints = 0;
  OrderedMap<NavigationSkillType, int> navigationSkills;
  OrderedMap<CombatSkillType, int> combatSkills;
  OrderedMap<LeadershipSkillType, int> leadershipSkills;
  std::string saveVersion;

  CrewDTO() = default;
  CrewDTO(const Crew& crew, std::string saveVersion);

  static void Members(auto& self, auto& member) {
    member("crew_members", self.CrewMembers);
    member("available_skill_points", self.availableSkillPoints);
    member("navigation_skills", self.navigationSkills);
    member("combat_skills", self.combatSkills);
    member("leadership_skills", self.leadershipSkills);
    member("save_version", self.saveVersion);
  }
};

}  // namespace Brinehold
