#pragma once

namespace Engine {

// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Takes 0 to 0 and 1 to 1; the elastic and back curves overshoot between.
float Eased(Ease ease, float t);

}  // namespace Engine
