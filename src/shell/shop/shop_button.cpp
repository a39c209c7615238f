#include "shell/shop/shop_button.h"

#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/shop/iap_manager.h"
#include "shell/shop/shop_popup.h"

namespace Brinehold {

void ShopButton::ShowShop() {
  if (IAPManager::IsStoreAvailable()) {
    PopupManager::Show<ShopPopup>([](ShopPopup& popup) { popup.ShowPopup(); });
  } else {
    InfoPopup::ShowNotice(StoreUnavailableTitle, StoreUnavailableMessage);
  }
}

void ShopButton::Build(Kit& ui) {
  ui.IconButton(Sprite{"shop/handful"}, Tone::Gold, Theme::ButtonHeight).OnClick(*this, ShowShop);
}

}  // namespace Brinehold
