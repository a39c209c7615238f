#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Pixels from the bottom left. A touch is seen for at least two frames: as it begins and as it ends.
struct Touch {
  int Id = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{0};
  Vec2 Delta{0};  // Since the last frame.

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

// What the player is doing in this frame. To react to a tap on something, see "engine/ui/pointer.h".
namespace Input {

// Oldest first. The mouse is a finger while its button is held, and its wheel is two fingers that pinch.
std::span<const Touch> Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }

// The first finger, or where the mouse or the last finger was.
Vec2 PointerPosition();
bool IsPointerHeld();
// Notches in this frame; positive is away from the player.
float WheelDelta();

// Names are lower case: "a", "left", "space".
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);

// "Horizontal" and "Vertical" are -1, 0 or 1 from the arrows or WASD; "Mouse X" and "Mouse Y" are tenths of
// the pixels moved in this frame. Any other name throws std::invalid_argument.
float GetAxis(std::string_view name);

}  // namespace Input
}  // namespace Engine
