#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

// The ten paints for the hull. One colour serves all the player's ships.
class ColorPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Color;

  ColorPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void ShowPopup() { InitColorButtons(); }

 private:
  void InitColorButtons();
  void OnColorButtonClick(Engine::Color color);

  Ref<Engine::Object> _content;
};

}  // namespace Brinehold
