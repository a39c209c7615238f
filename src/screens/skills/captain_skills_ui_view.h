#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The button that opens the skill tree. Its badge counts the points that are left to spend.
class CaptainSkillsUIView final : public Engine::Component {
 public:
  void Build(Kit& ui);

 private:
  void Start() override;
  void Setup();
  void ShowCaptainSkills();

  Ref<CountBadge> _skillPointsAmount;
};

}  // namespace Brinehold
