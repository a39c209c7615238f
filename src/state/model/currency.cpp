/*
 * Changes an amount of money and tells listeners, with spending built on adding so that both raise
 * the event from one place. A factory picks the subclass for a currency type.
 */
#include "state/model/currency.h"

#include <stdexcept>

#include "state/data/common_game_assets.h"

namespace Brinehold {

Engine::Sprite Currency::GetResourceIcon() const { return CommonGameAssets::GetCurrencyIcon(_type); }

void Currency::AddCurrency(int64_t amount) {
  // No change, no event: spending 0 with a balance of 0 succeeds silently.
  if (amount == 0) return;
  _amount += amount;
  OnCurrencyAmountChanged.Raise(*this);
}

bool Currency::SpendCurrency(int64_t amount) {
  if (!HasEnoughCurrency(amount)) return false;
  AddCurrency(-amount);
  return true;
}

std::unique_ptr<Currency> CurrencyFactory::CreateCurrencyInstance(int64_t currencyAmount,
                                                                  CurrencyType currencyType) {
  switch (currencyType) {
    case CurrencyType::Gold:
      return std::make_unique<Gold>(currencyAmount);
    case CurrencyType::Gems:
      return std::make_unique<Gems>(currencyAmount);
  }
  // Reached only by a value that is neither of the two cases.
  throw std::out_of_range("currencyType " + Enums::GetEnumName(currencyType));
}

}  // namespace Brinehold
