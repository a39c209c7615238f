/*
 * Drains the device's event queue once a frame into finger, key, pointer and wheel state for that
 * frame. What belonged to the last frame is cleared first, then events are applied in order until
 * one has to wait, and the rest stays queued. The wheel's pinch comes last, once it is known
 * whether a finger is down. A pause only sets a flag, on which the next BeginFrame acts.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <utility>

#include "platform/device.h"

namespace Engine {

using Kind = InputEvent::Kind;

void InputSystem::BeginFrame() {
  ForgetLastFrame();
  // This has to follow ForgetLastFrame, which would turn Canceled back into Stationary. The
  // canceled fingers are seen in this frame and erased in the next.
  if (std::exchange(_mustLetGo, false)) {
    for (Touch& finger : _fingers) finger.Phase = TouchPhase::Canceled;
    _heldKeys.clear();
  }

  InputQueue& queue = CurrentDevice().Input;
  auto next = queue.begin();
  while (next != queue.end() && Apply(*next)) ++next;
  // The refused event stays at the front, and those behind it wait too, keys included, so the
  // order is kept.
  queue.erase(queue.begin(), next);

  if (_fingers.empty()) {
    _pinch.Step(_wheel, _pointer);
  } else {
    _pinch.Stop();
    // Replaces what ApplyPointer took from the mouse, so the oldest finger wins over a mouse that
    // hovers.
    _pointer = _fingers.front().Position;
    _pointerDelta = _fingers.front().Delta;
  }
}

void InputSystem::OnPause(bool paused) {
  if (paused) _mustLetGo = true;
}

bool InputSystem::IsKeyHeld(std::string_view key) const {
  return std::find(_heldKeys.begin(), _heldKeys.end(), key) != _heldKeys.end();
}

bool InputSystem::WasKeyPressed(std::string_view key) const {
  return std::find(_pressedKeys.begin(), _pressedKeys.end(), key) != _pressedKeys.end();
}

void InputSystem::ForgetLastFrame() {
  std::erase_if(_fingers, [](const Touch& finger) { return finger.IsOver(); });
  for (Touch& finger : _fingers) {
    finger.Phase = TouchPhase::Stationary;
    finger.Delta = Vec2{0};
  }
  _pointerDelta = Vec2{0};
  _wheel = 0;
  _pressedKeys.clear();
  _typing.clear();
}

bool InputSystem::Apply(const InputEvent& event) {
  switch (event.Type) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
    case Kind::PointerCancel:
      return ApplyPointer(event);
    case Kind::Wheel:
      _wheel += event.Wheel;
      break;
    case Kind::KeyDown:
      // A key that repeats while held counts as pressed once, but each repeat still reaches
      // _typing.
      if (!IsKeyHeld(event.Text)) {
        _heldKeys.push_back(event.Text);
        _pressedKeys.push_back(event.Text);
      }
      _typing.push_back(event);
      break;
    case Kind::KeyUp:
      std::erase(_heldKeys, event.Text);
      break;
    case Kind::Text:
      _typing.push_back(event);
      break;
  }
  return true;
}

bool InputSystem::ApplyPointer(const InputEvent& event) {
  const Vec2 position{event.X, event.Y};
  const auto finger = std::find_if(_fingers.begin(), _fingers.end(),
                                   [&](const Touch& touch) { return touch.Id == event.Pointer; });
  // Other events of an unknown pointer begin no touch; a hovering mouse passes through here to the
  // update at the end.
  if (finger == _fingers.end()) {
    if (event.Type == Kind::PointerDown) _fingers.push_back({.Id = event.Pointer, .Position = position});
  } else if (finger->Phase == TouchPhase::Began || finger->IsOver()) {
    // The beginning and the end of a touch each get a frame, however quick the tap or slow the frame.
    return false;
  } else if (event.Type == Kind::PointerDown) {
    // Its release was lost: end the old touch now, and begin the new one in the next frame.
    finger->Phase = TouchPhase::Canceled;
    // The event stays queued. By the next frame the canceled touch is erased, so the same event
    // then begins a new one.
    return false;
  } else if (event.Type == Kind::PointerCancel) {
    finger->Phase = TouchPhase::Canceled;
    return true;
  } else {
    // Moves within a frame add up: x going from 10 to 12 to 15 leaves a Delta of 5 and a Position
    // of 15.
    finger->Delta += position - std::exchange(finger->Position, position);
    if (finger->Delta != Vec2{0}) finger->Phase = TouchPhase::Moved;
    if (event.Type == Kind::PointerUp) finger->Phase = TouchPhase::Ended;
  }

  if (event.Pointer == InputEvent::MousePointer) {
    // The first mouse event has no earlier position to compare with, so it counts as no movement
    // instead of a jump.
    _pointerDelta += position - _mouse.value_or(position);
    _mouse = _pointer = position;
  }
  return true;
}

}  // namespace Engine
