/*
 * Declares the panel that one caller at a time fills through ShowSkill, after Build has made its
 * parts. The skill and the callback given there stay in use for later presses of the upgrade
 * button.
 */
#pragma once

#include "screens/double_tap_guard.h"
#include "shell/widgets/simple_ui_view.h"

namespace Brinehold {

class BaseCaptainSkill;
class Celebration;

// The panel over the skill tree that raises one skill, for skill points and gold.
class SkillUpgradeUIView final : public SimpleUIView {
 public:
  void Build(Kit& ui);
  void ShowSkill(BaseCaptainSkill& skill, Engine::Action onUpgraded);

 private:
  void BuildSummary(Kit& ui);
  void BuildCosts(Kit& ui);
  void Refresh();
  bool CanUpgradeSkill() const;
  void UpgradeSkill();

  Ref<Ui::Label> _titleText;
  Ref<Ui::Label> _descText;
  Ref<Ui::Shape> _skillFrame;
  Ref<Ui::Image> _skillImage;
  Ref<Celebration> _celebration;
  Ref<Ui::Label> _skillLevelText;
  Ref<Ui::Label> _currentSkillValueText;
  Ref<Engine::Object> _nextArrow;
  Ref<Ui::Label> _nextSkillValueText;
  Ref<Engine::Object> _costs;
  Ref<IconText> _skillPointsCostText;
  Ref<IconText> _goldCostText;
  Ref<PushButton> _upgradeButton;
  Ref<Engine::Object> _maxLevelUI;
  // Not owned, and null until ShowSkill; Refresh and CanUpgradeSkill need it set.
  BaseCaptainSkill* _currentSkill = nullptr;
  Engine::Action _onUpgraded;
  // Keeps a quick second tap from paying for another level.
  DoubleTapGuard _doubleTap;
};

}  // namespace Brinehold
