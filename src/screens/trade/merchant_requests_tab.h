#pragma once

#include "screens/trade/merchant_request_sellable_item_tile.h"
#include "screens/trade/merchant_tab.h"
#include "shell/kit/tile_list.h"

namespace Brinehold {

class Countdown;

// What the merchant wants to buy, and for how much longer.
class MerchantRequestsTab final : public Engine::Component, public IMerchantTab {
 public:
  void Build(Kit& ui);
  void RefreshTab(bool isActive, const Ref<IMerchantStand>& stand) override;

 private:
  void OnRequestCompleted(const std::string& itemId);
  std::string GetTimeToRefreshText() const;

  Ref<Countdown> _refreshTimer;
  TileList<MerchantRequestSellableItemTile> _merchantRequestItemTiles;
  Ref<IMerchantStand> _merchantStand;
};

}  // namespace Brinehold
