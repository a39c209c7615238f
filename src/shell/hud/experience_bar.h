#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The player's level and the way to the next. A large gain fills the bar once for each level.
class ExperienceBar final : public Engine::Component {
 public:
  void Build(Kit& ui);

  // Both take the total; the first shows it at once.
  void SetupExperienceBar(int64_t currentExp);
  void UpdateExperienceBar(int64_t currentExp);

 private:
  void Start() override;
  void UpdateExpBarWithLevelUp(int64_t expValue, int64_t levelMaxExpValue);
  void CheckIfLevelBarNeedUpdate(int64_t expRestAmount);
  void ExperienceBarAnimation(float endValue, Engine::Action onCompleteAction);
  void RefreshExpBarProgressText(float expValue);
  void RefreshLevelText(int level);

  Ref<ProgressBar> _experienceBar;
  Ref<Ui::Label> _levelText;
  int64_t _currentExp = 0;  // What the bar stands for, which lags behind the player's.
  int _currentLevel = 1;
  std::optional<int64_t> _restOfGain;  // While a level is being filled: what is to be shown after it.
  Engine::Tween _animation;
};

}  // namespace Brinehold
