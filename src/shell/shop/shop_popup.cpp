#include "shell/shop/shop_popup.h"

#include "shell/kit/kit.h"
#include "shell/shop/base_shop_item_view.h"
#include "shell/shop/shop_tabs.h"
#include "shell/shop/spinner.h"

namespace Brinehold {
namespace {

// The same for both pages, so that the tabs stay under the finger.
constexpr float PageHeight = 1232;

}  // namespace

void ShopPopup::Build(Kit& ui) {
  BuildWindow(ui, "Shop", [&] {
    _tabMenu = ui.Tabs([&] {
      ui.Tab("Gems").OnClick(*this, &ShopPopup::Packs);
      ui.Tab("Offers").OnClick(*this, &ShopPopup::SpecialOffers);
    });
    ui.Scroll([&] {
      _packsTab = ui.View<PacksShopTab>().MinHeight(PageHeight).GetObject().Get<IShopTab>();
      _specialOffersTab = ui.View<SpecialOffersShopTab>().MinHeight(PageHeight).GetObject().Get<IShopTab>();
    });
  });
  _purchaseOverlay = ui.Stack([&] { ui.View<Spinner>(); }).Name("PurchaseOverlay").Background(Theme::Dim);

  for (const auto& offer : GetObject().GetAllInChildren<BaseShopItemView>(Engine::Inactive::Include)) {
    offer->OnPurchaseStateChanged.Subscribe(*this, &ShopPopup::OnPurchaseStateChanged);
  }
}

void ShopPopup::ShowPopup() {
  _purchaseOverlay->SetActive(false);
  _tabMenu->SelectTab(static_cast<int>(ShopTab::Packs));
  Packs();
}

void ShopPopup::ShowTab(ShopTab tab) {
  _packsTab->RefreshTab(tab == ShopTab::Packs);
  _specialOffersTab->RefreshTab(tab == ShopTab::SpecialOffers);
}

void ShopPopup::OnPurchaseStateChanged(bool isPurchasing) {
  SetWindowInteractivityState(isPurchasing);
  _purchaseOverlay->SetActive(isPurchasing);
}

}  // namespace Brinehold
