/*
 * Shows one skill with its present and next value, and raises it by a level for gold and skill
 * points. ShowSkill stores the skill and its callback, and writes what stays the same across
 * levels; Refresh writes the rest, and runs again after each press of the button. CanUpgradeSkill
 * decides both whether the button can be pressed and whether a press is carried out.
 */
#include "screens/skills/skill_upgrade_ui_view.h"

#include "screens/celebration.h"
#include "screens/cost_text.h"
#include "screens/done_mark.h"
#include "screens/services.h"
#include "screens/skills/skill_looks.h"
#include "shell/kit/kit.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float FrameSize = 220;
constexpr float SkillIconSize = 170;
constexpr float ArrowSize = 52;
constexpr float ButtonWidth = 340;

}  // namespace

void SkillUpgradeUIView::Build(Kit& ui) {
  // The window starts without a title, and its label is kept below so that ShowSkill can write the
  // skill's name there.
  WindowFrame& window = BuildWindow(ui, {}, [&] {
    _descText = ui.Label(Style::Message);
    ui.Card([&] { BuildSummary(ui); });
    _costs = ui.Row([&] { BuildCosts(ui); }).Gap(Theme::SmallGap);
    _maxLevelUI = ui.View<DoneMark>(Constants::MaxText).Name("MaxLevelUI").Hidden();
  });
  _titleText = window.Title();
  window.CloseButton().Clicked.Subscribe(*this, &SkillUpgradeUIView::HideView);
  window.Backdrop().Clicked.Subscribe(*this, &SkillUpgradeUIView::HideView);
}

void SkillUpgradeUIView::BuildSummary(Kit& ui) {
  const auto picture = [&] {
    _skillImage = ui.Icon({}, SkillIconSize);
    // Added after the image in the same stack, so both share the frame.
    _celebration = ui.View<Celebration>();
  };
  const auto level = [&] {
    ui.Label(Style::Heading, "Level");
    _skillLevelText = ui.Label(Style::Heading).Name("SkillLevelText");
  };
  const auto values = [&] {
    _currentSkillValueText = ui.Label(Style::Display);
    _nextArrow = ui.Icon(Sprite{"shapes/right"}, ArrowSize).Tint(Theme::Wood);
    _nextSkillValueText = ui.Label(Style::Display).Name("NextSkillValueText");
  };
  _skillFrame = ui.Stack(picture).Size(FrameSize).With<Ui::Shape>(Theme::White, Theme::Radius);
  ui.Column([&] {
      ui.Row(level).Gap(Theme::SmallGap);
      ui.Row(values).Gap(Theme::Gap);
    })
      .Align(Ui::Align::Center)
      .Grow();
}

void SkillUpgradeUIView::BuildCosts(Kit& ui) {
  _skillPointsCostText = ui.Chip(Sprite{SkillPointIcon}).Name("SkillPointsCostText");
  _goldCostText = ui.Chip(CommonGameAssets::GetCurrencyIcon(CurrencyType::Gold)).Name("GoldCostText");
  ui.Spacer();
  _upgradeButton = ui.Button("Upgrade").Width(ButtonWidth).OnClick(*this, &SkillUpgradeUIView::UpgradeSkill);
}

void SkillUpgradeUIView::ShowSkill(BaseCaptainSkill& skill, Engine::Action onUpgraded) {
  _currentSkill = &skill;
  _onUpgraded = std::move(onUpgraded);
  _titleText->SetText(skill.SkillName());
  _descText->SetText(skill.GetDescription());
  _skillImage->SetSprite(IconOf(skill));
  _skillFrame->SetColor(ColorOf(skill.Trait()));
  // Comes after the skill is stored, which it reads, and before the panel is shown, so that the
  // last skill's numbers are not seen.
  Refresh();
  ShowView();
}

void SkillUpgradeUIView::Refresh() {
  const BaseCaptainSkill& skill = *_currentSkill;
  _skillLevelText->SetText(std::to_string(skill.CurrentLevel()));
  _currentSkillValueText->SetText(skill.GetCurrentSkillValueDescription());
  // Empty when there is no next value; the arrow and the second value are then hidden, leaving the
  // present value alone.
  const std::optional<std::string> nextValue = skill.GetNextSkillValueDescription();
  _nextSkillValueText->SetText(nextValue.value_or(""));
  _nextSkillValueText->SetActive(nextValue.has_value());
  _nextArrow->SetActive(nextValue.has_value());
  // The mark and the cost row take turns: exactly one of them is active.
  _maxLevelUI->SetActive(skill.HasReachedMaxLevel());
  _costs->SetActive(!skill.HasReachedMaxLevel());

  const int points = skill.CalculateSkillPointsCost();
  ShowCost(_skillPointsCostText->Caption(), points, Crews().HasEnoughSkillPoints(points),
           Engine::Colors::Green);
  const int gold = skill.CalculateGoldUpgradeCost();
  ShowCost(_goldCostText->Caption(), gold, HasGold(gold));
  // Depends on the level, the gold and the points together, so it is worked out anew on each
  // refresh.
  _upgradeButton->SetInteractable(CanUpgradeSkill());
}

bool SkillUpgradeUIView::CanUpgradeSkill() const {
  return !_currentSkill->HasReachedMaxLevel() && HasGold(_currentSkill->CalculateGoldUpgradeCost()) &&
         Crews().HasEnoughSkillPoints(_currentSkill->CalculateSkillPointsCost());
}

void SkillUpgradeUIView::UpgradeSkill() {
  if (CanUpgradeSkill() && !_doubleTap.IsTooSoon()) {
    _doubleTap.NotePayment();
    // Both costs are read from the skill, so they are paid before its level goes up; afterwards
    // they could be those of the following level.
    Players().SpendCurrency(CurrencyType::Gold, _currentSkill->CalculateGoldUpgradeCost());
    Crews().SpendSkillPoints(_currentSkill->CalculateSkillPointsCost());
    _currentSkill->UpgradeSkill();
    _celebration->Play();
    // Runs after the raise, because the skill's tile reads the new level in it.
    _onUpgraded();
  }
  // Also runs when the press was refused, so the costs and the button match what the player holds
  // now.
  Refresh();
}

}  // namespace Brinehold
