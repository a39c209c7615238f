#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "state/data/game_constants.h"
#include "state/util/enums.h"

namespace Brinehold {

using CaptainSkillType = std::variant<NavigationSkillType, CombatSkillType, LeadershipSkillType>;

// One of the captain's nine skills. Its value grows with its level and is a bonus somewhere in the game.
class BaseCaptainSkill {
 public:
  virtual ~BaseCaptainSkill() = default;

  virtual CaptainSkillTrait Trait() const = 0;
  virtual CaptainSkillType SkillType() const = 0;
  std::string SkillName() const;
  std::string GetDescription() const;

  int CurrentLevel() const { return _currentLevel; }
  bool HasReachedMaxLevel() const;
  // Charges nothing: spend the gold and the skill points first, which also gets the new level saved.
  void UpgradeSkill();
  int CalculateGoldUpgradeCost() const;
  int CalculateSkillPointsCost() const { return _currentLevel + 1; }

  float CalculateSkillValue(int level) const;
  float CalculateCurrentValue() const { return CalculateSkillValue(_currentLevel); }
  float CalculateNextValue() const { return CalculateSkillValue(_currentLevel + 1); }
  // "+3", "+15%" or "-10%".
  std::string GetCurrentSkillValueDescription() const;
  // The same in green; nothing at the highest level.
  std::optional<std::string> GetNextSkillValueDescription() const;

 protected:
  BaseCaptainSkill(int level, CaptainSkillData skillData);

  virtual void OnSkillUpgraded() = 0;

 private:
  std::string DescribeValue(float value) const;

  int _currentLevel;
  CaptainSkillData _skillData;
};

// A skill of the tree whose skills are the values of Type.
template <class Type, CaptainSkillTrait Tree>
class CaptainSkill final : public BaseCaptainSkill {
 public:
  CaptainSkill(Type skillType, int level, CaptainSkillData skillData)
      : BaseCaptainSkill(level, skillData), _skillType(skillType) {}

  CaptainSkillTrait Trait() const override { return Tree; }
  CaptainSkillType SkillType() const override { return _skillType; }

  // Raised after any skill of this tree has gained a level.
  static inline Engine::Event<Type> SkillUpgraded;

 private:
  void OnSkillUpgraded() override { SkillUpgraded.Raise(_skillType); }

  Type _skillType;
};

using NavigationSkill = CaptainSkill<NavigationSkillType, CaptainSkillTrait::Navigation>;
using CombatSkill = CaptainSkill<CombatSkillType, CaptainSkillTrait::Combat>;
using LeadershipSkill = CaptainSkill<LeadershipSkillType, CaptainSkillTrait::Leadership>;

}  // namespace Brinehold
