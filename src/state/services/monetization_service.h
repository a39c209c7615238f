/*
 * Keeps one optional record behind GetMonetization, which loads it on demand, so the inline
 * queries need no load beforehand. They are not const for that reason: a mere question may read
 * the save.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "state/model/monetization.h"
#include "state/save/saveable_service.h"
#include "state/util/enums.h"

namespace Brinehold {

// Owns and saves the Monetization record, and answers the ads, the shop and the analytics.
class MonetizationService : public SaveableService {
 public:
  // The reference points into _monetization and must not outlive the service.
  Monetization& GetMonetization();

  bool AreAdsRemoved() { return GetMonetization().AdsRemoved(); }
  void RemoveAds();
  void SetShipAmmoLastAdWatchTime(DateTime date);

  bool IsEventSent(const std::string& eventName) { return GetMonetization().IsEventSent(eventName); }
  void OnSingleEventSent(const std::string& eventName);

  bool IsHitTargetMiniGameSkippingActive() { return GetMonetization().HitTargetMiniGameSkippingActive(); }
  bool IsPowerChargeMiniGameSkippingActive() { return GetMonetization().PowerChargeMiniGameSkippingActive(); }
  void OnHitTargetMiniGameSkippingActivated();
  void OnPowerChargeMiniGameSkippingActivated();
  bool ShouldSkipMiniGame(RandomActivityType activityType);

  std::string SaveKey() const override { return "Monetization"; }
  std::optional<std::string> Save(bool forceSave) override;
  void LoadData() override;

  Engine::Event<> OnAdsRemoved;

 protected:
  void CreateDefault() override { _monetization.emplace(); }

 private:
  // Empty until LoadData or CreateDefault fills it; Save takes empty as nothing to write.
  std::optional<Monetization> _monetization;
};

}  // namespace Brinehold
