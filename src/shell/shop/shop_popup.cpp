#include "shell/shop/shop_popup.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/shop/base_shop_item_view.h"
#include "shell/shop/shop_tabs.h"
#include "shell/shop/spinner.h"

namespace Brinehold {
namespace {

// The same for both pages, so that the tabs stay under the finger.
constexpr float PageHeight = 1232;
// Of real time, after which a store that has not answered may be left to finish on its own.
constexpr float PatienceSeconds = 10;
constexpr float NoticeWidth = 760;
constexpr float LeaveButtonWidth = 340;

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
  _purchaseOverlay =
      ui.Stack([&] {
          ui.Column([&] {
              ui.View<Spinner>();
              _leaveWhileWaiting =
                  ui.DarkPanel([&] {
                      ui.Label(Style::Hud, "What you buy is yours even if you close the shop.");
                      ui.Button("Close", Tone::Wood)
                          .Name("LeaveButton")
                          .MinWidth(LeaveButtonWidth)
                          .AlignSelf(Ui::Align::Center)
                          .OnClick(*this, [this] { Close(); });
                    })
                      .Width(NoticeWidth)
                      .Hidden();
            })
              .Gap(Theme::Gap)
              .Align(Ui::Align::Center)
              .AlignSelf(Ui::Align::Center);
        })
          .Name("PurchaseOverlay")
          .Background(Theme::Dim);
  // It keeps touches from the offers behind it, also once the window is unlocked.
  _purchaseOverlay->Get<Ui::Rect>()->SetHitArea(true);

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
  _leaveWhileWaiting->SetActive(false);
  _patience.Kill();
  if (isPurchasing) {
    _patience =
        Engine::Tweens::DelayedCall(*this, PatienceSeconds, [this] { OfferToLeave(); }).IgnoreTimeScale();
  }
}

// A store may take days to settle a payment, and the manager grants it whenever it comes.
void ShopPopup::OfferToLeave() {
  _leaveWhileWaiting->SetActive(true);
  SetWindowInteractivityState(false);
}

}  // namespace Brinehold
