#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

struct SliderSteps {
  float MinValue = 0.5f;
  float MaxValue = 10;
  float Interval = 0.5f;
  std::string ValueFormat = "{0:.1f}";  // For fmt.
};

// A slider that snaps to steps, with its value beside it.
class CustomIntervalSlider final : public Engine::Component {
 public:
  explicit CustomIntervalSlider(SliderSteps steps = {}) : _steps(std::move(steps)) {}

  void Build(Kit& ui);
  void Init(float defaultValue);
  void SetValue(float value);

  // With the snapped value, which may be the same as the last.
  Engine::Event<float> OnValueChanged;

 private:
  void OnSliderValueChanged(float value);
  void ShowValue();

  SliderSteps _steps;
  Ref<Ui::Slider> _slider;
  Ref<Ui::Label> _valueText;
};

}  // namespace Brinehold
