#pragma once

#include <functional>
#include <string>

#include "screens/double_tap_guard.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

// The pay button: it shows a cost, can be pressed while the player can afford it, and takes the money before
// it runs its owner's action.
//
//   _buyButton = ui.View<CurrencyButton>(CurrencyType::Gold).Name("BuyButton");
//   _buyButton->OnClickAction.Subscribe(*this, &ShipView::Buy);
//   _buyButton->Init(price);
class CurrencyButton final : public Engine::Component {
 public:
  explicit CurrencyButton(CurrencyType currencyType = CurrencyType::Gold) : _currencyType(currencyType) {}
  void Build(Kit& ui);

  // Sets the cost, and from then on follows the player's balance.
  void Init(int64_t cost);
  void SetNewCurrencyCost(int64_t cost);
  // Asked before paying; false stops the purchase.
  void RegisterValidationCallback(std::function<bool()> validation) {
    _additionalValidation = std::move(validation);
  }
  // A caption above the cost; empty for none.
  void SetButtonText(std::string_view markup);
  void SetButtonState(bool isShown) { SetActive(isShown); }
  // Says why it cannot be bought now, in place of the cost, and greys the button; empty for the cost again.
  void SetRefusal(std::string_view text);

  // The paid action. While nobody subscribes, no money is taken.
  Engine::Event<> OnClickAction;

 private:
  bool IsAffordable() const;
  void RefreshCaption();
  void RefreshInteractable();
  void Pay();

  CurrencyType _currencyType;
  int64_t _currencyCost = 0;
  bool _isInitiated = false;
  std::string _refusal;
  DoubleTapGuard _doubleTap;
  std::function<bool()> _additionalValidation;
  Ref<PushButton> _button;
  Ref<Ui::Label> _buttonText;
};

}  // namespace Brinehold
