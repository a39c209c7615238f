/*
 * Simulates an ad mediation by playing house adverts and queueing what happens to them. Show only
 * notes the request; Update opens the advert once its delay is over, and the advert's ending comes
 * back through Close. Callers learn the outcome by draining NextEvent, which hands out events in
 * the order they occurred. One advert can be under way at a time, because IsReady refuses while
 * _showing is set.
 */
#include "shell/online/house/house_ads.h"

#include "platform/device.h"
#include "shell/online/house/house_advert.h"

namespace Brinehold {

using Engine::AdEvent;
using Engine::AdFormat;
using Engine::ServiceError;

Engine::Pending<ServiceError> HouseAds::Initialize(const std::string& /*appKey*/,
                                                   const std::vector<AdFormat>& formats) {
  return _troubles.Answer<ServiceError>(HouseStep::Ads, "The mediation did not answer.", [this, formats] {
    // The key records that a format was asked for, the value whether it is loaded. A rewarded
    // advert is loaded from here on; an interstitial needs LoadInterstitial, before each showing.
    for (const AdFormat format : formats) _isLoaded[format] = format == AdFormat::Rewarded;
    return NoProblem<std::string>();
  });
}

void HouseAds::LoadInterstitial(const std::string& /*adUnitId*/) {
  const bool canLoad = _isLoaded.contains(AdFormat::Interstitial) && !_troubles.Fails(HouseStep::Advert);
  if (canLoad) _isLoaded[AdFormat::Interstitial] = true;
  _events.push_back({AdFormat::Interstitial, canLoad ? AdEvent::Kind::Available : AdEvent::Kind::LoadFailed});
}

bool HouseAds::IsReady(AdFormat format) const {
  const bool isOnNetwork = !_tracksNetwork || Engine::CurrentDevice().Reachability.HasNetwork();
  return _hasConsent && isOnNetwork && !_showing && _isLoaded.contains(format) && _isLoaded.at(format);
}

void HouseAds::Show(AdFormat format, const std::string& placement) {
  // A refusal is also an event, so the caller gets an answer in the same way as for a real
  // showing.
  if (!IsReady(format)) return _events.push_back({format, AdEvent::Kind::ShowFailed, placement});
  _showing = Showing{format, placement, Engine::Time::UnscaledNow()};
  if (format == AdFormat::Interstitial) _isLoaded[format] = false;
}

std::optional<AdEvent> HouseAds::NextEvent() {
  if (_events.empty()) return std::nullopt;
  AdEvent event = std::move(_events.front());
  _events.pop_front();
  return event;
}

void HouseAds::Update() {
  if (_showing && !_showing->IsOpen && _troubles.IsDue(HouseStep::Advert, _showing->AskedAt)) Open();

  const bool isReady = IsReady(AdFormat::Rewarded);
  // Reports changes only. A rewarded advert makes itself unavailable while it shows, and available
  // again after Close if consent and network allow.
  if (std::exchange(_wasRewardedReady, isReady) != isReady) {
    _events.push_back({AdFormat::Rewarded, isReady ? AdEvent::Kind::Available : AdEvent::Kind::Unavailable});
  }
}

void HouseAds::Open() {
  if (_troubles.Fails(HouseStep::Advert)) {
    Report(AdEvent::Kind::ShowFailed);
    return _showing.reset();
  }
  _showing->IsOpen = true;
  const bool isRewarded = _showing->Format == AdFormat::Rewarded;
  HouseAdvert::Play(_shownCount++, isRewarded, [this](bool wasWatched) { Close(wasWatched); });
  Report(AdEvent::Kind::Opened);
  Report(AdEvent::Kind::Impression);
  // Completes the Impression event queued just above, so nothing may be queued between the two.
  _events.back().Impression = {"house", isRewarded ? "rewarded" : "interstitial", _showing->Placement};
}

void HouseAds::Close(bool wasWatched) {
  if (wasWatched && _showing->Format == AdFormat::Rewarded) Report(AdEvent::Kind::Rewarded);
  Report(AdEvent::Kind::Closed);
  // Cleared last, because Report takes the format and placement from it.
  _showing.reset();
}

void HouseAds::Report(AdEvent::Kind kind) {
  _events.push_back({_showing->Format, kind, _showing->Placement});
}

}  // namespace Brinehold
