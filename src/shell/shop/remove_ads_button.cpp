/*
 * Opens the ad removal popup from an icon button, whose visibility is worked out in Start and
 * again at each OnAdsRemoved event.
 */
#include "shell/shop/remove_ads_button.h"

#include "shell/online/ads_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/shop/iap_manager.h"
#include "shell/shop/remove_ads_popup.h"
#include "state/services/game_services_manager.h"
#include "state/services/monetization_service.h"

namespace Brinehold {

void RemoveAdsButton::Build(Kit& ui) {
  ui.IconButton(Sprite{"shop/no_ads"}, Tone::Wood, Theme::ButtonHeight).OnClick(*this, [] {
    PopupManager::Show<RemoveAdsPopup>([](RemoveAdsPopup& popup) { popup.ShowPopup(); });
  });
}

void RemoveAdsButton::Start() {
  GameServicesManager::Instance().GetMonetizationService().OnAdsRemoved.Subscribe(
      *this, &RemoveAdsButton::RefreshAdsButtonStatus);
  // The subscription tells only of later removals, so what already holds at the start has to be
  // read here.
  RefreshAdsButtonStatus();
}

void RemoveAdsButton::RefreshAdsButtonStatus() {
  SetActive(IAPManager::Instance().IsInitialized() && !AreAdsRemoved());
}

}  // namespace Brinehold
