/*
 * Holds a captain skill's level and derives its costs, value and texts from it. The type comes
 * from the subclass as a variant, and visiting it selects the code for the matching enumeration.
 * An upgrade changes the level first and then calls the subclass hook, which raises the event for
 * that tree.
 */
#include "state/model/captain_skill.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "state/util/constants.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {
namespace {

std::string Describe(NavigationSkillType type) { return Constants::CaptainNavigationSkillsDescMap.at(type); }

std::string Describe(CombatSkillType type) { return Constants::CaptainCombatSkillsDescMap.at(type); }

std::string Describe(LeadershipSkillType type) { return Constants::CaptainLeadershipSkillsDescMap.at(type); }

}  // namespace

// The clamp also serves the test for the highest level, which compares for equality and would
// never match a level above it.
BaseCaptainSkill::BaseCaptainSkill(int level, CaptainSkillData skillData)
    : _currentLevel(std::clamp(level, 0, Constants::MaxCaptainSkillLevel)), _skillData(skillData) {}

std::string BaseCaptainSkill::SkillName() const {
  return std::visit([](auto type) { return Enums::GetPrettyEnumName(type); }, SkillType());
}

std::string BaseCaptainSkill::GetDescription() const {
  return std::visit([](auto type) { return Describe(type); }, SkillType());
}

bool BaseCaptainSkill::HasReachedMaxLevel() const { return _currentLevel == Constants::MaxCaptainSkillLevel; }

void BaseCaptainSkill::UpgradeSkill() {
  if (HasReachedMaxLevel()) return;
  ++_currentLevel;
  OnSkillUpgraded();
}

int BaseCaptainSkill::CalculateGoldUpgradeCost() const {
  // The cost grows with the square of the next level: at level 2 with a base of 100 it is 3 * 3 *
  // 100 = 900.
  const auto nextLevel = static_cast<float>(_currentLevel + 1);
  return static_cast<int>(
      std::ceil(nextLevel * nextLevel * static_cast<float>(_skillData.UpgradeBaseGoldCost)));
}

float BaseCaptainSkill::CalculateSkillValue(int level) const {
  // A pure product, so level 0 gives no bonus; base 2 and multiplier 0.5 give 3 at level 3.
  return _skillData.BaseValue * (_skillData.ValueMulti * static_cast<float>(level));
}

std::string BaseCaptainSkill::GetCurrentSkillValueDescription() const {
  return DescribeValue(CalculateCurrentValue());
}

std::optional<std::string> BaseCaptainSkill::GetNextSkillValueDescription() const {
  if (HasReachedMaxLevel()) return std::nullopt;
  return fmt::format("<color=green>{}</color>", DescribeValue(CalculateNextValue()));
}

std::string BaseCaptainSkill::DescribeValue(float value) const {
  // The values of this skill and the next are fractions, so they are shown as percentages.
  if (SkillType() == CaptainSkillType(NavigationSkillType::EfficientNavigation)) {
    return fmt::format("+{}%", NumericExtensions::ToPercent(value));
  }
  if (SkillType() == CaptainSkillType(LeadershipSkillType::TradeNegotiator)) {
    return fmt::format("-{}%", NumericExtensions::ToPercent(value));
  }
  return fmt::format("+{:g}", value);
}

}  // namespace Brinehold
