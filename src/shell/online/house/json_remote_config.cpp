/*
 * Fetches configuration values over HTTP and keeps them in a file between launches. Fetch first
 * loads the stored values, then either answers from them or sends a request, whose reply Receive
 * turns into a waiting document. That document counts only after Activate, which also stores it.
 * Lookups try the active values first and then the defaults.
 */
#include "shell/online/house/json_remote_config.h"

#include <nlohmann/json.hpp>

#include "shell/online/house/house_record.h"

namespace Brinehold {
namespace {

using Engine::FetchResult;

constexpr char Path[] = "Online/remote_config.json";
constexpr float TimeoutSeconds = 10;
constexpr int TooManyRequests = 429;
constexpr std::chrono::hours ThrottlingTime{1};
constexpr FetchResult Failure{FetchResult::Outcome::Faulted, FetchResult::Status::Error};

Engine::UtcTime Now() { return Engine::CurrentDevice().Clock.UtcNow(); }

int64_t SecondsOf(Engine::UtcTime time) {
  return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

Engine::Pending<FetchResult> JsonRemoteConfig::Fetch(std::chrono::seconds cacheExpiry) {
  Engine::Device& device = Engine::CurrentDevice();
  const std::string& address = device.Servers.RemoteConfig;
  _active = HouseRecord::Load<Document>(Path);
  // Values stored from another address are dropped, and with them their time, which leads to a new
  // request.
  if (_active.Address != address) _active = {};

  const int64_t now = SecondsOf(Now());
  // With a fetch at 1000 and an expiry of 3600, the values are fresh from 1000 to 4599. A time in
  // the future, as after the clock was set back, is not fresh, and with an expiry of 0 nothing is.
  const bool isFresh = _active.FetchedAt <= now && _active.FetchedAt > now - cacheExpiry.count();
  if (address.empty() || isFresh) {
    const FetchResult known{.Time =
                                isFresh ? Engine::UtcTime{std::chrono::seconds{_active.FetchedAt}} : Now()};
    return _troubles.Answer<FetchResult>(HouseStep::RemoteConfig, Failure, [known] { return known; });
  }

  const std::shared_ptr<Engine::IPending<Engine::HttpResponse>> request =
      device.Http.Get({.Url = address, .TimeoutSeconds = TimeoutSeconds});
  return _troubles.Answer<FetchResult>(HouseStep::RemoteConfig, Failure, [this, request] {
    const std::optional<Engine::HttpResponse> response = request->Poll();
    // No value means that the request is still running and will be polled again.
    return response ? std::optional{Receive(*response)} : std::nullopt;
  });
}

FetchResult JsonRemoteConfig::Receive(const Engine::HttpResponse& response) {
  if (response.Status == TooManyRequests) {
    return {FetchResult::Outcome::Faulted, FetchResult::Status::Throttled, Now() + ThrottlingTime};
  }
  if (!response.Succeeded()) return Failure;
  const auto json = nlohmann::json::parse(response.Body, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return Failure;

  _fetched = Document{Engine::CurrentDevice().Servers.RemoteConfig, SecondsOf(Now()), {}};
  for (const auto& [key, value] : json.items()) {
    // Strings are stored without quotes, while true becomes "true" and 5 becomes "5". Nulls,
    // arrays and nested objects are left out, so such keys fall back to their defaults.
    if (value.is_string()) _fetched->Values[key] = value.get<std::string>();
    if (value.is_boolean() || value.is_number()) _fetched->Values[key] = value.dump();
  }
  return {.Time = Now()};
}

void JsonRemoteConfig::Activate() {
  if (!_fetched) return;
  // Emptying _fetched makes a second call do nothing. The values apply even if the file cannot be
  // written.
  _active = *std::exchange(_fetched, std::nullopt);
  HouseRecord::Store(Path, _active);
}

std::string JsonRemoteConfig::GetText(const std::string& key) const {
  if (_active.Values.contains(key)) return _active.Values.at(key);
  return _defaults.contains(key) ? _defaults.at(key) : "";
}

bool JsonRemoteConfig::GetBool(const std::string& key) const {
  const std::string text = GetText(key);
  // Any other text is false, including "True" and the empty text of an unknown key.
  return text == "true" || text == "1";
}

}  // namespace Brinehold
