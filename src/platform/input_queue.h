#pragma once

#include <string>
#include <vector>

namespace Engine {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };
  static constexpr int MousePointer = -1;

  Kind Type{};
  int Pointer = 0;     // A finger's id, or MousePointer. Only the mouse moves while it is up.
  float X = 0, Y = 0;  // Pixels from the bottom left.
  float Wheel = 0;     // Notches; positive is away from the player.
  // Keys: a lower-case name ("a", "left", "space", "return", "backspace", "escape"). Text: UTF-8.
  std::string Text{};
};

// The host appends what the player did; the engine takes it at the start of the next frame.
using InputQueue = std::vector<InputEvent>;

}  // namespace Engine
