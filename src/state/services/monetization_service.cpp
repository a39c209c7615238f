/*
 * Loads the monetization record on first use and passes changes on to it. Calls that change it end
 * in MarkAsDirty, and the two mini-game activations do so only when the record reports a change.
 * Save turns the record into JSON, LoadData fills it again.
 */
#include "state/services/monetization_service.h"

#include "state/save/monetization_dto.h"

namespace Brinehold {

Monetization& MonetizationService::GetMonetization() {
  if (!_monetization) LoadData();
  return *_monetization;
}

void MonetizationService::RemoveAds() {
  GetMonetization().OnAdsRemoved();
  MarkAsDirty();
  // Raised last, so a handler that asks AreAdsRemoved reads the updated record.
  OnAdsRemoved.Raise();
}

void MonetizationService::SetShipAmmoLastAdWatchTime(DateTime date) {
  GetMonetization().SetShipAmmoLastAdWatchTime(date);
  MarkAsDirty();
}

void MonetizationService::OnSingleEventSent(const std::string& eventName) {
  GetMonetization().OnSingleEventSent(eventName);
  MarkAsDirty();
}

void MonetizationService::OnHitTargetMiniGameSkippingActivated() {
  if (GetMonetization().OnHitTargetMiniGameSkippingActivated()) MarkAsDirty();
}

void MonetizationService::OnPowerChargeMiniGameSkippingActivated() {
  if (GetMonetization().OnPowerChargeMiniGameSkippingActivated()) MarkAsDirty();
}

bool MonetizationService::ShouldSkipMiniGame(RandomActivityType activityType) {
  switch (activityType) {
    case RandomActivityType::Survivor:
      return IsPowerChargeMiniGameSkippingActive();
    case RandomActivityType::FloatingChest:
      return IsHitTargetMiniGameSkippingActive();
    default:
      return false;
  }
}

std::optional<std::string> MonetizationService::Save(bool /*forceSave*/) {
  // Nothing was loaded, so nothing can have changed; saving does not trigger a load.
  if (!_monetization) return std::nullopt;
  return ToJson(MonetizationDTO(*_monetization, SaveVersion::Current));
}

void MonetizationService::LoadData() {
  LoadRecord<MonetizationDTO>([this](const MonetizationDTO& record) { _monetization.emplace(record); });
}

}  // namespace Brinehold
