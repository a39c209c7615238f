/*
 * Implements device parts whose answers follow from public fields and from calls such as MoveTo
 * and Advance. Some requests are settled at once, while pings and served HTTP requests are worked
 * out when polled and so see later changes. Start and MoveTo both end in Report, the one place
 * where a location becomes a fix.
 */
#include "hosts/simulated/simulated_parts.h"

#include <algorithm>

namespace Engine {

void SimulatedClock::Advance(double seconds) {
  _steady += seconds;
  // Rounded, because cutting off would let the wall clock fall behind over many small steps:
  // 0.0166667 s adds 16667 microseconds.
  Wall += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>{seconds});
}

void SeededEntropy::Fill(std::span<uint8_t> bytes) {
  // One draw for each byte, so the sequence is the same however it is split into calls.
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(_generator());
}

Pending<HttpResponse> SimulatedHttp::Get(const HttpRequest& request) {
  Requests.push_back(request);
  if (!Server) return Finished(HttpResponse{.Error = "No server answers"});
  // The request is copied, as the caller's may be gone by the poll. The object itself is not, so
  // it must outlive the pending result.
  return PendingFrom<HttpResponse>([this, request] { return Server(request); });
}

Pending<bool> SimulatedReachability::Ping() {
  return PendingFrom<bool>([this] { return LosesEchoes ? std::nullopt : std::optional{IsOnline}; });
}

Pending<PermissionAnswer> SimulatedLocation::RequestPermission() {
  return Finished(IsPermitted ? PermissionAnswer::Granted : PermissionAnswer::Denied);
}

void SimulatedLocation::Start(float accuracyMeters, float updateDistanceMeters) {
  _accuracyMeters = accuracyMeters;
  _filter.Restart(accuracyMeters, updateDistanceMeters);
  _status = IsEnabledByUser() ? LocationStatus::Initializing : LocationStatus::Failed;
  // A place that is already known becomes a fix at once, since the restarted filter takes any
  // first reading.
  Report();
}

void SimulatedLocation::MoveTo(double latitude, double longitude, std::optional<float> accuracyMeters) {
  _place = Place{static_cast<float>(latitude), static_cast<float>(longitude), accuracyMeters};
  Report();
}

void SimulatedLocation::Report() {
  const bool isOn = _status == LocationStatus::Initializing || _status == LocationStatus::Running;
  // The place is kept even while the service is off, ready for a later Start.
  if (!_place || !isOn || !IsEnabledByUser()) return;
  const FixFilter::Reading reading{_place->Latitude, _place->Longitude,
                                   _place->AccuracyMeters.value_or(_accuracyMeters)};
  if (!_filter.Takes(reading, _clock.SteadySeconds())) return;

  constexpr double LeastStepSeconds = 0.001;
  const double now = std::chrono::duration<double>{_clock.UtcNow().time_since_epoch()}.count();
  // Keeps timestamps rising when the wall clock stands still or is set back: after 100 comes at
  // least 100.001.
  _fix = {reading.Latitude, reading.Longitude, std::max(now, _fix.Timestamp + LeastStepSeconds),
          reading.AccuracyMeters};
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
