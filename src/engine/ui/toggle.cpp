/*
 * Keeps state and checkmark in step; a click goes through SetOn, which raises Toggled only when
 * the state changes.
 */
#include "engine/ui/toggle.h"

namespace Engine::Ui {

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  SetOnSilently(isOn);
  Toggled.Raise(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
  _isOn = isOn;
  if (_checkmark) _checkmark->SetActive(isOn);
}

void Toggle::SetCheckmark(Ref<Object> checkmark) {
  _checkmark = std::move(checkmark);
  SetOnSilently(_isOn);
}

}  // namespace Engine::Ui
