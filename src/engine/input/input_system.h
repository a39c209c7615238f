#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/wheel_pinch.h"
#include "engine/scene/system.h"
#include "platform/input_queue.h"

namespace Engine {

// Turns the device's queue into the state of one frame. The game reads it through "engine/input/input.h".
class InputSystem final : public System {
 public:
  Order GetOrder() const override { return Order::Input; }
  void BeginFrame() override;
  // No release arrives while the app sleeps, so all is let go.
  void OnPause(bool paused) override;

  // The real fingers and the held mouse.
  std::span<const Touch> Fingers() const { return _fingers; }
  std::span<const Touch> WheelFingers() const { return _pinch.Fingers(); }
  bool IsPinchingByWheel() const { return !WheelFingers().empty(); }

  // None on a device without a mouse.
  std::optional<Vec2> MousePosition() const { return _mouse; }
  Vec2 PointerPosition() const { return _pointer; }
  Vec2 PointerDelta() const { return _pointerDelta; }
  float WheelDelta() const { return _wheel; }

  bool IsKeyHeld(std::string_view key) const;
  bool WasKeyPressed(std::string_view key) const;
  // This frame's KeyDown and Text events in order, repeats included.
  std::span<const InputEvent> Typing() const { return _typing; }

 private:
  void ForgetLastFrame();
  // False if the event must wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyPointer(const InputEvent& event);

  std::vector<Touch> _fingers;
  WheelPinch _pinch;
  std::optional<Vec2> _mouse;
  Vec2 _pointer{0};
  Vec2 _pointerDelta{0};
  float _wheel = 0;
  std::vector<std::string> _heldKeys;
  std::vector<std::string> _pressedKeys;
  std::vector<InputEvent> _typing;
  bool _mustLetGo = false;
};

}  // namespace Engine
