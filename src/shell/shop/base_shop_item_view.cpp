/*
 * Gives shop offers their picture, price button and purchase flow. The parts must be built and
 * ProductModel set before RefreshView; a tap then hands the purchase to IAPManager, whose
 * callbacks end it.
 */
#include "shell/shop/base_shop_item_view.h"

#include "engine/text/markup.h"
#include "shell/kit/kit.h"
#include "shell/shop/iap_manager.h"
#include "shell/shop/product_banner.h"

namespace Brinehold {

void BaseShopItemView::BuildPicture(Kit& ui, float size) { _image = ui.View<ProductBanner>(size).Grow(); }

void BaseShopItemView::BuildBuyButton(Kit& ui) {
  _buyButton = ui.Button("").Name("BuyButton").OnClick(*this, &BaseShopItemView::OnBuyClicked);
}

void BaseShopItemView::RefreshView() {
  _image->SetPicture(ProductModel->Icon);
  _buyButton->SetText(Engine::Text::Escape(IAPManager::Instance().GetProductPrice(ProductModel->ProductId)));
  SetActive(true);
}

void BaseShopItemView::OnBuyClicked() {
  // Comes before Buy, which may refuse at once, so that listeners still hear true before false.
  OnPurchaseStarted();
  IAPManager::Instance().Buy(
      ProductModel->ProductId, *this, [this](const Engine::StoreProduct&) { OnPurchaseCompleted(); },
      [this] { OnPurchaseFinished(); });
}

}  // namespace Brinehold
