#include "hosts/simulated/simulated_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Flat-earth arithmetic, which is exact enough over an update distance.
double MetersBetween(const LocationFix& a, const LocationFix& b) {
  constexpr double MetersPerDegree = 111'195;
  const double east =
      std::remainder(a.Longitude - b.Longitude, 360) * std::cos(a.Latitude * std::numbers::pi / 180);
  return std::hypot(east, a.Latitude - b.Latitude) * MetersPerDegree;
}

}  // namespace

void SimulatedClock::Advance(double seconds) {
  _steady += seconds;
  Wall += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>{seconds});
}

void SeededEntropy::Fill(std::span<uint8_t> bytes) {
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(_generator());
}

Pending<HttpResponse> SimulatedHttp::Get(const HttpRequest& request) {
  Requests.push_back(request);
  if (!Server) return Finished(HttpResponse{.Error = "No server answers"});
  return PendingFrom<HttpResponse>([this, request] { return Server(request); });
}

Pending<bool> SimulatedReachability::Ping() {
  return PendingFrom<bool>([this] { return LosesEchoes ? std::nullopt : std::optional{IsOnline}; });
}

Pending<PermissionAnswer> SimulatedLocation::RequestPermission() {
  return Finished(IsPermitted ? PermissionAnswer::Granted : PermissionAnswer::Denied);
}

void SimulatedLocation::Start(float, float updateDistanceMeters) {
  _updateDistanceMeters = updateDistanceMeters;
  _status = IsEnabledByUser() ? LocationStatus::Initializing : LocationStatus::Failed;
  Report();
}

void SimulatedLocation::MoveTo(double latitude, double longitude) {
  _place = LocationFix{static_cast<float>(latitude), static_cast<float>(longitude)};
  Report();
}

void SimulatedLocation::Report() {
  if (!_place || !IsEnabledByUser()) return;
  const bool hasMoved =
      _status == LocationStatus::Running && MetersBetween(_fix, *_place) >= _updateDistanceMeters;
  if (_status != LocationStatus::Initializing && !hasMoved) return;

  constexpr double LeastStepSeconds = 0.001;
  const double now = std::chrono::duration<double>{_clock.UtcNow().time_since_epoch()}.count();
  _fix = {_place->Latitude, _place->Longitude, std::max(now, _fix.Timestamp + LeastStepSeconds)};
  _status = LocationStatus::Running;
}

Pending<bool> RecordedNotifications::Initialize(const NotificationChannel& channel) {
  Channel = channel;
  return Finished(true);
}

int RecordedLog::Take(std::string_view text) {
  return static_cast<int>(
      std::erase_if(Entries, [&](const Entry& entry) { return entry.Line.find(text) != std::string::npos; }));
}

}  // namespace Engine
