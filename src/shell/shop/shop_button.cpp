/*
 * Puts the shop behind an icon button and checks the store anew at each press, showing a notice
 * instead if it is offline or has not started.
 */
#include "shell/shop/shop_button.h"

#include "shell/hud/top_bar.h"
#include "shell/kit/kit.h"
#include "shell/popups/info_popup.h"
#include "shell/shop/iap_manager.h"

namespace Brinehold {

void ShopButton::ShowShop() {
  if (IAPManager::IsStoreAvailable()) {
    TopBar::ShowShop();
  } else {
    InfoPopup::ShowNotice(StoreUnavailableTitle, StoreUnavailableMessage);
  }
}

void ShopButton::Build(Kit& ui) {
  ui.IconButton(Sprite{"shop/handful"}, Tone::Gold, Theme::ButtonHeight).OnClick(*this, ShowShop);
}

}  // namespace Brinehold
