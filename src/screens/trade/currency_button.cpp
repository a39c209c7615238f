/*
 * Shows a price or a refusal, and takes the payment before raising the owner's action. Init sets
 * the cost and follows the balance; later changes of cost or refusal redraw the caption, and grey
 * or free the button once Init has run. Pay makes its own checks before any money moves.
 */
#include "screens/trade/currency_button.h"

#include "screens/services.h"
#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {

void CurrencyButton::Build(Kit& ui) {
  ui.Column([&] {
      _buttonText = ui.Label(Style::Body).Name("ButtonText").AlignSelf(Ui::Align::Center).Hidden();
      _button = ui.PriceButton(CommonGameAssets::GetCurrencyIcon(_currencyType))
                    .OnClick(*this, &CurrencyButton::Pay);
    })
      .Gap(Theme::SmallGap / 2)
      .Justify(Ui::Align::Center);
}

void CurrencyButton::Init(int64_t cost) {
  // Subscribes on the first call only, so Init can be called again with a new cost.
  if (!std::exchange(_isInitiated, true)) {
    if (Currency* balance = Players().GetCurrency(_currencyType)) {
      balance->OnCurrencyAmountChanged.Subscribe(*this, &CurrencyButton::RefreshInteractable);
    }
  }
  SetNewCurrencyCost(cost);
}

void CurrencyButton::SetNewCurrencyCost(int64_t cost) {
  _currencyCost = cost;
  RefreshCaption();
  if (_isInitiated) RefreshInteractable();
}

void CurrencyButton::SetRefusal(std::string_view text) {
  _refusal = text;
  RefreshCaption();
  if (_isInitiated) RefreshInteractable();
}

void CurrencyButton::RefreshCaption() {
  // A refusal replaces both the icon and the cost, so it does not read as a price.
  _button->SetIcon(_refusal.empty() ? CommonGameAssets::GetCurrencyIcon(_currencyType) : Sprite{});
  _button->SetText(_refusal.empty() ? NumericExtensions::ConvertToThousandsFormat(_currencyCost) : _refusal);
}

void CurrencyButton::SetButtonText(std::string_view markup) {
  _buttonText->SetText(markup);
  _buttonText->SetActive(!markup.empty());
}

bool CurrencyButton::IsAffordable() const {
  return Players().HasEnoughCurrency(_currencyType, _currencyCost);
}

void CurrencyButton::RefreshInteractable() { _button->SetInteractable(_refusal.empty() && IsAffordable()); }

void CurrencyButton::Pay() {
  if (_doubleTap.IsTooSoon()) return;
  // Without a callback nothing more is asked.
  if (_additionalValidation && !_additionalValidation()) return;
  // Affordability is tested after the callback, right before the money is taken.
  if (!OnClickAction.HasSubscribers() || !IsAffordable()) return;

  _doubleTap.NotePayment();
  Players().SpendCurrency(_currencyType, _currencyCost);
  // Subscribers run with the cost already deducted, so they must not charge it again.
  OnClickAction.Raise();
}

}  // namespace Brinehold
