/*
 * Declares a mediation that is driven from outside by two regular calls: Update moves a requested
 * advert along, and NextEvent collects the results. Both work on the same queue and the same
 * single showing.
 */
#pragma once

#include <deque>

#include "platform/ads.h"
#include "shell/online/house/troubles.h"

namespace Brinehold {

// A mediation whose only network is the game's own HouseAdvert. It shows nothing without consent.
class HouseAds final : public Engine::IAdMediation {
 public:
  explicit HouseAds(const Troubles& troubles) : _troubles(troubles) {}

  std::string PlatformName() const override { return "Brinehold house ads"; }
  void SetConsent(bool isGiven) override { _hasConsent = isGiven; }
  // While this is off, IsReady does not ask whether there is a network.
  void TrackNetworkState(bool isTracked) override { _tracksNetwork = isTracked; }
  Engine::Pending<Engine::ServiceError> Initialize(const std::string& appKey,
                                                   const std::vector<Engine::AdFormat>& formats) override;
  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsReady(Engine::AdFormat format) const override;
  void Show(Engine::AdFormat format, const std::string& placement) override;
  std::optional<Engine::AdEvent> NextEvent() override;

  void Update();

 private:
  struct Showing {
    Engine::AdFormat Format;
    std::string Placement;
    // Unscaled time of the request, from which the delay before opening is measured.
    double AskedAt;
    bool IsOpen = false;
  };

  void Open();
  void Close(bool wasWatched);
  void Report(Engine::AdEvent::Kind kind);

  const Troubles& _troubles;
  bool _hasConsent = false;
  bool _tracksNetwork = false;
  std::map<Engine::AdFormat, bool> _isLoaded;  // For each format that was asked for at the start.
  bool _wasRewardedReady = false;
  // Set from the accepted request until the advert has closed or failed to open, so it also covers
  // the wait before anything is visible.
  std::optional<Showing> _showing;
  std::deque<Engine::AdEvent> _events;
  int _shownCount = 0;
};

}  // namespace Brinehold
