/*
 * Builds the three skill trees from a crew record and reads the bonus values back from them. Both
 * constructors end in InitSkills, once per tree, so a new captain and a loaded one follow the same
 * path. The game constants must be available by then, as each skill takes its own data from them.
 */
#include "state/model/captain_skills.h"

#include "state/data/common_game_assets.h"
#include "state/save/crew_dto.h"

namespace Brinehold {
namespace {

template <class Type, class Skill, class GetData>
void InitSkills(OrderedMap<Type, Skill>& tree, const OrderedMap<Type, int>& savedLevels, GetData getData) {
  const GameConstants& constants = CommonGameAssets::GetGameConstants();
  // Walks the enumeration rather than the record, so a skill absent from the save still gets an
  // entry, at level 0.
  for (const Type type : Enums::GetEnumValues<Type>()) {
    const int* level = savedLevels.TryGet(type);
    // The first type is the key; the rest build the skill.
    tree.emplace(type, type, level ? *level : 0, (constants.*getData)(type));
  }
}

template <class Type, class Skill>
float CurrentValue(const OrderedMap<Type, Skill>& tree, Type type) {
  const Skill* skill = tree.TryGet(type);
  return skill ? skill->CalculateCurrentValue() : 0.0f;
}

}  // namespace

CaptainSkills::CaptainSkills() : CaptainSkills(CrewDTO()) {}

CaptainSkills::CaptainSkills(const CrewDTO& record) {
  InitSkills(NavigationSkills, record.navigationSkills, &GameConstants::GetCaptainNavigationSkillData);
  InitSkills(CombatSkills, record.combatSkills, &GameConstants::GetCaptainCombatSkillData);
  InitSkills(LeadershipSkills, record.leadershipSkills, &GameConstants::GetCaptainLeadershipSkillData);
}

float CaptainSkills::CalculateNavigationSkillCurrentValue(NavigationSkillType skillType) const {
  return CurrentValue(NavigationSkills, skillType);
}

float CaptainSkills::CalculateCombatSkillCurrentValue(CombatSkillType skillType) const {
  return CurrentValue(CombatSkills, skillType);
}

float CaptainSkills::CalculateLeadershipSkillCurrentValue(LeadershipSkillType skillType) const {
  return CurrentValue(LeadershipSkills, skillType);
}

}  // namespace Brinehold
