/*
 * Chooses which location readings become fixes. Takes first asks IsOutshone, which remembers the
 * sharpest accuracy of late, then lets Pace count walking steps, and at last weighs the distance
 * from the last taken reading. All three build on state from earlier calls, so readings must come
 * in order of time.
 */
#include "hosts/simulated/fix_filter.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

struct Offset {
  double East, North;  // Metres.
};

// Flat-earth arithmetic, which is exact enough over the steps of a receiver.
Offset Between(const FixFilter::Reading& from, const FixFilter::Reading& to) {
  constexpr double MetersPerDegree = 111'195;
  // The remainder takes the short way round: from 179.9 to -179.9 degrees is 0.2 east, not 359.8
  // west. The cosine narrows a degree of longitude away from the equator.
  const double east = std::remainder(to.Longitude - from.Longitude, 360) *
                      std::cos(from.Latitude * std::numbers::pi / 180) * MetersPerDegree;
  return {east, (to.Latitude - from.Latitude) * MetersPerDegree};
}

}  // namespace

void FixFilter::Restart(float accuracyMeters, float updateDistanceMeters) {
  *this = {};
  _accuracyMeters = accuracyMeters;
  _updateDistanceMeters = updateDistanceMeters;
}

bool FixFilter::Takes(const Reading& reading, double seconds) {
  // Asked even for the first reading, so that its accuracy is on record for the next ones.
  const bool isOutshone = IsOutshone(reading, seconds);
  if (!_taken) {
    _taken = _lastReading = reading;
    _lastStep.Seconds = seconds;
    return true;
  }
  if (isOutshone) return false;
  Pace(reading, seconds);

  const auto [east, north] = Between(*_taken, reading);
  const double distance = std::hypot(east, north);
  // A much sharper reading tells where the player is, even without a step.
  const bool isSharper = reading.AccuracyMeters * BlurFactor <= _taken->AccuracyMeters;
  if (distance < _updateDistanceMeters && !isSharper) return false;

  // Where the circles of the two errors overlap, the player may not have moved at all.
  const bool isBeyondDoubt = distance > _taken->AccuracyMeters + reading.AccuracyMeters;
  // A positive dot product means less than 90 degrees off the last stride. An empty stride lies
  // infinitely long ago and so never counts.
  const bool isOnward =
      seconds - _stride.Seconds <= StrideSeconds && east * _stride.East + north * _stride.North > 0;
  if (isBeyondDoubt || isOnward || _walkingSteps >= WalkingSteps) {
    _stride = {east, north, seconds};
  } else if (isSharper) {
    // The sharper reading corrects the place but proves no move, so the old direction is dropped.
    _stride = {};
  } else {
    return false;
  }
  _taken = reading;
  return true;
}

void FixFilter::Pace(const Reading& reading, double seconds) {
  const auto [east, north] = Between(*_lastReading, reading);
  if (east == 0 && north == 0) return;  // The same reading again.
  const double length = std::hypot(east, north), lastLength = std::hypot(_lastStep.East, _lastStep.North);
  // With an accuracy of 10 m and 2 s since the last step, lengths from 1 m to just under 5 m are
  // steady.
  const bool isSteady = length >= LeastWalkingMetersPerSecond * (seconds - _lastStep.Seconds) &&
                        length < reading.AccuracyMeters / 2;
  const bool isStraight =
      east * _lastStep.East + north * _lastStep.North > MostWalkingTurnCosine * length * lastLength;
  // Three steady steps in line count 1, 2, 3. A sharp turn starts again at 1, since that step may
  // begin a new walk.
  _walkingSteps = !isSteady ? 0 : isStraight ? _walkingSteps + 1 : 1;
  _lastReading = reading;
  _lastStep = {east, north, seconds};
}

bool FixFilter::IsOutshone(const Reading& reading, double seconds) {
  const bool isSharpOfLate = seconds - _sharpestSeconds <= SharpSeconds;
  // With 10 m asked for and 8 m the sharpest, a reading is blurry above 20 m.
  const bool isBlurry = reading.AccuracyMeters > BlurFactor * _accuracyMeters &&
                        reading.AccuracyMeters > BlurFactor * _sharpestMeters;
  // Updated only after the verdicts above, so that a reading is not measured against itself.
  if (!isSharpOfLate || reading.AccuracyMeters <= _sharpestMeters) {
    _sharpestMeters = reading.AccuracyMeters;
    _sharpestSeconds = seconds;
  }
  return isSharpOfLate && isBlurry;
}

}  // namespace Engine
