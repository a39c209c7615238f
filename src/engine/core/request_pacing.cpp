/*
 * Maintains the earliest time of the next request as the latest of the least gap, the failure wait
 * and the server's wait.
 */
#include "engine/core/request_pacing.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RequestPacing::Asked(double now) {
  _lastRequestTime = now;
  _hasAsked = true;
  _nextRequestTime = std::max(_nextRequestTime, now + _rules.LeastGapSeconds);
}

void RequestPacing::Succeeded() {
  _failures = 0;
  // Computed afresh instead of from the old time, so that the failure wait is dropped.
  if (_hasAsked) _nextRequestTime = std::max(_serverWaitEnd, _lastRequestTime + _rules.LeastGapSeconds);
}

void RequestPacing::Failed(double now, std::optional<double> retryAfterSeconds, bool isHopeless) {
  // With a first wait of 2 and a longest of 60, failures wait 2, 4, 8, 16, 32, then 60.
  const double doubled = _rules.FirstWaitSeconds * std::pow(2.0, std::min(_failures, 30));
  const double wait = isHopeless ? _rules.LongestWaitSeconds : std::min(doubled, _rules.LongestWaitSeconds);
  ++_failures;
  if (retryAfterSeconds && *retryAfterSeconds > 0) _serverWaitEnd = now + *retryAfterSeconds;
  _nextRequestTime = std::max({now + wait, _serverWaitEnd, _lastRequestTime + _rules.LeastGapSeconds});
}

void RequestPacing::Forgive(double now) {
  if (!_hasAsked) return;
  _nextRequestTime = std::max({now, _serverWaitEnd, _lastRequestTime + _rules.LeastGapSeconds});
}

}  // namespace Engine
