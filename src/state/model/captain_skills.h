#pragma once

#include "state/model/captain_skill.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

struct CrewDTO;

// The captain's three skill trees, each with one skill for every value of its enumeration.
struct CaptainSkills {
  OrderedMap<NavigationSkillType, NavigationSkill> NavigationSkills;
  OrderedMap<CombatSkillType, CombatSkill> CombatSkills;
  OrderedMap<LeadershipSkillType, LeadershipSkill> LeadershipSkills;

  // Every skill that no record names is at level 0.
  CaptainSkills();
  explicit CaptainSkills(const CrewDTO& record);

  float CalculateNavigationSkillCurrentValue(NavigationSkillType skillType) const;
  float CalculateCombatSkillCurrentValue(CombatSkillType skillType) const;
  float CalculateLeadershipSkillCurrentValue(LeadershipSkillType skillType) const;
};

}  // namespace Brinehold
