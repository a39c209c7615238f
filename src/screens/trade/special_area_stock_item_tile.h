#pragma once

#include "screens/trade/purchasable_item_tile.h"

namespace Brinehold {

class SpecialAreaData;

// Goods that a plantation or a village has in stock. Its picture shows the stock and its button the quantity,
// and it can tell which merchants want them.
class SpecialAreaStockItemTile final : public PurchasableItemTile {
 public:
  static constexpr char BuyButtonSourceText[] = "Buy x{0}";

  void Build(Kit& ui);
  void SetupTile(SpecialAreaData& area, const CargoItemData& offer, Engine::Action onPurchase);
  void SetCurrentItemQuantity(int quantity) override;

 private:
  void TryBuyItem() override;
  float GetItemSellPriceFactor() const override;
  void RefreshQuantityText() override;
  void UpdateCurrentItemQuantity(int quantity) override;
  int GetMaxAvailableItemQuantity() const override;
  void ShowMerchantRequests();

  SpecialAreaData* _currentSpecialAreaData = nullptr;
};

}  // namespace Brinehold
