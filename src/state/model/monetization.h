#pragma once

#include <string>
#include <vector>

#include "state/util/date_time.h"

namespace Brinehold {

struct MonetizationDTO;

// What the player has bought or watched, and the analytics events that are sent only once.
class Monetization {
 public:
  Monetization() = default;
  explicit Monetization(const MonetizationDTO& record);

  bool HitTargetMiniGameSkippingActive() const { return _hitTargetMiniGameSkippingActive; }
  bool PowerChargeMiniGameSkippingActive() const { return _powerChargeMiniGameSkippingActive; }
  // UTC; the minimum date until an ad has reloaded the ammunition.
  DateTime ShipAmmoLastAdWatchTime() const { return _shipAmmoLastAdWatchTime; }
  bool AdsRemoved() const { return _adsRemoved; }
  const std::vector<std::string>& SingleEventSent() const { return _singleEventSent; }

  // Each is true when the player did not own it before.
  bool OnHitTargetMiniGameSkippingActivated();
  bool OnPowerChargeMiniGameSkippingActivated();

  void SetShipAmmoLastAdWatchTime(DateTime date) { _shipAmmoLastAdWatchTime = date; }
  void OnAdsRemoved() { _adsRemoved = true; }
  bool IsEventSent(const std::string& eventName) const;
  void OnSingleEventSent(const std::string& eventName);

 private:
  bool _hitTargetMiniGameSkippingActive = false;
  bool _powerChargeMiniGameSkippingActive = false;
  DateTime _shipAmmoLastAdWatchTime;
  bool _adsRemoved = false;
  std::vector<std::string> _singleEventSent;
};

}  // namespace Brinehold
