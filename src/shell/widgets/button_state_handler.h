#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// Greys a picture while the control on the same object is disabled. The kit's controls do that themselves.
class ButtonStateHandler final : public Engine::Component {
 public:
  static constexpr auto DisabledColor = Engine::Color::Hex(0x53657D);

  explicit ButtonStateHandler(Ref<Ui::Graphic> buttonImage) : _buttonImage(std::move(buttonImage)) {}

  void OnInteractableStateChaged(bool isInteractable);

 private:
  void Awake() override;

  Ref<Ui::Graphic> _buttonImage;
  Engine::Color _normalColor;
  std::optional<bool> _currentState;
};

}  // namespace Brinehold
