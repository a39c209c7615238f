#pragma once

#include "engine/scene/component.h"
#include "shell/kit/push_button.h"

namespace Brinehold {

// The base of a view that is one button with rules of its own. A subclass's Build sets `button`.
class CustomButton : public Engine::Component {
 public:
  virtual void SetButtonState(bool state) { button->SetInteractable(state); }
  bool IsInteractable() const { return button->IsInteractable(); }

 protected:
  void OnDestroy() override {
    if (button) button->Clicked.Clear();
  }

  Ref<PushButton> button;
};

}  // namespace Brinehold
