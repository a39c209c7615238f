/*
 * Swaps a picture between its own colour and a grey as the control beside it is enabled or
 * disabled.
 */
#include "shell/widgets/button_state_handler.h"

#include "engine/ui/control.h"

namespace Brinehold {

void ButtonStateHandler::Awake() {
  // Read before the first state is applied, which may already grey the picture.
  _normalColor = _buttonImage->GetColor();
  if (const auto control = GetObject().Get<Ui::Control>()) {
    control->InteractableChanged.Subscribe(*this, &ButtonStateHandler::OnInteractableStateChaged);
    OnInteractableStateChaged(control->IsInteractable());
  }
}

void ButtonStateHandler::OnInteractableStateChaged(bool isInteractable) {
  // An empty _currentState equals neither true nor false, so the first call goes through and later
  // repeats stop here.
  if (std::exchange(_currentState, isInteractable) == isInteractable) return;
  _buttonImage->SetColor(isInteractable ? _normalColor : DisabledColor);
}

}  // namespace Brinehold
