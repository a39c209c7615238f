#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/sprite.h"
#include "state/util/enums.h"

namespace Brinehold {

// An amount of one kind of money that reports its changes.
class Currency {
 public:
  virtual ~Currency() = default;

  CurrencyType GetCurrencyType() const { return _type; }
  int64_t Amount() const { return _amount; }
  Engine::Sprite GetResourceIcon() const;

  // A negative amount subtracts, even below zero.
  void AddCurrency(int64_t amount);
  bool HasEnoughCurrency(int64_t amount) const { return _amount >= amount; }
  // Spends all of the amount or nothing.
  bool SpendCurrency(int64_t amount);

  Engine::Event<const Currency&> OnCurrencyAmountChanged;

 protected:
  Currency(CurrencyType type, int64_t amount) : _type(type), _amount(amount) {}

 private:
  CurrencyType _type;
  int64_t _amount;
};

class Gold final : public Currency {
 public:
  explicit Gold(int64_t amount) : Currency(CurrencyType::Gold, amount) {}
};

class Gems final : public Currency {
 public:
  explicit Gems(int64_t amount) : Currency(CurrencyType::Gems, amount) {}
};

namespace CurrencyFactory {

std::unique_ptr<Currency> CreateCurrencyInstance(int64_t currencyAmount, CurrencyType currencyType);

}  // namespace CurrencyFactory
}  // namespace Brinehold
