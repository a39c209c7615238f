#pragma once

#include <functional>

#include "shell/popups/popup.h"

namespace Brinehold {

// The choice between walking and driving. The car is offered once the player has chosen to walk.
class ExplorationPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Exploration;

  ExplorationPopup() : Popup(Type) {}

  void Build(Kit& ui);
  void Show(std::function<void(ExplorationMode)> onSelected);

 private:
  void Select(ExplorationMode mode);

  Ref<PushButton> _walkingModeButton;
  Ref<PushButton> _carModeButton;
  Ref<IconText> _textForDisabledCarModeButton;
  std::function<void(ExplorationMode)> _onSelected;
};

}  // namespace Brinehold
