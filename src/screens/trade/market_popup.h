#pragma once

#include "screens/trade/base_shop_popup.h"
#include "screens/trade/sellable_sellable_item_tile.h"

namespace Brinehold {

// The hub's market, which buys the common goods in the hold.
class MarketPopup final : public BaseShopPopup<SellableSellableItemTile> {
 public:
  static constexpr PopupType Type = PopupType::Market;

  MarketPopup() : BaseShopPopup(Type) {}
  void Build(Kit& ui);
  void ShowMarketPopup() { ShowPopup(); }

 private:
  void InitShopContent(const Cargo& cargo) override;
  void OnItemSold();
  void RefreshEmptyState(const Cargo& cargo);
};

}  // namespace Brinehold
