/*
 * Keeps a slider on whole steps and writes its value beside it. A change from the slider is
 * snapped, shown and then raised to listeners, in that order, so they see the snapped value.
 */
#include "shell/widgets/custom_interval_slider.h"

#include <fmt/core.h>

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float ValueWidth = 150;

}  // namespace

void CustomIntervalSlider::Build(Kit& ui) {
  ui.Row([&] {
      _slider = ui.Slider().Grow();
      _valueText = ui.Chip().Width(ValueWidth).Name("ValueText")->Caption();
    }).Gap(Theme::SmallGap);
  _slider->SetRange(_steps.MinValue, _steps.MaxValue);
  _slider->ValueChanged.Subscribe(*this, &CustomIntervalSlider::OnSliderValueChanged);
}

void CustomIntervalSlider::Init(float defaultValue) {
  _slider->SetRange(_steps.MinValue, _steps.MaxValue);
  SetValue(defaultValue);
}

void CustomIntervalSlider::SetValue(float value) {
  _slider->SetValue(value);
  ShowValue();
}

void CustomIntervalSlider::OnSliderValueChanged(float value) {
  // With an interval of 0.5, 3.3 / 0.5 = 6.6 rounds to 7 and gives 3.5. The silent setter keeps
  // this handler from calling itself.
  _slider->SetValueSilently(static_cast<float>(Engine::RoundToInt(value / _steps.Interval)) *
                            _steps.Interval);
  ShowValue();
  OnValueChanged.Raise(_slider->Value());
}

void CustomIntervalSlider::ShowValue() {
  // The format is known only at run time, so fmt cannot check it while compiling; a malformed one
  // throws here.
  _valueText->SetText(fmt::format(fmt::runtime(_steps.ValueFormat), _slider->Value()));
}

}  // namespace Brinehold
