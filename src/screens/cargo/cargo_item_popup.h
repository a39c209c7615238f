#pragma once

#include <functional>
#include <string>

#include "shell/popups/popup.h"

namespace Brinehold {

struct ItemPreset;

// Asks how many pieces of a stack to move or to throw away. Closing it in any way is Cancel.
class CargoItemPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::CargoItem;

  CargoItemPopup() : Popup(Type) {}
  void Build(Kit& ui);
  // Starts at the maximum. One of the callbacks runs, once.
  void Show(const ItemPreset& item, int maxQuantity, std::string_view title, std::string_view message,
            std::string_view confirmText, std::function<void(int)> onConfirmed, Engine::Action onCancel = {});
  // Colours the confirm button as something that cannot be undone.
  void WarnOfLoss();

 private:
  void OnCloseButtonClicked() override { Cancel(); }
  void ForceClose() override { Cancel(); }
  void BuildQuantityRow(Kit& ui);
  void SetQuantity(int quantity);
  void OnQuantityTyped(const std::string& text);
  void Confirm();
  void Cancel();

  Ref<FramedPicture> _icon;
  Ref<Ui::Label> _messageText;
  Ref<Ui::InputField> _quantityInputField;
  Ref<PushButton> _confirmButton;
  Engine::Tween _shake;
  std::function<void(int)> _onConfirmed;
  Engine::Action _onCancel;
  int _currentQuantity = 0;
  int _maxQuantity = 0;
};

}  // namespace Brinehold
