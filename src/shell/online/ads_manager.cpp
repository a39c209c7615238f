/*
 * Brings up advert mediation once remote configuration and consent allow it, shows adverts, and
 * turns the mediation's events into rewards, sound changes and availability signals. Start-up runs
 * from the configuration event through consent to initialisation, and a later change of consent
 * joins the same path at FollowConsent. Showing an advert sets a flag that blocks further ones
 * until an event read in Update clears it.
 */
#include "shell/online/ads_manager.h"

#include "platform/device.h"
#include "shell/online/events_manager.h"
#include "shell/online/online_services.h"
#include "shell/online/remote_config_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/monetization_service.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {

using Engine::AdEvent;
using Engine::AdFormat;
using Engine::Completion;
using Engine::Routine;
using Engine::ServiceError;
namespace Console = Engine::Console;

namespace {

bool HasConsent() { return Online().AdConsent().Status() == Engine::ConsentStatus::Given; }

}  // namespace

bool AreAdsRemoved() { return GameServicesManager::Instance().GetMonetizationService().AreAdsRemoved(); }

void AdsManager::Awake() {
  LastingSingleton::Awake();
  RemoteConfigManager::OnRemoteConfigInited.Subscribe(*this, &AdsManager::InitializeAds);
}

void AdsManager::InitializeAds() {
  // One start is enough, so a repeat of the event must not run the start-up again.
  RemoteConfigManager::OnRemoteConfigInited.Unsubscribe(*this);
  StartRoutine(StartUp());
}

Routine AdsManager::StartUp() {
  co_await Engine::NextFrame{};
  // The form is gathered only if adverts may not be requested yet. A failure is just logged, and
  // the next step checks again for itself.
  if (!Online().AdConsent().CanRequestAds()) co_await InitializeAdharborConsent();
  co_await FollowConsent();
}

Routine AdsManager::InitializeAdharborConsent() {
  const ServiceError error = co_await Completion{Online().AdConsent().GatherConsent()};
  if (error) {
    Console::Error("Failed to gather consent with error: {0}", *error);
  } else {
    Console::Info("Consent to adverts: {0}", HasConsent() ? "given" : "refused");
  }
}

Routine AdsManager::AskAgain() {
  const ServiceError error = co_await Completion{Online().AdConsent().ShowPrivacyOptions()};
  if (error) Console::Error("Failed to show consent privacy form with error: {0}", *error);
  co_await FollowConsent();
}

Routine AdsManager::FollowConsent() {
  // Mediation and analytics get the answer before initialisation, and again after each change. A
  // refusal is passed on as false; what holds initialisation back is CanRequestAds, not the answer
  // itself.
  Online().AdMediation().SetConsent(HasConsent());
  Online().Analytics().SetTrackingAllowed(HasConsent());
  if (Online().AdConsent().CanRequestAds() && RemoteConfigManager::IsRemoteConfigReady()) {
    co_await InitializeAdharbor();
  }
}

Routine AdsManager::InitializeAdharbor() {
  // The exchange marks the work as begun and tells whether it already was, so a second call during
  // the wait below leaves at once.
  if (_isInitialized || std::exchange(_isInitializing, true)) co_return;
  Engine::IAdMediation& mediation = Online().AdMediation();
  mediation.TrackNetworkState(true);
  const std::vector formats{AdFormat::Rewarded, AdFormat::Interstitial};
  const ServiceError error =
      co_await Completion{mediation.Initialize(Engine::CurrentDevice().Servers.AdIds.AppKey, formats)};
  // Cleared on failure too, so that a later pass through FollowConsent can try again.
  _isInitializing = false;
  if (error) {
    Console::Warning("Initialization error: {0}", *error);
  } else {
    OnInitializationCompleted();
  }
}

void AdsManager::OnInitializationCompleted() {
  // Loading an interstitial does not look at _isInitialized, so it can come before the flag that
  // lets Update read events.
  InitializeInterstitialAds();
  _isInitialized = true;
}

