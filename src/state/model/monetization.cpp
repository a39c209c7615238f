/*
 * Restores purchases, the last ad time and the sent events from the save, and tells callers
 * whether a purchase is new.
 */
#include "state/model/monetization.h"

#include <utility>

#include "state/save/monetization_dto.h"
#include "state/util/collections_extensions.h"

namespace Brinehold {

Monetization::Monetization(const MonetizationDTO& record)
    : _hitTargetMiniGameSkippingActive(record.hitTargetMiniGameSkippingActive),
      _powerChargeMiniGameSkippingActive(record.powerChargeMiniGameSkippingActive),
      _shipAmmoLastAdWatchTime(record.shipAmmoLastAdWatchTime),
      _adsRemoved(record.adsRemoved),
      _singleEventSent(record.singleEventSent) {}

bool Monetization::OnHitTargetMiniGameSkippingActivated() {
  // Sets the flag and returns the opposite of its old value: true on the first call, false
  // afterwards or when the save already had it.
  return !std::exchange(_hitTargetMiniGameSkippingActive, true);
}

bool Monetization::OnPowerChargeMiniGameSkippingActivated() {
  return !std::exchange(_powerChargeMiniGameSkippingActive, true);
}

bool Monetization::IsEventSent(const std::string& eventName) const {
  return CollectionsExtensions::Contains(_singleEventSent, eventName);
}

void Monetization::OnSingleEventSent(const std::string& eventName) {
  // Keeps each name in the list once, however often it is reported.
  if (!IsEventSent(eventName)) _singleEventSent.push_back(eventName);
}

}  // namespace Brinehold
