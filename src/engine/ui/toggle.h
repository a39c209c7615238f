#pragma once

#include "engine/ui/control.h"

namespace Engine::Ui {

// A control that each click turns on or off.
class Toggle : public Control {
 public:
  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  // Without raising Toggled.
  void SetOnSilently(bool isOn);
  // An object that is shown while it is on.
  void SetCheckmark(Ref<Object> checkmark);

  Event<bool> Toggled;

 protected:
  void Activate(const Pointer&) override { SetOn(!_isOn); }

 private:
  bool _isOn = false;
  Ref<Object> _checkmark;
};

}  // namespace Engine::Ui
