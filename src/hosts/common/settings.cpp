/*
 * Reads the user's JSON settings by matching each key against a table of the text fields it may
 * fill. An unknown key or a value that is not text throws, so a misspelt key cannot quietly leave
 * a default in place.
 */
#include "hosts/common/settings.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "hosts/common/host_error.h"

namespace Brinehold {

Settings Settings::Parse(std::string_view json, std::string_view fileName) {
  // Without exceptions a syntax error yields a discarded value, which is no object either, so the
  // next check catches both.
  const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw HostError(fmt::format("{} is not a JSON object", fileName));

  Settings settings;
  // The pointers lead into `settings`, so writing through them fills the object that is returned.
  const std::map<std::string, std::string*> fields = {
      {"poi_url", &settings.Servers.PointsOfInterest},
      {"tile_url", &settings.Servers.Tiles},
      {"remote_config_url", &settings.Servers.RemoteConfig},
      {"ad_app_key", &settings.Servers.AdIds.AppKey},
      {"interstitial_ad_unit_id", &settings.Servers.AdIds.InterstitialAdUnitId},
      {"rewarded_ad_unit_id", &settings.Servers.AdIds.RewardedAdUnitId},
      {"connectivity_address", &settings.ConnectivityAddress},
  };
  for (const auto& [key, value] : document.items()) {
    const auto field = fields.find(key);
    if (field == fields.end()) throw HostError(fmt::format("{}: there is no setting \"{}\"", fileName, key));
    if (!value.is_string()) throw HostError(fmt::format("{}: \"{}\" must be a text", fileName, key));
    *field->second = value.get<std::string>();
  }
  return settings;
}

}  // namespace Brinehold
