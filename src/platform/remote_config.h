#pragma once

#include <map>
#include <string>

#include "platform/clock.h"
#include "platform/network.h"

namespace Engine {

using RemoteValues = std::map<std::string, std::string>;

struct FetchResult {
  enum class Outcome { Completed, Canceled, Faulted };
  enum class Status { Success, Pending, Throttled, Error, Invalid };

  Outcome Ending = Outcome::Completed;
  Status LastStatus = Status::Success;
  UtcTime Time{};  // Of a successful fetch, or at which a throttling ends.
};

// Settings that can be changed after the game has shipped.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual void SetDefaults(RemoteValues defaults) = 0;
  // Values fetched less than `cacheExpiry` ago will do.
  virtual Pending<FetchResult> Fetch(std::chrono::seconds cacheExpiry) = 0;
  // Puts the fetched values to use, in this launch and the next.
  virtual void Activate() = 0;
  // The active value, else the default, else empty.
  virtual std::string GetText(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace Engine
