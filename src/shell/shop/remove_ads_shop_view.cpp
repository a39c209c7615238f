/*
 * Fills the shop's offer of the ad removal, and builds the row of benefits that the popup shows
 * too. RefreshView either hides the view or points it at its product before the base class
 * refreshes the rest. A completed purchase hides the view and then closes the whole shop.
 */
#include "shell/shop/remove_ads_shop_view.h"

#include "engine/tween/tweens.h"
#include "shell/online/ads_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/shop/iap_manager.h"

namespace Brinehold {
namespace {

constexpr float PictureSize = 420;

struct Benefit {
  const char* Picture;
  const char* Name;
};

constexpr Benefit Benefits[] = {{"shop/cannonballs", "Shots"},
                                {"currency/energy", "Energy"},
                                {"icons/scroll", "Quests"},
                                {"icons/chest", "Finds"}};
constexpr float BenefitSize = 140;

}  // namespace

void BuildAdFreeBenefits(Kit& ui) {
  const auto build = [&](const Benefit& benefit) {
    ui.ItemPicture(BenefitSize)->Show(Sprite{benefit.Picture}, Rarity::Rare);
    ui.Label(Style::Hint, benefit.Name);
  };
  ui.Row([&] {
      for (const Benefit& benefit : Benefits) ui.Column([&] { build(benefit); });
    })
      .Gap(Theme::Gap)
      .Justify(Ui::Align::Center);
}

void RemoveAdsShopView::Build(Kit& ui) {
  ui.CardColumn([&] {
      _titleText = ui.Label(Style::Display).AlignSelf(Ui::Align::Center);
      BuildPicture(ui, PictureSize);
      _descriptionText = ui.Label(Style::Message);
      BuildAdFreeBenefits(ui);
      BuildBuyButton(ui);
    }).Gap(Theme::Gap);
}

void RemoveAdsShopView::RefreshView() {
  // This only hides the view and leaves its texts as they were. SpecialOffersShopTab reads
  // IsActive right after this call to decide whether its notice takes the place of the offer.
  if (AreAdsRemoved()) return SetActive(false);
  ProductModel = &IAPManager::ProductPreset().RemoveAdsProduct;
  _titleText->SetText(ProductModel->ProductName);
  _descriptionText->SetText(ProductModel->ProductDescription);
  BaseShopItemView::RefreshView();
}

void RemoveAdsShopView::OnPurchaseCompleted() {
  BaseShopItemView::OnPurchaseCompleted();
  SetActive(false);
  // The shop is closed by its type, as the view keeps no reference to the window. The delay
  // ignores the time scale, so a paused game does not hold it up.
  Engine::Tweens::DelayedCall(*this, ClosingDelay, [] {
    PopupManager::TryClosePopup(PopupType::Shop);
  }).IgnoreTimeScale();
}

}  // namespace Brinehold
