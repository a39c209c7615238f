/*
 * Declares a configuration source with three layers: defaults given by the game, values in use,
 * and values fetched but not yet in use.
 */
#pragma once

#include "platform/remote_config.h"
#include "shell/online/house/troubles.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

// A flat JSON object from the address in the settings. With no address there are only the defaults.
class JsonRemoteConfig final : public Engine::IRemoteConfig {
 public:
  explicit JsonRemoteConfig(const Troubles& troubles) : _troubles(troubles) {}

  void SetDefaults(Engine::RemoteValues defaults) override { _defaults = std::move(defaults); }
  Engine::Pending<Engine::FetchResult> Fetch(std::chrono::seconds cacheExpiry) override;
  void Activate() override;
  std::string GetText(const std::string& key) const override;
  bool GetBool(const std::string& key) const override;

 private:
  struct Document {
    std::string Address;
    int64_t FetchedAt = 0;  // Seconds since 1970.
    OrderedMap<std::string, std::string> Values;

    // Names the fields for reading and writing the stored file. A changed name would no longer
    // match files from earlier launches.
    static void Members(auto& self, auto& member) {
      member("address", self.Address);
      member("fetched_at", self.FetchedAt);
      member("values", self.Values);
    }
  };

  Engine::FetchResult Receive(const Engine::HttpResponse& response);

  const Troubles& _troubles;
  Engine::RemoteValues _defaults;
  // Replaced by the stored document at each Fetch, and by the fetched one in Activate.
  Document _active;
  // Keeps a new reply apart, so that values do not change under the game before it calls Activate.
  std::optional<Document> _fetched;
};

}  // namespace Brinehold
