/*
 * Raises a control's events only when its switch or pressed state really changes, and passes a
 * click on to Activate only while the control is usable.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"

namespace Engine::Ui {

void Control::SetInteractable(bool isInteractable) {
  if (std::exchange(_isInteractable, isInteractable) == isInteractable) return;
  // Comes first, so that listeners to InteractableChanged already find the control released.
  SetPressed(false);
  InteractableChanged.Raise(isInteractable);
}

bool Control::IsUsable() const {
  for (const Rect* rect = &GetRect(); rect; rect = rect->Parent()) {
    if (rect->GetGroup() && !rect->GetGroup()->IsInteractable()) return false;
  }
  return _isInteractable && IsRunning();
}

void Control::Assemble() {
  Element::Assemble();
  GetRect().SetHitArea(true);
}

void Control::OnPointerClick(const Pointer& pointer) {
  if (IsUsable()) Activate(pointer);
}

void Control::SetPressed(bool isPressed) {
  if (std::exchange(_isPressed, isPressed) != isPressed) PressedChanged.Raise(isPressed);
}

}  // namespace Engine::Ui
