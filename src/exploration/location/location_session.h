#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "platform/location.h"
#include "state/model/coordinate.h"

namespace Brinehold {

// One use of the device's location service, which stays on no longer than this lives.
class LocationSession {
 public:
  enum class Outcome { Running, TimedOut, Failed };

  static constexpr int MaxWaitSeconds = 20;

  LocationSession() = default;
  LocationSession(const LocationSession&) = delete;
  LocationSession& operator=(const LocationSession&) = delete;
  ~LocationSession() { Close(); }

  // Switches the service on and waits until it runs. If it does not, it is switched off again.
  Engine::Routine Open(float accuracyMeters = Engine::ILocation::DefaultAccuracyMeters,
                       float updateDistanceMeters = Engine::ILocation::DefaultUpdateDistanceMeters);
  // How Open has ended.
  Outcome GetOutcome() const { return _outcome; }
  void Close();

  // Where the device is, if the service runs and has a fix that is newer than the last one taken.
  std::optional<Coordinate> TakeNewFix();

 private:
  Engine::ILocation* _service = nullptr;  // While it is switched on.
  Outcome _outcome = Outcome::Failed;
  double _lastGpsUpdateTime = 0;
};

}  // namespace Brinehold
