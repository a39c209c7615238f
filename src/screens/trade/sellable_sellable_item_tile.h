#pragma once

#include "screens/trade/base_shop_sellable_item_tile.h"
#include "screens/trade/shop_item_tile.h"

namespace Brinehold {

// One kind of goods in the hold that the market will buy. It goes when the last piece is sold.
class SellableSellableItemTile final : public BaseShopSellableItemTile, public IShopItemTile {
 public:
  static inline Engine::Event<> OnItemSold;

  void Build(Kit& ui) { BuildCard(ui); }
  void SetupTile(const ItemPreset& item);
  void SetCurrentItemQuantity(int quantity) override;

 private:
  void OnSold() override;
};

}  // namespace Brinehold
