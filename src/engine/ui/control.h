#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace Engine::Ui {

// The base of what the player operates. Its whole rectangle catches the pointer. It has no look of its own:
// whoever dresses it follows its events.
class Control : public Element, public IPressHandler, public IClickHandler {
 public:
  // Its own switch.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);
  // Interactable, running, and in no group that is locked.
  bool IsUsable() const;
  bool IsPressed() const { return _isPressed; }

  Event<bool> InteractableChanged;
  Event<bool> PressedChanged;

 protected:
  // A click while it is usable.
  virtual void Activate(const Pointer& pointer) = 0;

  void Assemble() override;
  void OnDisable() override { SetPressed(false); }

 private:
  void OnPointerDown(const Pointer&) override { SetPressed(IsUsable()); }
  void OnPointerUp(const Pointer&) override { SetPressed(false); }
  void OnPointerClick(const Pointer& pointer) override;

  void SetPressed(bool isPressed);

  bool _isInteractable = true;
  bool _isPressed = false;
};

}  // namespace Engine::Ui
