#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "hosts/common/geo_point.h"
#include "hosts/simulated/simulated_parts.h"
#include "state/model/coordinate.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr GeoPoint Here{50.8402, 4.3471};

// A receiver that reads once a second, as most do.
class Receiver : public testing::Test {
 protected:
  Receiver() { Location.Start(5, 1); }

  // Where the last fix is, from the given place.
  double MetersFrom(GeoPoint place) const {
    const LocationFix fix = Location.LastFix();
    return Coordinate::HaversineDistanceInMeters({fix.Latitude, fix.Longitude},
                                                 {place.Latitude, place.Longitude});
  }

  // Reads the place a second after the last reading, and says whether it became a fix.
  bool Read(GeoPoint place, std::optional<float> accuracyMeters) {
    Clock.Advance(1);
    const double before = Location.LastFix().Timestamp;
    Location.MoveTo(place.Latitude, place.Longitude, accuracyMeters);
    return Location.LastFix().Timestamp > before;
  }

  SimulatedClock Clock;
  SimulatedLocation Location{Clock};
};

// As a phone indoors: each reading lies within its error of where the player stands, up to 78 m apart.
TEST_F(Receiver, AStillPlayerStaysPutHoweverTheReadingsWanderWithinTheirError) {
  ASSERT_TRUE(Read(Here, 40));
  for (int i = 0; i < 26; ++i) {
    const double angle = i * 2.4, radius = 6 + (i * 7) % 34;
    EXPECT_FALSE(Read(Here.Moved(radius * std::cos(angle), radius * std::sin(angle)), 40)) << i;
  }
  EXPECT_LT(MetersFrom(Here), 0.5);  // The fix's single precision.
}

// A walk north at 1.4 m/s, each reading a little to one side or the other.
TEST_F(Receiver, AWalkIsFollowedStepByStepOnceItIsPlainlyUnderWay) {
  ASSERT_TRUE(Read(Here, 5));
  GeoPoint reading = Here;
  for (int second = 1; second <= 60; ++second) {
    reading = Here.Moved(second % 2 ? 1.5 : -1.5, 1.4 * second);
    Read(reading, 5);
    if (second > 10) EXPECT_LT(MetersFrom(reading), 3.5) << "after " << second << " s";
  }
  EXPECT_LT(MetersFrom(reading), 0.5);

  // Stopped, the receiver goes on wandering.
  const GeoPoint end = reading;
  for (int second = 1; second <= 30; ++second) Read(end.Moved(std::sin(second) * 4, std::cos(second) * 4), 5);
  EXPECT_LT(MetersFrom(end), 5);
}

TEST_F(Receiver, ABlurryReadingWaitsWhileSharpOnesComeAndIsTakenWhenTheyStop) {
  const GeoPoint away = Here.Moved(0, 2000);
  ASSERT_TRUE(Read(Here, 5));
  EXPECT_FALSE(Read(away, 500)) << "A sharp reading came a second ago";
  EXPECT_TRUE(Read(Here.Moved(0, 20), 4));
  for (int second = 0; second < 10; ++second) EXPECT_FALSE(Read(away, 500));
  EXPECT_TRUE(Read(away, 500)) << "The sharp ones have stopped";
  EXPECT_FALSE(Read(away.Moved(300, 0), 500)) << "Within its error";
}

TEST_F(Receiver, ASharpReadingCorrectsABlurryFirstFixWithoutAStep) {
  ASSERT_TRUE(Read(Here, 400));
  EXPECT_TRUE(Read(Here.Moved(150, 0), 20));
  EXPECT_FALSE(Read(Here.Moved(160, 10), 30));
  EXPECT_TRUE(Read(Here.Moved(160.5, 0), 3)) << "Within the update distance, but much sharper";
  EXPECT_FLOAT_EQ(Location.LastFix().AccuracyMeters, 3);
}

TEST_F(Receiver, AReadingWithoutAnAccuracyIsAsGoodAsTheServiceWasAskedFor) {
  ASSERT_TRUE(Read(Here, std::nullopt));
  EXPECT_FLOAT_EQ(Location.LastFix().AccuracyMeters, 5);
  EXPECT_FALSE(Read(Here.Moved(8, 0), std::nullopt));
  Location.Start(1, 1);
  ASSERT_TRUE(Read(Here, std::nullopt));
  EXPECT_TRUE(Read(Here.Moved(4, 0), std::nullopt));
}

