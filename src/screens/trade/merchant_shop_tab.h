/*
 * Declares a shop page that joins the header's quantity buttons to a list of offers; the stand is
 * used only during a refresh and is not kept.
 */
#pragma once

#include "screens/trade/merchant_tab.h"
#include "screens/trade/purchasable_item_tile.h"
#include "shell/kit/tile_list.h"

namespace Brinehold {

class ShopHeader;

// What the merchant sells.
class MerchantShopTab final : public Engine::Component, public IMerchantTab {
 public:
  void Build(Kit& ui);
  void RefreshTab(bool isActive, const Ref<IMerchantStand>& stand) override;

 private:
  void UpdateItemsQuantity(int quantity);
  void OnItemPurchased();
  void RefreshCargoCapacity();

  Ref<ShopHeader> _header;
  TileList<PurchasableItemTile> _shopItemTiles;
};

}  // namespace Brinehold
