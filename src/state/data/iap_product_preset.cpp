/*
 * Finds a product by its store id, first among the two single products and then among the currency
 * packs.
 */
#include "state/data/iap_product_preset.h"

namespace Brinehold {

const PremiumCurrencyIAPProductModel* IAPProductPreset::GetCurrencyPackProduct(
    std::string_view productId) const {
  for (const PremiumCurrencyIAPProductModel& pack : PremiumCurrencyProducts) {
    if (pack.ProductId == productId) return &pack;
  }
  // The pointers handed out lead into this preset, so they last only as long as it does.
  return nullptr;
}

const IAPProductModel* IAPProductPreset::TryGetProductModel(std::string_view definitionID) const {
  if (RemoveAdsProduct.ProductId == definitionID) return &RemoveAdsProduct;
  if (StarterPackProduct.ProductId == definitionID) return &StarterPackProduct;
  return GetCurrencyPackProduct(definitionID);
}

}  // namespace Brinehold
