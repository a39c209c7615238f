/*
 * Keeps the default values and the readiness of the remote configuration in one world system, and
 * runs the fetch that makes it ready. InitDefaultsParameters has to come before FetchDataAsync,
 * which hands the defaults to the service and then waits for the fetch. FetchComplete activates
 * fetched values, marks the state ready and raises the event, in that order. The reading functions
 * depend on that readiness flag.
 */
#include "shell/online/remote_config_manager.h"

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/online/online_services.h"

namespace Brinehold::RemoteConfigManager {
namespace {

using Engine::FetchResult;
namespace Log = Engine::Log;

constexpr char InterstitialEnabledKey[] = "interstitial_enabled";
constexpr std::chrono::hours CacheExpiry{12};

struct LaunchState : Engine::System {
  Engine::RemoteValues Defaults;
  bool IsReady = false;
};

LaunchState& State() { return Engine::World::Get<LaunchState>(); }

std::string TextOf(Engine::UtcTime time) {
  return fmt::format("{:%F %T} UTC", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

void LogEnding(FetchResult::Outcome ending) {
  switch (ending) {
    case FetchResult::Outcome::Canceled:
      return Log::Warning("Fetch canceled.");
    case FetchResult::Outcome::Faulted:
      return Log::Warning("Fetch encountered an error");
    case FetchResult::Outcome::Completed:
      return Log::Information("Fetch completed successfully!");
  }
}

void FetchComplete(const FetchResult& result) {
  LogEnding(result.Ending);
  // How the call ended and the status of the last fetch are reported separately, and only the
  // status decides whether values are activated.
  switch (result.LastStatus) {
    case FetchResult::Status::Pending:
      Log::Information("Latest Fetch call still pending.");
      break;
    case FetchResult::Status::Throttled:
      Log::Error("Fetch throttled until {time}", TextOf(result.Time));
      break;
    case FetchResult::Status::Error:
      Log::Error("Fetch failed for unknown reason");
      break;
    case FetchResult::Status::Invalid:
      break;
    case FetchResult::Status::Success:
      Online().RemoteConfig().Activate();
      Log::Information("Remote data loaded and ready (last fetch time {time})", TextOf(result.Time));
      break;
  }
  // Ready means that the fetch is over, not that it succeeded: a throttled or failed one gets here
  // too. The flag is set before the event so that subscribers who read a value at once are not
  // sent to the defaults.
  State().IsReady = true;
  OnRemoteConfigInited.Raise();
}

}  // namespace

Engine::RemoteValues& Defaults() { return State().Defaults; }

void InitDefaultsParameters() { Defaults().emplace(InterstitialEnabledKey, "true"); }

void SetDefaultsParameters() { Online().RemoteConfig().SetDefaults(Defaults()); }

Engine::Routine FetchDataAsync() {
  SetDefaultsParameters();
  FetchComplete(co_await Engine::Completion{Online().RemoteConfig().Fetch(CacheExpiry)});
}

bool IsRemoteConfigReady() { return State().IsReady; }

// The default of "true" does not count before the fetch has ended, so interstitials stay off until
// then.
bool AreInterstitialEnabled() {
  return IsRemoteConfigReady() && Online().RemoteConfig().GetBool(InterstitialEnabledKey);
}

std::string GetRemoteConfigValueOrDefault(const std::string& key, bool useDefaults) {
  return !useDefaults && IsRemoteConfigReady() ? Online().RemoteConfig().GetText(key) : Defaults().at(key);
}

}  // namespace Brinehold::RemoteConfigManager
