/*
 * Sells the ad removal in a window of its own. Build lays the window out, and ShowPopup then
 * resets the choices and fills in the price. A press on the buy button swaps the choices for the
 * spinner and hands the purchase to IAPManager, whose callbacks close the popup or bring the
 * choices back.
 */
#include "shell/shop/remove_ads_popup.h"

#include "engine/text/markup.h"
#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/shop/iap_manager.h"
#include "shell/shop/product_banner.h"
#include "shell/shop/remove_ads_shop_view.h"
#include "shell/shop/spinner.h"
#include "state/services/internet_connection.h"

namespace Brinehold {
namespace {

constexpr float WindowWidth = 920;
constexpr float PictureSize = 300;
constexpr float ButtonWidth = 340;

}  // namespace

void RemoveAdsPopup::Build(Kit& ui) {
  const IAPProductModel& product = IAPManager::ProductPreset().RemoveAdsProduct;
  BuildWindow(ui, product.ProductName, [&] {
    ui.View<ProductBanner>(PictureSize)->SetPicture(product.Icon);
    ui.Label(Style::Message, product.ProductDescription);
    BuildAdFreeBenefits(ui);
    _choices =
        ui.Row([&] {
            ui.Button("Later", Tone::Wood).MinWidth(ButtonWidth).OnClick(*this, &RemoveAdsPopup::Close);
            // Has no text until ShowPopup, when RefreshPriceText asks the store for the price.
            _buyButton = ui.Button("")
                             .Name("BuyButton")
                             .MinWidth(ButtonWidth)
                             .OnClick(*this, &RemoveAdsPopup::RemoveAds);
          })
            .Gap(Theme::Gap)
            .Justify(Ui::Align::Center);
    _spinner = ui.View<Spinner>();
  }).SetMaxWidth(WindowWidth);
  InternetConnection::OnInternetConnectionStatusChanged.Subscribe(*this,
                                                                  &RemoveAdsPopup::RefreshPurchaseButtons);
}

void RemoveAdsPopup::ShowPopup() {
  InitPurchaseUI();
  RefreshPriceText();
}

void RemoveAdsPopup::InitPurchaseUI() {
  _spinner->SetActive(false);
  _choices->SetActive(true);
  RefreshPurchaseButtons();
}

void RemoveAdsPopup::RefreshPurchaseButtons() { _buyButton->SetInteractable(IAPManager::IsStoreAvailable()); }

void RemoveAdsPopup::RefreshPriceText() {
  const std::string price = IAPManager::Instance().GetProductPrice(IAPManager::RemoveAdsProductId());
  // The price is text from the store, so it is escaped lest a character in it be read as markup.
  _buyButton->SetText(Engine::Text::Escape(price));
}

void RemoveAdsPopup::RemoveAds() {
  // The spinner has to go up before Buy: were a refusal to run the failure callback at once, the
  // other order would hide the choices again after InitPurchaseUI had restored them.
  StartPurchase();
  // Both callbacks use this popup, which is therefore also passed as the buyer: once it is gone,
  // neither runs.
  IAPManager::Instance().Buy(
      IAPManager::RemoveAdsProductId(), *this, [this](const Engine::StoreProduct&) { OnPurchaseCompleted(); },
      [this] { InitPurchaseUI(); });
}

void RemoveAdsPopup::StartPurchase() {
  _choices->SetActive(false);
  _spinner->SetActive(true);
}

void RemoveAdsPopup::OnPurchaseCompleted() {
  Engine::Tweens::DelayedCall(*this, RemoveAdsShopView::ClosingDelay, [this] { Close(); }).IgnoreTimeScale();
}

}  // namespace Brinehold
