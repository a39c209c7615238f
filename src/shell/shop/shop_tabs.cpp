/*
 * Builds the shop's two pages, one of gem packs and one of special offers. Their views are made
 * once in Build, and RefreshTab then shows or hides a page and brings its views up to date. The
 * offers page also listens for the removal of ads, so that it changes even while it is open.
 */
#include "shell/shop/shop_tabs.h"

#include "shell/kit/kit.h"
#include "shell/shop/gem_pack_shop_view.h"
#include "shell/shop/iap_manager.h"
#include "shell/shop/product_banner.h"
#include "shell/shop/remove_ads_shop_view.h"
#include "state/services/game_services_manager.h"
#include "state/services/monetization_service.h"

namespace Brinehold {
namespace {

constexpr int PackColumns = 2;
constexpr float NoticePictureSize = 620;

}  // namespace

void PacksShopTab::Build(Kit& ui) {
  ui.Grid(PackColumns, [&] {
      for (const IAPProductModel& pack : IAPManager::ProductPreset().PremiumCurrencyProducts) {
        _gemPackShopViews.push_back(ui.View<GemPackShopView>(pack.ProductId));
      }
    }).Gap(Theme::Gap);
}

void PacksShopTab::RefreshTab(bool isActive) {
  SetActive(isActive);
  // A page being hidden needs no refresh, because its views are refreshed whenever it is shown
  // again.
  if (!isActive) return;
  for (const Ref<GemPackShopView>& view : _gemPackShopViews) view->RefreshView();
}

void SpecialOffersShopTab::Build(Kit& ui) {
  _removeAdsShopView = ui.View<RemoveAdsShopView>();
  _soldOutNotice = ui.Column([&] {
                       ui.View<ProductBanner>(NoticePictureSize).Grow()->SetPicture(Sprite{"ships/galleon"});
                       ui.Label(Style::Message, "You sail without adverts already.\nThank you, Captain!");
                     }).Gap(Theme::Gap);
  GameServicesManager::Instance().GetMonetizationService().OnAdsRemoved.Subscribe(
      *this, &SpecialOffersShopTab::RefreshOffers);
}

void SpecialOffersShopTab::RefreshTab(bool isActive) {
  SetActive(isActive);
  if (isActive) RefreshOffers();
}

void SpecialOffersShopTab::RefreshOffers() {
  // The order matters: RefreshView hides the offer if the ads are removed, and the notice is then
  // shown exactly when the offer is not active.
  _removeAdsShopView->RefreshView();
  _soldOutNotice->SetActive(!_removeAdsShopView->IsActive());
}

}  // namespace Brinehold
