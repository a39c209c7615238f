#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace Engine::Ui {

// Follows one finger or the mouse, and decides whether it hovers, clicks or drags.
class Gesture {
 public:
  explicit Gesture(int id) : _pointer{.Id = id} {}

  const Pointer& GetPointer() const { return _pointer; }
  bool IsPressed() const { return _isPressed; }

  // Once a frame, before any of the others.
  void MoveTo(Vec2 position, Vec2 delta);
  void Press();
  // In the frames after the press.
  void Hold();
  void Release();
  // Ends the press with no click and no drop.
  void Cancel();
  // Exits all that it has entered.
  void Leave() { Hover({}); }
  // Another finger has landed, so over the scene this is a pinch and no tap.
  void JoinPinch();

 private:
  void Hover(const Ref<Object>& target);
  void OfferDrag();
  void EndPress();
  bool IsOnScene() const;

  Pointer _pointer;
  std::vector<Ref<Object>> _entered;
  bool _isPressed = false;
  bool _hasMoved = false;
  bool _isDragging = false;
  Ref<Object> _pressTarget;
  Ref<Object> _pressHandler;
  Ref<Object> _clickHandler;  // Emptied once this can be no click.
};

}  // namespace Engine::Ui
