/*
 * Polls a ping once a frame until it answers or the time limit passes, then stores the outcome.
 */
#include "state/services/internet_connection.h"

#include <utility>

#include "engine/scene/time.h"
#include "platform/device.h"

namespace Brinehold {

using namespace Engine;

namespace {

constexpr double EchoLimitSeconds = 3;

}  // namespace

void InternetConnection::CheckInternetConnection() {
  if (!_checkingInProgress) StartRoutine(Check());
}

Routine InternetConnection::Check() {
  _checkingInProgress = true;
  IReachability& network = CurrentDevice().Reachability;
  std::optional<bool> answered;
  if (network.HasNetwork()) {
    const Pending<bool> echo = network.Ping();
    // Unscaled time keeps the limit independent of the game's time scale.
    const double deadline = Time::UnscaledNow() + EchoLimitSeconds;
    for (answered = echo->Poll(); !answered.has_value() && Time::UnscaledNow() < deadline;
         answered = echo->Poll()) {
      co_await NextFrame{};
    }
  }
  // Cleared before the event, so a handler can start another check.
  _checkingInProgress = false;

  // No network, no answer in time and a negative answer all count as offline.
  const bool online = answered.value_or(false);
  if (std::exchange(_lastInternetStatus, online) != online) OnInternetConnectionStatusChanged.Raise(online);
}

}  // namespace Brinehold
