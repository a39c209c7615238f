/*
 * Shows one gem pack as a shop offer and celebrates its purchase. RefreshView looks the pack up by
 * its id and hands it to the base class, which adds the picture and price. Build must come first,
 * since the other methods use its parts.
 */
#include "shell/shop/gem_pack_shop_view.h"

#include "shell/effects/sparkles.h"
#include "shell/kit/kit.h"
#include "shell/shop/iap_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

constexpr char GemPicture[] = "currency/gems";
constexpr float PictureSize = 230;
constexpr int GemsInFountain = 20;

}  // namespace

void GemPackShopView::Build(Kit& ui) {
  ui.CardColumn([&] {
    _nameText = ui.Label(Style::Heading).AlignSelf(Ui::Align::Center);
    BuildPicture(ui, PictureSize);
    _descriptionText = ui.IconLabel(Sprite{GemPicture}, Style::Heading).AlignSelf(Ui::Align::Center);
    BuildBuyButton(ui);
  });
  _fountain = ui.Add<Sparkles>().Fill();
}

void GemPackShopView::RefreshView() {
  // The id must be that of a currency pack in the preset, because the result is used straight
  // away.
  const PremiumCurrencyIAPProductModel* pack = IAPManager::ProductPreset().GetCurrencyPackProduct(_productId);
  ProductModel = pack;
  _nameText->SetText(pack->ProductName);
  _descriptionText->SetText(pack->GetCurrencyAmountDescription());
  // Comes last: it reads ProductModel, and it shows the view once the texts are in place.
  BaseShopItemView::RefreshView();
}

void GemPackShopView::OnPurchaseCompleted() {
  BaseShopItemView::OnPurchaseCompleted();
  GeneralServicesManager::Sounds().PlayRewardRevealSfx();
  _fountain->Burst({.Picture = Sprite{GemPicture}, .Speed = 1300, .Spread = 50, .Gravity = 2400, .Drag = 0},
                   GemsInFountain);
}

}  // namespace Brinehold
