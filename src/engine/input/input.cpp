/*
 * Looks up the world's InputSystem on each call and reads its state, keeping none of its own. Axes
 * are worked out on top of that, from held keys or from the pointer's movement in the frame.
 */
#include "engine/input/input.h"

#include <stdexcept>

#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace Engine::Input {
namespace {

constexpr float MouseAxisPerPixel = 0.1f;

const InputSystem& State() { return World::Get<InputSystem>(); }

float Held(std::string_view arrow, std::string_view letter) {
  return IsKeyHeld(arrow) || IsKeyHeld(letter) ? 1 : 0;
}

}  // namespace

std::span<const Touch> Touches() {
  // The two lists never compete: BeginFrame stops the pinch as soon as a real finger is there.
  return State().IsPinchingByWheel() ? State().WheelFingers() : State().Fingers();
}

Vec2 PointerPosition() { return State().PointerPosition(); }

// A finger stays listed for the frame in which it ends, so a check for an empty list alone would
// report the hold one frame too long.
bool IsPointerHeld() { return !State().Fingers().empty() && !State().Fingers().front().IsOver(); }

float WheelDelta() { return State().WheelDelta(); }

bool IsKeyHeld(std::string_view key) { return State().IsKeyHeld(key); }

bool WasKeyPressed(std::string_view key) { return State().WasKeyPressed(key); }

float GetAxis(std::string_view name) {
  // Opposite keys cancel out: right and left together give 1 - 1 = 0.
  if (name == "Horizontal") return Held("right", "d") - Held("left", "a");
  if (name == "Vertical") return Held("up", "w") - Held("down", "s");
  if (name == "Mouse X") return State().PointerDelta().x * MouseAxisPerPixel;
  if (name == "Mouse Y") return State().PointerDelta().y * MouseAxisPerPixel;
  throw std::invalid_argument("There is no input axis " + std::string{name});
}

}  // namespace Engine::Input
