/*
 * Lists what a stand's merchant wants and counts down to the next set of requests. RefreshTab
 * keeps the stand and builds a tile for each request whose item is known. A tile that is sold
 * reports its item id here, and the tab passes it on to the stand.
 */
#include "screens/trade/merchant_requests_tab.h"

#include "screens/empty_notice.h"
#include "screens/trade/countdown.h"
#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

void MerchantRequestsTab::Build(Kit& ui) {
  ui.Column([&] {
      _merchantRequestItemTiles =
          ui.List(EmptyNotice("islands/village",
                              "Nobody here needs anything today.\nCome back on another walk."))
              .Grow();
      _refreshTimer = ui.View<Countdown>("New requests in");
    }).Gap(Theme::Gap);
}

void MerchantRequestsTab::RefreshTab(bool isActive, const Ref<IMerchantStand>& stand) {
  // Kept because both the completion handler and the countdown text go back to the stand after
  // this call has ended.
  _merchantStand = stand;
  SetActive(isActive);
  if (!isActive) return;

  _merchantRequestItemTiles.Clear();
  for (const auto& [itemId, amount] : stand->RequestItems()) {
    const ItemPreset* item = CommonGameAssets::GetItemPreset(itemId);
    // An id without a preset gets no tile, so it does not count towards showing the timer either.
    if (!item) continue;
    MerchantRequestSellableItemTile& tile = _merchantRequestItemTiles.Add();
    tile.SetupTile(*item, amount);
    // Leaves one subscription per tile even if the list hands back a tile that was used before.
    tile.OnRequestCompleted.Clear();
    tile.OnRequestCompleted.Subscribe(*this, &MerchantRequestsTab::OnRequestCompleted);
  }

  _refreshTimer->SetActive(_merchantRequestItemTiles.Count() > 0);
  if (_refreshTimer->IsActive()) _refreshTimer->Run([this] { return GetTimeToRefreshText(); });
}

void MerchantRequestsTab::OnRequestCompleted(const std::string& itemId) {
  if (_merchantStand) _merchantStand->OnRequestCompleted(itemId);
}

std::string MerchantRequestsTab::GetTimeToRefreshText() const {
  return _merchantStand
             ? TextExtensions::ToTimeFormat(_merchantStand->GetTimeToRefresh(), /*simplified=*/true)
             : "";
}

}  // namespace Brinehold
