/*
 * Draws one skill as a button, a level bar and a name, and opens the shared upgrade panel on a
 * tap. Initialize must come before any tap, since it stores the skill and the panel that
 * ShowSkillUpgrade uses. After an upgrade the panel calls back, and only the level is redrawn.
 */
#include "screens/skills/skill_ui_view.h"

#include <fmt/core.h>

#include "screens/skills/skill_looks.h"
#include "screens/skills/skill_upgrade_ui_view.h"
#include "shell/kit/kit.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float ButtonSide = 136;
constexpr float LevelHeight = 46;

}  // namespace

void SkillUIView::Build(Kit& ui) {
  ui.Column([&] {
      _skillButton = ui.IconButton({}, Tone::Sea, ButtonSide)
                         .Name("SkillButton")
                         .AlignSelf(Ui::Align::Center)
                         .OnClick(*this, &SkillUIView::ShowSkillUpgrade);
      _level = ui.ProgressBar().Name("LevelText").Size(ButtonSide, LevelHeight).AlignSelf(Ui::Align::Center);
      _nameText = ui.Label(Style::Caption);
    }).Gap(Theme::SmallGap / 2);
  _nameText->SetFontSize(Theme::SmallestText);
  _nameText->SetAlignment(Engine::Text::Alignment::Center);
}

void SkillUIView::Initialize(BaseCaptainSkill& skill, SkillUpgradeUIView& skillUpgradeUIView) {
  // Only the address is kept, so the skill must outlive this view.
  _currentSkill = &skill;
  _skillUpgradeUIView = skillUpgradeUIView;
  GetObject().SetName(std::visit([](auto type) { return Enums::GetEnumName(type); }, skill.SkillType()));
  _skillButton->SetIcon(IconOf(skill));
  _skillButton->SetShades(Theme::ShadesOf(ColorOf(skill.Trait())));
  _nameText->SetText(skill.SkillName());
  UpdateSkillLevelText();
}

void SkillUIView::UpdateSkillLevelText() {
  const int level = _currentSkill->CurrentLevel();
  // The cast keeps the fraction: with a maximum of 5, level 2 fills 0.4 of the bar, where whole
  // numbers would give 0.
  _level->SetValue(static_cast<float>(level) / Constants::MaxCaptainSkillLevel);
  _level->SetText(fmt::format(Constants::ProgressSourceText, level, Constants::MaxCaptainSkillLevel));
}

void SkillUIView::ShowSkillUpgrade() {
  // The panel stores this callback beyond the call, hence the guard on this view.
  _skillUpgradeUIView->ShowSkill(*_currentSkill, Engine::Guarded(*this, [this] { UpdateSkillLevelText(); }));
}

}  // namespace Brinehold
