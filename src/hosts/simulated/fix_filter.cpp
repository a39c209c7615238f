#include "hosts/simulated/fix_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

struct Offset {
  double East, North;  // Metres.
};

// Flat-earth arithmetic, which is exact enough over the steps of a receiver.
constexpr double MetersPerDegree = 111'195;

double MetersPerDegreeEast(const FixFilter::Reading& at) {
  return std::cos(at.Latitude * std::numbers::pi / 180) * MetersPerDegree;
}

Offset Between(const FixFilter::Reading& from, const FixFilter::Reading& to) {
  const double east = std::remainder(to.Longitude - from.Longitude, 360) * MetersPerDegreeEast(from);
  return {east, (to.Latitude - from.Latitude) * MetersPerDegree};
}

FixFilter::Reading Along(const FixFilter::Reading& from, Offset offset) {
  const double longitude = std::remainder(from.Longitude + offset.East / MetersPerDegreeEast(from), 360);
  return {static_cast<float>(from.Latitude + offset.North / MetersPerDegree), static_cast<float>(longitude),
          from.AccuracyMeters};
}

constexpr double Always = std::numeric_limits<double>::infinity();

// A receiver that claims no error at all still weighs as one of a centimetre.
double WeightOf(const FixFilter::Reading& reading) {
  constexpr double SharpestMeters = 0.01;
  return 1 / std::pow(std::max<double>(reading.AccuracyMeters, SharpestMeters), 2);
}

}  // namespace

void FixFilter::Restart(float accuracyMeters, float updateDistanceMeters) {
  *this = {};
  _accuracyMeters = accuracyMeters;
  _updateDistanceMeters = updateDistanceMeters;
}

std::optional<FixFilter::Reading> FixFilter::Takes(const Reading& reading, double seconds) {
  const bool isOutshone = IsOutshone(reading, seconds);
  if (!_taken) {
    Hear(reading, seconds);
    _lastStep.Seconds = seconds;
    return Take(reading, {});
  }
  if (isOutshone) return std::nullopt;
  Pace(reading, seconds);
  Hear(reading, seconds);

  const auto [east, north] = Between(*_taken, reading);
  const double distance = std::hypot(east, north);
  const float doubt = _taken->AccuracyMeters + reading.AccuracyMeters;
  const Step step{east, north, seconds};
  if (distance >= _updateDistanceMeters) {
    // A step beyond the errors of both readings is a leap when the reading lies so far from where the others
    // of late meet that even the widest scatter would hardly ever take it there, or when there are no others
    // to weigh it against.
    if (IsLeap(reading, seconds, doubt, distance)) return Take(reading, step);

    const Trend recent = TrendBetween(-Always, Always);
    if (recent.IsMoving || _walkingSteps >= WalkingSteps) {
      const Step onward = seconds - _stride.Seconds <= StrideSeconds ? _stride : recent.Pace;
      if (distance > doubt || east * onward.East + north * onward.North > 0) return Take(reading, step);
    }
  }
  // A much sharper reading tells where the player is, even without a step.
  if (reading.AccuracyMeters * BlurFactor <= _taken->AccuracyMeters) return Take(reading, {});

  // A still player's readings since the last move meet where the player stands: once their mean is much
  // sharper than the fix, and lies beyond the errors of both, the ship goes there.
  const Trend rest = TrendBetween(_takenSeconds, Always);
  if (rest.MeanAccuracyMeters * BlurFactor > _taken->AccuracyMeters) return std::nullopt;
  const Reading meeting = Along(reading, {rest.Mean.East, rest.Mean.North});
  const auto [offEast, offNorth] = Between(*_taken, meeting);
  const double off = std::hypot(offEast, offNorth);
  if (off < _updateDistanceMeters || off <= _taken->AccuracyMeters + rest.MeanAccuracyMeters)
    return std::nullopt;
  return Take(meeting, {});
}

bool FixFilter::IsLeap(const Reading& reading, double seconds, float doubt, double distance) const {
  if (distance <= doubt) return false;
  const Trend others = TrendBetween(-Always, seconds);
  if (others.MeanAccuracyMeters == 0) return true;
  const double scatter = std::hypot(others.MeanAccuracyMeters, reading.AccuracyMeters) / ScattersPerError;
  return std::hypot(others.Mean.East, others.Mean.North) > LeapScatters * scatter;
}

