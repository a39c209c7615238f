#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class BaseCaptainSkill;
class SkillUpgradeUIView;

// One skill of the tree, with its level. A tap shows it in the upgrade panel.
class SkillUIView final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Initialize(BaseCaptainSkill& skill, SkillUpgradeUIView& skillUpgradeUIView);

 private:
  void UpdateSkillLevelText();
  void ShowSkillUpgrade();

  Ref<PushButton> _skillButton;
  Ref<ProgressBar> _level;
  Ref<Ui::Label> _nameText;
  Ref<SkillUpgradeUIView> _skillUpgradeUIView;
  BaseCaptainSkill* _currentSkill = nullptr;
};

}  // namespace Brinehold
