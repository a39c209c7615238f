/*
 * Copies the player's monetization state into a plain record and names the JSON key of each field.
 * RecordJson runs that one list for both directions, so a key and its field cannot drift apart
 * between saving and loading. A key that is missing on reading leaves the field at its default.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "state/model/monetization.h"
#include "state/util/date_time.h"

namespace Brinehold {

// The record of the save file "Monetization".
struct MonetizationDTO {
  bool hitTargetMiniGameSkippingActive = false;
  bool powerChargeMiniGameSkippingActive = false;
  // Stays empty when the key is missing on reading, which IsOutdated counts as another version.
  std::string saveVersion;
  DateTime shipAmmoLastAdWatchTime;
  bool adsRemoved = false;
  std::vector<std::string> singleEventSent;

  MonetizationDTO() = default;
  MonetizationDTO(const Monetization& monetization, std::string saveVersion)
      : hitTargetMiniGameSkippingActive(monetization.HitTargetMiniGameSkippingActive()),
        powerChargeMiniGameSkippingActive(monetization.PowerChargeMiniGameSkippingActive()),
        saveVersion(std::move(saveVersion)),
        shipAmmoLastAdWatchTime(monetization.ShipAmmoLastAdWatchTime()),
        adsRemoved(monetization.AdsRemoved()),
        singleEventSent(monetization.SingleEventSent()) {}

  static void Members(auto& self, auto& member) {
    member("hit_target_mini_game_skipping_active", self.hitTargetMiniGameSkippingActive);
    member("power_charge_mini_game_skipping_active", self.powerChargeMiniGameSkippingActive);
    member("save_version", self.saveVersion);
    member("ship_ammo_last_ad_watch_time", self.shipAmmoLastAdWatchTime);
    member("ads_removed", self.adsRemoved);
    member("single_event_sent", self.singleEventSent);
  }
};

}  // namespace Brinehold
