/*
 * Turns each frame's touches and mouse state into calls on one Gesture per pointer id. Gestures
 * persist in _gestures between frames; a finger's is erased once its touch is over, while the
 * mouse's stays.
 */
#include "engine/ui/pointer_system.h"

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/handlers.h"

namespace Engine::Ui {

PointerSystem::PointerSystem() { World::Get<InputSystem>(); }

void PointerSystem::BeginFrame() {
  const InputSystem& input = World::Get<InputSystem>();
  for (const Touch& touch : input.Fingers()) Follow(touch);
  // The fingers have all been followed by now, so a finger that landed in this frame joins the
  // pinch too.
  if (input.Fingers().size() > 1) {
    for (Gesture& gesture : _gestures) gesture.JoinPinch();
  }

  if (!input.MousePosition() || !input.Fingers().empty()) return;
  Gesture& mouse = GestureOf(InputEvent::MousePointer);
  mouse.MoveTo(*input.MousePosition(), input.PointerDelta());
  if (input.WheelDelta() != 0) {
    Send(NearestHandler<IScrollHandler>(mouse.GetPointer().Target), &IScrollHandler::OnWheel,
         input.WheelDelta());
  }
}

void PointerSystem::Follow(const Touch& touch) {
  Gesture& gesture = GestureOf(touch.Id);
  gesture.MoveTo(touch.Position, touch.Delta);
  if (touch.Phase == TouchPhase::Began) return gesture.Press();
  if (touch.Phase == TouchPhase::Canceled) {
    gesture.Cancel();
  } else if (gesture.IsPressed()) {
    // A touch that ends still gets its Hold for this frame before the Release.
    gesture.Hold();
    if (touch.Phase == TouchPhase::Ended) gesture.Release();
  }

  // The mouse keeps its gesture after a press, since it goes on pointing without one.
  if (!touch.IsOver() || touch.Id == InputEvent::MousePointer) return;
  gesture.Leave();
  std::erase_if(_gestures, [&](const Gesture& other) { return other.GetPointer().Id == touch.Id; });
}

Gesture& PointerSystem::GestureOf(int id) {
  for (Gesture& gesture : _gestures) {
    if (gesture.GetPointer().Id == id) return gesture;
  }
  // Adding may reallocate the vector, so a reference from an earlier call must not be used after
  // this one.
  return _gestures.emplace_back(id);
}

}  // namespace Engine::Ui
