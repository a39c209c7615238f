/*
 * Fills one trait's card with a coloured title and its skills in a row, with arrows between them.
 * Build leaves the row empty; SetupSkillTraitUIView then picks the trait's skill container and
 * InitSkills adds a view for each entry.
 */
#include "screens/skills/skill_trait_ui_view.h"

#include "screens/services.h"
#include "screens/skills/skill_looks.h"
#include "screens/skills/skill_ui_view.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float SkillWidth = 258;
constexpr float ArrowSize = 32;
constexpr float ArrowTop = 46;  // Level with the middle of the buttons.

}  // namespace

void SkillTraitUIView::Build(Kit& ui) {
  ui.CardColumn([&] {
    _skillTraitFrame = ui.Row([&] { _skillTraitName = ui.IconLabel({}, Style::Hud); })
                           .Justify(Ui::Align::Center)
                           .With<Ui::Shape>(Theme::White, Ui::FullyRound);
    _skillViewsContainer = ui.Row().Align(Ui::Align::Start).Justify(Ui::Align::Center);
  });
}

// A template, so that one body serves all three containers, whatever their key types are.
template <typename Skills>
void SkillTraitUIView::InitSkills(Skills& skills, SkillUpgradeUIView& skillUpgradeUIView) {
  Kit ui{*_skillViewsContainer};
  bool isFirst = true;
  // Bound by reference because each SkillUIView keeps the address of its skill; a copy would be
  // gone after the loop step.
  for (auto& [type, skill] : skills) {
    // True only on the first pass, so three skills get two arrows.
    if (!std::exchange(isFirst, false))
      ui.Icon(Sprite{"shapes/right"}, ArrowSize).Tint(Theme::Wood).Margin({.Top = ArrowTop});
    ui.View<SkillUIView>().Width(SkillWidth)->Initialize(skill, skillUpgradeUIView);
  }
}

void SkillTraitUIView::SetupSkillTraitUIView(CaptainSkillTrait skillTrait,
                                             SkillUpgradeUIView& skillUpgradeUIView) {
  _skillTraitName->SetIcon(CommonGameAssets::GetSkillTraitIcon(skillTrait));
  _skillTraitName->SetText(Enums::GetEnumName(skillTrait));
  _skillTraitFrame->SetColor(ColorOf(skillTrait));

  CaptainSkills& skills = Crews().GetCrew().GetCaptainSkills();
  // A new trait needs a case of its own here, or its card would have a title and no skills.
  switch (skillTrait) {
    case CaptainSkillTrait::Navigation:
      return InitSkills(skills.NavigationSkills, skillUpgradeUIView);
    case CaptainSkillTrait::Combat:
      return InitSkills(skills.CombatSkills, skillUpgradeUIView);
    case CaptainSkillTrait::Leadership:
      return InitSkills(skills.LeadershipSkills, skillUpgradeUIView);
  }
}

}  // namespace Brinehold
