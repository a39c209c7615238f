#include "engine/input/wheel_pinch.h"

#include "platform/input_queue.h"

namespace Engine {
namespace {

constexpr float FirstSpread = 300;
constexpr float SpreadPerNotch = 1.15f;
// Of the notches that are left; spreading them over some frames makes the zoom smooth.
constexpr float SharePerFrame = 0.3f;
constexpr float NegligibleNotches = 0.02f;
// Keeps a wheel that spins freely from flinging the fingers out of range.
constexpr float SmallestSpread = 10;
constexpr float LargestSpread = 10'000;

}  // namespace

void WheelPinch::Step(float notches, Vec2 cursor) {
  if (_isPinching && _fingers.front().IsOver()) _isPinching = false;
  _notchesLeft += notches;
  const bool hasMore = std::abs(_notchesLeft) > NegligibleNotches;
  if (!_isPinching) {
    if (!hasMore) return;
    _isPinching = true;
    _center = cursor;
    _spread = FirstSpread;
    Pose(TouchPhase::Began);
  } else if (hasMore) {
    const float played = _notchesLeft * SharePerFrame;
    _notchesLeft -= played;
    _spread = std::clamp(_spread * std::pow(SpreadPerNotch, played), SmallestSpread, LargestSpread);
    Pose(TouchPhase::Moved);
  } else {
    Pose(TouchPhase::Ended);
  }
}

void WheelPinch::Stop() {
  _isPinching = false;
  _notchesLeft = 0;
}

void WheelPinch::Pose(TouchPhase phase) {
  for (int i = 0; i < static_cast<int>(_fingers.size()); ++i) {
    const Vec2 position = _center + Vec2{(i == 0 ? -_spread : _spread) / 2, 0};
    const Vec2 delta = phase == TouchPhase::Began ? Vec2{0} : position - _fingers[i].Position;
    _fingers[i] = {InputEvent::MousePointer - 1 - i, phase, position, delta};
  }
}

}  // namespace Engine
