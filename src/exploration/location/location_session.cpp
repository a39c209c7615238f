/*
 * Runs the location service from Open to Close and hands out each fix at most once.
 */
#include "exploration/location/location_session.h"

#include <utility>

#include "platform/device.h"
#include "state/util/constants.h"

namespace Brinehold {

using Engine::LocationStatus;

Engine::Routine LocationSession::Open(float accuracyMeters, float updateDistanceMeters) {
  Engine::ILocation& service = Engine::CurrentDevice().Location;
  // Kept before the first wait, so that the destructor can stop the service even if Open never
  // finishes.
  _service = &service;
  service.Start(accuracyMeters, updateDistanceMeters);
  for (int waits = 0; waits < MaxWaitSeconds && service.Status() == LocationStatus::Initializing; ++waits) {
    co_await Constants::OneSecondInterval;
  }

  if (service.Status() == LocationStatus::Running) {
    _outcome = Outcome::Running;
  } else {
    // The status is read before Close stops the service: still initializing after 20 waits is
    // TimedOut, another state is Failed.
    _outcome = service.Status() == LocationStatus::Initializing ? Outcome::TimedOut : Outcome::Failed;
    Close();
  }
}

void LocationSession::Close() {
  if (_service) std::exchange(_service, nullptr)->Stop();
}

std::optional<Coordinate> LocationSession::TakeNewFix() {
  if (!_service || _service->Status() != LocationStatus::Running) return std::nullopt;
  const Engine::LocationFix fix = _service->LastFix();
  // The time of the last fix survives Close, so reopening does not hand out the same one again.
  if (fix.Timestamp <= _lastGpsUpdateTime) return std::nullopt;
  _lastGpsUpdateTime = fix.Timestamp;
  return Coordinate{fix.Latitude, fix.Longitude};
}

}  // namespace Brinehold
