#pragma once

#include <limits>
#include <optional>
#include <vector>

namespace Engine {

// Decides which of a receiver's readings are worth a new fix, as a device's location service does for the
// accuracy and the update distance that it was started with.
//
// A receiver that stands still wanders by about its error, so no single reading says that the player has
// moved. The readings of the last seconds do: a still player's average to a place that holds, a walker's
// move on steadily, and once their pace stands out of their scatter the player is under way and each step
// onward of the update distance is followed. Standing still, the ship goes where the readings since its
// last move average to, if that lies beyond the errors. A leap far beyond the errors is taken at once, and
// so is a step beyond them when no other reading of late can tell. A reading far blurrier than those of the
// last seconds waits for the next; when blurry ones are all there is, they are taken.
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
  // The readings that tell whether the player moves: those of the last seconds, and at most so many.
  static constexpr double RecentSeconds = 20;
  static constexpr size_t MostRecentReadings = 30;
  // A device's error is at least this many times the scatter of its readings along each axis: some give the
  // radius within which two readings in three fall, others the one within which nineteen in twenty do.
  static constexpr double ScattersPerError = 1.5;
  // The readings are under way once their pace is this many times what their scatter alone would give:
  // about one still player's readings in a thousand look so.
  static constexpr double MovingScatters = 3.7;
  // A reading this many times farther from where the others of late meet than their scatter is a leap, as
  // hardly one in a hundred thousand of a still player's readings is.
  static constexpr double LeapScatters = 5;
  // How long after a step its direction is the one onward.
  static constexpr double StrideSeconds = 5;
  // Readings that step on this many times in a row, at least this fast and by less than half their error,
  // each turning by less than the angle, walk even before their pace stands out.
  static constexpr int WalkingSteps = 3;
  static constexpr double LeastWalkingMetersPerSecond = 0.5;
  static constexpr double MostWalkingTurnCosine = 0.7;  // 45 degrees.

  // Forgets all readings: the next one is taken, whatever its accuracy.
  void Restart(float accuracyMeters, float updateDistanceMeters);
  // The fix that the reading, made at that steady time, brings, if any: the reading itself, or the place
  // where a still player's readings meet.
  std::optional<Reading> Takes(const Reading& reading, double seconds);

 private:
  struct Step {
    double East = 0, North = 0;  // Metres.
    double Seconds = -std::numeric_limits<double>::infinity();
  };
  struct Heard {
    Reading Place;
    double Seconds = 0;
  };
  // The readings' weighted mean, as a step from the newest, and their pace in metres a second.
  struct Trend {
    Step Mean, Pace;
    double MeanAccuracyMeters = 0;
    bool IsMoving = false;
  };

  bool IsOutshone(const Reading& reading, double seconds);
  // Counts the readings that walk, up to this one.
  void Pace(const Reading& reading, double seconds);
  void Hear(const Reading& reading, double seconds);
  // Over the recent readings made after the one time and before the other.
  Trend TrendBetween(double after, double before) const;
  bool IsLeap(const Reading& reading, double seconds, float doubt, double distance) const;
  Reading Take(const Reading& reading, Step stride);

  float _accuracyMeters = 0;
  float _updateDistanceMeters = 0;
  std::optional<Reading> _taken;
  double _takenSeconds = 0;
  Step _stride;  // The last step that was taken as a move.
  float _sharpestMeters = 0;
  double _sharpestSeconds = -std::numeric_limits<double>::infinity();
  std::vector<Heard> _recent;
  Step _lastStep;  // From the reading before to the last, whenever it was made.
  int _walkingSteps = 0;
};

}  // namespace Engine