FixFilter::Reading FixFilter::Take(const Reading& reading, Step stride) {
  _taken = reading;
  _takenSeconds = _recent.back().Seconds;
  _stride = stride;
  return reading;
}

void FixFilter::Hear(const Reading& reading, double seconds) {
  const auto isRepeated = [&](const Heard& last) {
    return last.Place.Latitude == reading.Latitude && last.Place.Longitude == reading.Longitude &&
           last.Place.AccuracyMeters == reading.AccuracyMeters;
  };
  if (!_recent.empty() && isRepeated(_recent.back())) return;  // It tells nothing new.
  std::erase_if(_recent, [&](const Heard& heard) { return heard.Seconds < seconds - RecentSeconds; });
  if (_recent.size() == MostRecentReadings) _recent.erase(_recent.begin());
  _recent.push_back({reading, seconds});
}

// A least-squares line through the readings, each weighed by its error.
FixFilter::Trend FixFilter::TrendBetween(double after, double before) const {
  const Reading& newest = _recent.back().Place;
  double weight = 0, meanSeconds = 0;
  Offset mean{0, 0};
  for (const Heard& heard : _recent) {
    if (heard.Seconds <= after || heard.Seconds >= before) continue;
    const double w = WeightOf(heard.Place);
    const auto [east, north] = Between(newest, heard.Place);
    weight += w;
    meanSeconds += w * heard.Seconds;
    mean.East += w * east;
    mean.North += w * north;
  }
  Trend trend;
  if (weight == 0) return trend;
  meanSeconds /= weight;
  mean = {mean.East / weight, mean.North / weight};

  double spread = 0;
  Offset pace{0, 0};
  for (const Heard& heard : _recent) {
    if (heard.Seconds <= after || heard.Seconds >= before) continue;
    const double w = WeightOf(heard.Place), dt = heard.Seconds - meanSeconds;
    const auto [east, north] = Between(newest, heard.Place);
    spread += w * dt * dt;
    pace.East += w * dt * (east - mean.East);
    pace.North += w * dt * (north - mean.North);
  }
  trend.Mean = {mean.East, mean.North, meanSeconds};
  trend.MeanAccuracyMeters = 1 / std::sqrt(weight);
  if (spread == 0) return trend;
  trend.Pace = {pace.East / spread, pace.North / spread, meanSeconds};
  // Each axis of the pace scatters by one over the error's scatters times the root of the spread.
  const double paceSquared = std::pow(trend.Pace.East, 2) + std::pow(trend.Pace.North, 2);
  trend.IsMoving = paceSquared * spread * std::pow(ScattersPerError, 2) > std::pow(MovingScatters, 2);
  return trend;
}

void FixFilter::Pace(const Reading& reading, double seconds) {
  const auto [east, north] = Between(_recent.back().Place, reading);
  if (east == 0 && north == 0) return;  // The same reading again.
  const double length = std::hypot(east, north), lastLength = std::hypot(_lastStep.East, _lastStep.North);
  const bool isSteady = length >= LeastWalkingMetersPerSecond * (seconds - _lastStep.Seconds) &&
                        length < reading.AccuracyMeters / 2;
  const bool isStraight =
      east * _lastStep.East + north * _lastStep.North > MostWalkingTurnCosine * length * lastLength;
  _walkingSteps = !isSteady ? 0 : isStraight ? _walkingSteps + 1 : 1;
  _lastStep = {east, north, seconds};
}

bool FixFilter::IsOutshone(const Reading& reading, double seconds) {
  const bool isSharpOfLate = seconds - _sharpestSeconds <= SharpSeconds;
  const bool isBlurry = reading.AccuracyMeters > BlurFactor * _accuracyMeters &&
                        reading.AccuracyMeters > BlurFactor * _sharpestMeters;
  if (!isSharpOfLate || reading.AccuracyMeters <= _sharpestMeters) {
    _sharpestMeters = reading.AccuracyMeters;
    _sharpestSeconds = seconds;
  }
  return isSharpOfLate && isBlurry;
}

}  // namespace Engine