// How a receiver's readings scatter about where the player is, when its error is the radius that holds the
// given share of them: each is off by a normal error along each axis.
struct Scatter {
  const char* Name;
  double Share;
  float AccuracyMeters;
  double MetersPerSecond;
};

// Along each axis.
double SpreadOf(const Scatter& scatter) {
  return scatter.AccuracyMeters / std::sqrt(-2 * std::log(1 - scatter.Share));
}

struct Following {
  int Moves = 0;
  double MetersSailed = 0, MeanMetersOff = 0, EndMetersOff = 0;
};

// Three minutes of readings a second apart, to a service started as the map starts it.
Following Follow(const Scatter& scatter, uint64_t seed) {
  SimulatedClock clock;
  SimulatedLocation location{clock};
  location.Start(5, 1);
  RandomSource random{seed};
  const double sigma = SpreadOf(scatter);
  Following following;
  std::optional<LocationFix> last;
  constexpr int Seconds = 180;
  for (int second = 0; second < Seconds; ++second) {
    clock.Advance(1);
    const GeoPoint truth = Here.Moved(0, scatter.MetersPerSecond * second);
    // Box and Muller's normal pair, kept from the logarithm of nothing.
    const double length = sigma * std::sqrt(-2 * std::log(std::max(random.Value(), 1e-6f)));
    const double angle = 2 * std::numbers::pi * random.Value();
    const GeoPoint reading = truth.Moved(length * std::cos(angle), length * std::sin(angle));
    location.MoveTo(reading.Latitude, reading.Longitude, scatter.AccuracyMeters);
    const LocationFix fix = location.LastFix();
    if (last && fix.Timestamp > last->Timestamp) {
      ++following.Moves;
      following.MetersSailed += Coordinate::HaversineDistanceInMeters({last->Latitude, last->Longitude},
                                                                      {fix.Latitude, fix.Longitude});
    }
    last = fix;
    following.EndMetersOff = Coordinate::HaversineDistanceInMeters({fix.Latitude, fix.Longitude},
                                                                   {truth.Latitude, truth.Longitude});
    following.MeanMetersOff += following.EndMetersOff / Seconds;
  }
  return following;
}

// Whether a device's error holds two readings in three or nineteen in twenty, a still player stays put and
// a walk is followed closely, over several runs of chance.
TEST(ScatteredReadings, AStillPlayerStaysPutAndAWalkIsFollowedWhateverShareTheErrorHolds) {
  const Scatter scatters[] = {
      {"still, 95% within 10 m", 0.95, 10, 0},  {"still, 68% within 10 m", 0.68, 10, 0},
      {"still, 68% within 20 m", 0.68, 20, 0},  {"walk, 95% within 5 m", 0.95, 5, 1.4},
      {"walk, 95% within 10 m", 0.95, 10, 1.4}, {"walk, 68% within 10 m", 0.68, 10, 1.4},
      {"walk, 68% within 20 m", 0.68, 20, 1.4}, {"walk, 68% within 60 m", 0.68, 60, 1.4},
  };
  constexpr uint64_t Seeds[] = {1, 2, 3, 4, 5, 17};
  constexpr double Runs = std::size(Seeds);
  for (const Scatter& scatter : scatters) {
    SCOPED_TRACE(scatter.Name);
    Following mean;
    for (const uint64_t seed : Seeds) {
      const Following following = Follow(scatter, seed);
      mean.Moves += following.Moves;
      mean.MetersSailed += following.MetersSailed / Runs;
      mean.MeanMetersOff += following.MeanMetersOff / Runs;
      mean.EndMetersOff += following.EndMetersOff / Runs;
    }
    fmt::print(
        "{}: {:.1f} moves and {:.1f} m sailed in three minutes, {:.1f} m off on average, {:.1f} m at the "
        "end\n",
        scatter.Name, mean.Moves / Runs, mean.MetersSailed, mean.MeanMetersOff, mean.EndMetersOff);
    if (scatter.MetersPerSecond == 0) {
      EXPECT_LE(mean.Moves / Runs, 2);
      EXPECT_LE(mean.MetersSailed, 2 * scatter.AccuracyMeters);
    } else {
      // A single reading is this far off on average.
      const double readingMetersOff = SpreadOf(scatter) * std::sqrt(std::numbers::pi / 2);
      EXPECT_LE(mean.MeanMetersOff, 1.5 * readingMetersOff);
      EXPECT_LE(mean.EndMetersOff, 2 * readingMetersOff);
    }
  }
}

}  // namespace
}  // namespace Brinehold
