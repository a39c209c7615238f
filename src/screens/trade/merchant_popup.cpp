/*
 * Shows a merchant's stand on two stacked pages, one to buy and one for requests. ShowPopup stores
 * the stand and picks the first page, the tabs switch between them through ShowTab, and Update
 * closes the popup once the stand is gone.
 */
#include "screens/trade/merchant_popup.h"

#include "screens/trade/merchant_requests_tab.h"
#include "screens/trade/merchant_shop_tab.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

// With two full pages both get this much, so that the tabs stay under the finger.
constexpr float PageHeight = 1260;

}  // namespace

void MerchantPopup::Build(Kit& ui) {
  BuildWindow(ui, "Merchant", [&] {
    _tabMenu = ui.Tabs([&] {
      ui.Tab("Shop").OnClick(*this, &MerchantPopup::Shop);
      ui.Tab("Requests").OnClick(*this, &MerchantPopup::Requests);
    });
    _pages = ui.Stack([&] {
      _shopTab = ui.View<MerchantShopTab>().Hidden();
      _requestsTab = ui.View<MerchantRequestsTab>().Hidden();
    });
  });
}

void MerchantPopup::ShowPopup(Ref<IMerchantStand> stand) {
  _currentMerchantStand = std::move(stand);
  // Without goods to sell, the popup opens on the requests.
  const bool sellsGoods = _currentMerchantStand && !_currentMerchantStand->ShopItems().empty();
  if (sellsGoods) _pages->SetHeight(PageHeight);
  ShowTab(sellsGoods ? MerchantTab::Shop : MerchantTab::Requests);
}

void MerchantPopup::Update() {
  if (!_currentMerchantStand) Close();
}

void MerchantPopup::ShowTab(MerchantTab tab) {
  if (!_currentMerchantStand) return;
  // The enum's number is used as the tab's index, so its order must match the tabs in Build.
  _tabMenu->SelectTab(static_cast<int>(tab));
  // Both pages are told on each switch, so that one shows as the other hides.
  _shopTab->RefreshTab(tab == MerchantTab::Shop, _currentMerchantStand);
  _requestsTab->RefreshTab(tab == MerchantTab::Requests, _currentMerchantStand);
}

}  // namespace Brinehold
