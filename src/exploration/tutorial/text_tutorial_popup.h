#pragma once

#include <functional>

#include "shell/popups/popup.h"

namespace Brinehold {

class Postcard;
struct TextTutorialObject;

// One page of explanation.
class TextTutorialPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::TextTutorial;

  TextTutorialPopup() : Popup(Type) {}

  void Build(Kit& ui);
  // `onClose` is told whether the player has asked not to see the page again.
  void Show(const TextTutorialObject& tutorialObject, std::function<void(bool)> onClose);
  // For a page that will not come back anyway.
  void HideToggle();

 private:
  void TurnOffPopup() override;

  Ref<Postcard> _picture;
  Ref<Ui::Label> _descriptionText;
  Ref<Ui::Toggle> _dontShowAgainToggle;
  std::function<void(bool)> _onClose;
};

}  // namespace Brinehold
