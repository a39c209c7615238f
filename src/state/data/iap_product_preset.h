#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace Brinehold {

// Something that is sold for money.
struct IAPProductModel {
  static constexpr char EmptyProductID[] = "NONE";

  std::string ProductId = EmptyProductID;
  std::string ProductName;
  std::string ProductDescription;
  Engine::Sprite Icon;
  int SuggestedPriceCents = 0;  // Of a US dollar. The price that is shown is the store's.
};

struct PremiumCurrencyIAPProductModel : IAPProductModel {
  int CurrencyAmount = 0;  // Gems.

  std::string GetCurrencyAmountDescription() const { return std::to_string(CurrencyAmount); }
};

struct IAPProductPreset {
  IAPProductModel RemoveAdsProduct;
  IAPProductModel StarterPackProduct;  // The store knows it, but no screen offers it.
  std::vector<PremiumCurrencyIAPProductModel> PremiumCurrencyProducts;

  // Both give null for an unknown id.
  const PremiumCurrencyIAPProductModel* GetCurrencyPackProduct(std::string_view productId) const;
  const IAPProductModel* TryGetProductModel(std::string_view definitionID) const;
};

}  // namespace Brinehold