void AdsManager::InitializeInterstitialAds() {
  _interstitialAdsEnabled = RemoteConfigManager::AreInterstitialEnabled();
  LoadInterstitialAd();
}

void AdsManager::TryToShowRewardedAd(const std::string& adPlacement, Engine::Action callback) {
  if (!AreAdsRemoved()) return ShowRewardedAd(adPlacement, std::move(callback));
  // With ads removed the reward comes at once, and the signal follows it so that listeners see the
  // state after the reward.
  if (callback) callback();
  OnRewardedAdAvailabilityChanged.Raise();
}

void AdsManager::ShowRewardedAd(const std::string& adPlacement, Engine::Action onRewardedAdWatchedCallback) {
  if (_isShowingAd) return;
  // An advert closed without a reward leaves its callback behind. Dropping it here keeps a later
  // advert from paying for the earlier one.
  _onRewardedAdWatched = nullptr;
  if (IsRewardedAdReady()) {
    _onRewardedAdWatched = std::move(onRewardedAdWatchedCallback);
    _isShowingAd = true;
    Online().AdMediation().Show(AdFormat::Rewarded, adPlacement);
  }
  OnRewardedAdAvailabilityChanged.Raise();
}

void AdsManager::ShowInterstitialAd(const std::string& adPlacement) {
  if (!_interstitialAdsEnabled || _isShowingAd || AreAdsRemoved()) return;
  if (!IsInterstitialReady()) return Console::Warning("Interstitial ad is not ready");
  _isShowingAd = true;
  Online().AdMediation().Show(AdFormat::Interstitial, adPlacement);
}

void AdsManager::LoadInterstitialAd() {
  if (!_interstitialAdsEnabled) return;
  Online().AdMediation().LoadInterstitial(Engine::CurrentDevice().Servers.AdIds.InterstitialAdUnitId);
}

bool AdsManager::IsReady(AdFormat format) const {
  return _isInitialized && Online().AdMediation().IsReady(format);
}

void AdsManager::Update() {
  if (!_isInitialized) return;
  // Empties the queue in one update. The signal is raised after the event is handled, so listeners
  // read the new state.
  while (const std::optional<AdEvent> event = Online().AdMediation().NextEvent()) {
    OnAdEvent(*event);
    if (event->Format == AdFormat::Rewarded) OnRewardedAdAvailabilityChanged.Raise();
  }
}

void AdsManager::OnAdEvent(const AdEvent& event) {
  SoundsManager& sounds = GeneralServicesManager::Sounds();
  switch (event.Type) {
    case AdEvent::Kind::Available:
    case AdEvent::Kind::Unavailable:
      break;
    case AdEvent::Kind::Opened:
      sounds.Mute();
      break;
    case AdEvent::Kind::Impression:
      EventsManager::ImpressionSuccessEvent(event.Impression);
      break;
    case AdEvent::Kind::Rewarded:
      // Sound returns before the reward runs, so that effects the reward plays, such as the cannon
      // reload, are not muted.
      sounds.UnMute();
      EventsManager::SendVideoAdEvent(event.Placement);
      // The member is emptied before the call, so a second reward event for the same advert pays
      // nothing.
      if (const Engine::Action reward = std::exchange(_onRewardedAdWatched, nullptr)) reward();
      break;
    // A closed advert runs through all three cases: the next interstitial is requested, the flag
    // is cleared, then the sound returns. The callback is left alone, so a reward event that
    // arrives after the closing one still pays.
    case AdEvent::Kind::Closed:
      if (event.Format == AdFormat::Interstitial) LoadInterstitialAd();
      [[fallthrough]];
    case AdEvent::Kind::ShowFailed:
      _isShowingAd = false;
      [[fallthrough]];
    case AdEvent::Kind::LoadFailed:
      // A load can fail while another advert is on screen, and the sound must then stay muted.
      if (!_isShowingAd) sounds.UnMute();
      break;
  }
}

}  // namespace Brinehold
