/*
 * Gives the skill screens one shared source for their icons and trait colours.
 */
#pragma once

#include <variant>

#include "state/data/common_game_assets.h"
#include "state/model/captain_skill.h"

namespace Brinehold {

inline constexpr char SkillPointIcon[] = "icons/skill_point";

inline Engine::Sprite IconOf(const BaseCaptainSkill& skill) {
  // The generic lambda accepts whichever enum the variant holds.
  return std::visit([](auto type) { return CommonGameAssets::GetSkillTypeIcon(type); }, skill.SkillType());
}

inline Engine::Color ColorOf(CaptainSkillTrait trait) {
  // Every trait needs an entry, as at() adds none.
  return CommonGameAssets::CaptainSkillsColorMap().at(trait);
}

}  // namespace Brinehold
