/*
 * Plays the same taps on PowerMeter and on a simple frame-by-frame model and compares how the fill
 * runs. Play drives either meter and samples it every tenth of a second, so runs at different
 * frame rates give lists of equal length that can be compared index by index. The model is the
 * reference only at 60 frames a second; the other rates are held against PowerMeter's own run at
 * 60.
 */
#include "exploration/mini_games/power_charge/power_meter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace Brinehold {
namespace {

constexpr PowerMeter::Strengths Strengths{};

// The meter as its numbers were first written: a step for every frame of whatever length it has.
class FrameByFrameMeter {
 public:
  void Frame(float dt, bool isTapped) {
    if (isTapped) {
      _fill = std::min(Step(Strengths.Increase, dt), 1.0f);
      _framesSinceTap = 0;
    }
    // A tap resets the counter and this line raises it in the same call, so the tap's own frame
    // counts as the first. With a threshold of 3 the fall would begin two frames after the tap.
    if (_fill > 0 && ++_framesSinceTap >= Strengths.DecreaseThreshold) {
      _fill = std::max(Step(-Strengths.Decrease, dt), 0.0f);
    }
  }
  float Fill() const { return _fill; }

 private:
  float Step(float strength, float dt) const {
    // While the clamp stays below 1 the change grows with the square of dt, so the model depends
    // on the frame rate: over a second, 120 steps add up to half of what 60 do.
    return _fill + strength * dt * std::clamp(std::abs(strength) * 10 * dt, 0.0f, 1.0f);
  }

  float _fill = 0;
  int _framesSinceTap = 0;
};

// A thumb that taps so many times a second for a while, then rests; its taps fall at the start of a frame at
// every rate. Returns the fill at every tenth of a second.
template <typename Meter>
std::vector<float> Play(Meter& meter, int framesPerSecond, int tapsPerSecond, int tappingSeconds,
                        int restingSeconds) {
  const float dt = 1.0f / static_cast<float>(framesPerSecond);
  const int tappingFrames = tappingSeconds * framesPerSecond;
  std::vector<float> fills;
  for (int frame = 0; frame < tappingFrames + restingSeconds * framesPerSecond; ++frame) {
    // This is whole-number division: 5 taps at 60 frames fall on every 12th frame. Each rate in
    // Thumbs divides 30, 60 and 120, or the taps would come at different times.
    const bool isTapped = frame < tappingFrames && frame % (framesPerSecond / tapsPerSecond) == 0;
    if constexpr (std::is_same_v<Meter, PowerMeter>) {
      if (isTapped) meter.Tap();
      meter.Advance(dt);
    } else {
      meter.Frame(dt, isTapped);
    }
    if ((frame + 1) % (framesPerSecond / 10) == 0) fills.push_back(meter.Fill());
  }
  return fills;
}

const struct Thumb {
  int TapsPerSecond, TappingSeconds, RestingSeconds;
} Thumbs[] = {{2, 4, 1}, {3, 6, 2}, {5, 3, 3}, {6, 4, 1}, {10, 2, 4}};

TEST(PowerMeter, AtSixtyFramesASecondItKeepsTheNumbersThatItsStrengthsWereWrittenFor) {
  for (const Thumb& thumb : Thumbs) {
    PowerMeter meter{Strengths};
    FrameByFrameMeter reference;
    const auto fills = Play(meter, 60, thumb.TapsPerSecond, thumb.TappingSeconds, thumb.RestingSeconds);
    const auto expected =
        Play(reference, 60, thumb.TapsPerSecond, thumb.TappingSeconds, thumb.RestingSeconds);
    for (size_t i = 0; i < fills.size(); ++i)
      ASSERT_NEAR(fills[i], expected[i], 1e-4f) << thumb.TapsPerSecond << " taps a second, at " << i / 10.0f;
  }
}

TEST(PowerMeter, FeelsTheSameAtThirtyAndAtAHundredAndTwentyFramesASecond) {
  for (const Thumb& thumb : Thumbs) {
    PowerMeter atSixty{Strengths};
    const auto expected = Play(atSixty, 60, thumb.TapsPerSecond, thumb.TappingSeconds, thumb.RestingSeconds);
    for (const int framesPerSecond : {30, 120}) {
      PowerMeter meter{Strengths};
      const auto fills =
          Play(meter, framesPerSecond, thumb.TapsPerSecond, thumb.TappingSeconds, thumb.RestingSeconds);
      for (size_t i = 0; i < fills.size(); ++i) {
        ASSERT_NEAR(fills[i], expected[i], 0.005f)
            << thumb.TapsPerSecond << " taps a second at " << framesPerSecond << " frames, at " << i / 10.0f;
      }
    }
  }
}

TEST(PowerMeter, NoFrameRateLetsItOverflowOrGoBelowEmpty) {
  for (const int framesPerSecond : {30, 60, 120}) {
    PowerMeter meter{Strengths};
    // At 30 frames 30 / 20 gives 1, so every frame of the first five seconds has a tap.
    const auto fills = Play(meter, framesPerSecond, 20, 5, 10);
    EXPECT_FLOAT_EQ(*std::max_element(fills.begin(), fills.end()), 1) << framesPerSecond;
    EXPECT_FLOAT_EQ(fills.back(), 0) << framesPerSecond;
  }
}

}  // namespace
}  // namespace Brinehold
