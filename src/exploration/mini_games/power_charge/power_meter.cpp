/*
 * Raises a fill by a fixed step for each tap and, after a short hold, drains it evenly with time,
 * within 0 and 1.
 */
#include "exploration/mini_games/power_charge/power_meter.h"

#include "engine/core/math.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float ReferenceFrame = 1.0f / 60;

// What a strength moves the meter by in one such frame.
float Step(float strength) {
  constexpr float Response = 10;
  // An increase of 5 gives 0.083 * 0.83, about 0.07 for a tap.
  return strength * ReferenceFrame * Clamp01(strength * Response * ReferenceFrame);
}

}  // namespace

void PowerMeter::Tap() {
  _currentFillValue = Clamp01(_currentFillValue + Step(_strengths.Increase));
  // Ten frames less the tap's own make 0.15 seconds. A new tap restarts the hold and does not
  // lengthen it.
  _secondsUntilDrain = static_cast<float>(_strengths.DecreaseThreshold - 1) * ReferenceFrame;
}

void PowerMeter::Advance(float seconds) {
  // A frame that outlasts the hold drains only for the rest of its time.
  const float held = std::min(seconds, _secondsUntilDrain);
  _secondsUntilDrain -= held;
  _currentFillValue =
      Clamp01(_currentFillValue - Step(_strengths.Decrease) * (seconds - held) / ReferenceFrame);
}

}  // namespace Brinehold
