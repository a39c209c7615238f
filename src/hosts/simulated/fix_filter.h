#pragma once

#include <limits>
#include <optional>

namespace Engine {

// Decides which of a receiver's readings are worth a new fix, as a device's location service does for the
// accuracy and the update distance that it was started with.
//
// A receiver that stands still wanders by about its error, so a step that the errors of the two readings
// span is no step, unless the readings plainly walk: several in a row a little way on, each in much the
// direction of the one before. Once the player is on the way, each step onward of the update distance is
// followed. A reading far blurrier than those of the last seconds waits for the next; when blurry ones are
// all there is, they are taken.
class FixFilter {
 public:
  struct Reading {
    float Latitude = 0, Longitude = 0;  // Degrees.
    float AccuracyMeters = 0;
  };

  // Worse than this many times the accuracy asked for, and than the sharpest of late, a reading is blurry.
  static constexpr float BlurFactor = 2;
  // How long a sharp reading keeps blurry ones out.
  static constexpr double SharpSeconds = 10;
  // How long after a step a player counts as still on the way.
  static constexpr double StrideSeconds = 5;
  // Readings that step on this many times in a row, at least this fast and by less than half their error,
  // each turning by less than the angle, walk.
  static constexpr int WalkingSteps = 3;
  static constexpr double LeastWalkingMetersPerSecond = 0.5;
  static constexpr double MostWalkingTurnCosine = 0.7;  // 45 degrees.

  // Forgets all readings: the next one is taken, whatever its accuracy.
  void Restart(float accuracyMeters, float updateDistanceMeters);
  // Whether the reading, made at that steady time, becomes the next fix.
  bool Takes(const Reading& reading, double seconds);

 private:
  struct Step {
    double East = 0, North = 0;  // Metres.
    double Seconds = -std::numeric_limits<double>::infinity();
  };

  bool IsOutshone(const Reading& reading, double seconds);
  // Counts the readings that walk, up to this one.
  void Pace(const Reading& reading, double seconds);

  float _accuracyMeters = 0;
  float _updateDistanceMeters = 0;
  std::optional<Reading> _taken;
  Step _stride;  // The last step that was taken as a move.
  float _sharpestMeters = 0;
  double _sharpestSeconds = -std::numeric_limits<double>::infinity();
  std::optional<Reading> _lastReading;
  Step _lastStep;  // From the reading before to the last, whenever it was made.
  int _walkingSteps = 0;
};

}  // namespace Engine
