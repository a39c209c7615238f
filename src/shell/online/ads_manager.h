#pragma once

#include <string>

#include "platform/ads.h"
#include "state/util/singleton.h"

namespace Brinehold {

// The places at which a rewarded advert is offered.
namespace Ads {

inline constexpr char ExtraEnergy[] = "extra_energy";
inline constexpr char CollectActivities[] = "collect_activities";
inline constexpr char ReloadAmmo[] = "reload_ammo";
inline constexpr char RefreshQuests[] = "refresh_quests";

}  // namespace Ads

// The game's one way to adverts. It starts once the remote configuration is ready and the player consents.
class AdsManager final : public LastingSingleton<AdsManager> {
 public:
  static inline Engine::Event<> OnRewardedAdAvailabilityChanged;

  bool IsInitialized() const { return _isInitialized; }

  // What screens call. The callback runs when the advert has been watched, or at once if ads are removed;
  // wrap one that captures a component in Engine::Guarded. With no advert ready, nothing happens.
  void TryToShowRewardedAd(const std::string& adPlacement, Engine::Action callback);
  // Ignored while an advert is showing.
  void ShowRewardedAd(const std::string& adPlacement, Engine::Action onRewardedAdWatchedCallback);
  bool IsRewardedAdReady() const { return IsReady(Engine::AdFormat::Rewarded); }

  void ShowInterstitialAd(const std::string& adPlacement);
  bool IsInterstitialReady() const {
    return _interstitialAdsEnabled && IsReady(Engine::AdFormat::Interstitial);
  }
  void LoadInterstitialAd();

  // Shows the consent form again. The new answer holds at once.
  void OpenPrivacyOptions() { StartRoutine(AskAgain()); }

 private:
  void Awake() override;
  void Update() override;

  void InitializeAds();
  Engine::Routine StartUp();
  Engine::Routine InitializeAdharborConsent();
  Engine::Routine AskAgain();
  Engine::Routine FollowConsent();
  Engine::Routine InitializeAdharbor();
  void OnInitializationCompleted();
  void InitializeInterstitialAds();

  bool IsReady(Engine::AdFormat format) const;
  void OnAdEvent(const Engine::AdEvent& event);

  bool _isInitializing = false;
  bool _isInitialized = false;
  bool _interstitialAdsEnabled = false;  // As the remote configuration had it when the mediation started.
  bool _isShowingAd = false;
  Engine::Action _onRewardedAdWatched;
};

// Whether the player has bought the ad removal.
bool AreAdsRemoved();

}  // namespace Brinehold
