/*
 * Turns taps into an event for the owner and keeps the enabled state in step with advert
 * availability and ad removal. Changes in the owner's condition are not watched, so the owner has
 * to ask for a refresh.
 */
#include "shell/online/ad_button.h"

#include "shell/kit/kit.h"
#include "shell/online/ads_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/monetization_service.h"

namespace Brinehold {
namespace {

constexpr float BadgeSize = 72;
constexpr Engine::Vec2 BadgeOffset{20, 24};

}  // namespace

void AdButton::Build(Kit& ui) {
  button = ui.Button(Sprite{"icons/video"}, _caption, Tone::Sea, _size).OnClick(*this, [this] {
    _clicked.Raise();
  });
  _noAdsUI = ui.Icon(Sprite{"shop/no_ads"}, BadgeSize)
                 .Name("NoAdsUI")
                 .Anchor(Ui::Anchor::TopRight, BadgeOffset)
                 .Untouchable()
                 .Hidden();
}

void AdButton::Start() {
  AdsManager::OnRewardedAdAvailabilityChanged.Subscribe(*this, &AdButton::RefreshButtonState);
  GameServicesManager::Instance().GetMonetizationService().OnAdsRemoved.Subscribe(*this, [this] {
    SetupNoAdsUI();
    RefreshButtonState();
  });
  SetupNoAdsUI();
  RefreshButtonState();
}

void AdButton::SetupNoAdsUI() { _noAdsUI->SetActive(AreAdsRemoved()); }

void AdButton::RefreshButtonState() {
  // Without a condition the first half holds. Once ads are removed, no advert has to be ready.
  SetButtonState((!_validate || _validate()) && (IsRewardedAdReady() || AreAdsRemoved()));
}

bool AdButton::IsRewardedAdReady() {
  // The existence check comes first, so a missing manager simply means that no advert is ready.
  return AdsManager::InstanceExists() && AdsManager::Instance().IsRewardedAdReady();
}

}  // namespace Brinehold
