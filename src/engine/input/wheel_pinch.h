#pragma once

#include <array>

#include "engine/input/input.h"

namespace Engine {

// Plays turns of the mouse wheel as two fingers that spread or close around the cursor, so that whatever
// zooms on a phone zooms on a desktop too.
class WheelPinch {
 public:
  // Once a frame.
  void Step(float notches, Vec2 cursor);
  void Stop();

  // Two while it pinches, else none.
  std::span<const Touch> Fingers() const {
    return std::span{_fingers}.first(_isPinching ? _fingers.size() : 0);
  }

 private:
  void Pose(TouchPhase phase);

  std::array<Touch, 2> _fingers;
  bool _isPinching = false;
  Vec2 _center{0};
  float _spread = 0;  // Pixels between the fingers.
  float _notchesLeft = 0;
};

}  // namespace Engine
