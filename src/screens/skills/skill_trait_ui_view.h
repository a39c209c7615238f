#pragma once

#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

class SkillUpgradeUIView;

// One of the captain's three traits, with its skills in a row.
class SkillTraitUIView final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void SetupSkillTraitUIView(CaptainSkillTrait skillTrait, SkillUpgradeUIView& skillUpgradeUIView);

 private:
  template <typename Skills>
  void InitSkills(Skills& skills, SkillUpgradeUIView& skillUpgradeUIView);

  Ref<IconText> _skillTraitName;
  Ref<Ui::Shape> _skillTraitFrame;
  Ref<Engine::Object> _skillViewsContainer;
};

}  // namespace Brinehold
