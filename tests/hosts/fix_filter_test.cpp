#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

  // Reads the place so long after the last reading, and says whether it became a fix.
  bool Read(GeoPoint place, std::optional<float> accuracyMeters, double seconds = 1) {
    Clock.Advance(seconds);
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

TEST_F(Receiver, SteeringIsFollowedThroughEveryTurn) {
  constexpr double FrameSeconds = 1.0 / 60, MetersPerFrame = 0.5;
  GeoPoint place = Here;
  ASSERT_TRUE(Read(place, std::nullopt));
  const struct { double East, North; } legs[] = {{0, 1}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& leg : legs) {
    for (int frame = 0; frame < 120; ++frame) {
      place = place.Moved(leg.East * MetersPerFrame, leg.North * MetersPerFrame);
      Read(place, std::nullopt, FrameSeconds);
      ASSERT_LT(MetersFrom(place), 2.5) << "heading " << leg.East << ", " << leg.North << ", frame " << frame;
    }
  }
}

// A receiver may deliver a few readings in the same frame, as on starting, or when the game was busy for a
// moment.
TEST_F(Receiver, ReadingsThatComeTogetherAreNoMoveWithinTheirErrors) {
  for (int i = 0; i < 8; ++i) {
    Location.LoseSignal();
    Location.Start(5, 1);
    ASSERT_TRUE(Read(Here, 5));
    const double angle = i * 0.8, radius = 2 + i;
    EXPECT_FALSE(Read(Here.Moved(radius * std::cos(angle), radius * std::sin(angle)), 5, 0)) << i;
  }
}

// As a phone that saves its battery, or a hike recorded so: a reading each 9 s, too few in a few seconds to
// show a pace.
TEST_F(Receiver, AWalkWhoseReadingsComeSeldomIsFollowed) {
  ASSERT_TRUE(Read(Here, 10));
  GeoPoint reading = Here;
  for (int step = 1; step <= 60; ++step) {
    reading = Here.Moved(step % 2 ? 2 : -2, 10 * step);
    Read(reading, 10, 9);
    ASSERT_LT(MetersFrom(reading), 60) << "after " << step << " readings";
  }
}

TEST_F(Receiver, ABlurryReadingWaitsWhileSharpOnesComeAndIsTakenWhenTheyStop) {
  const GeoPoint away = Here.Moved(0, 2000);
  ASSERT_TRUE(Read(Here, 5));
  EXPECT_FALSE(Read(away, 500)) << "A sharp reading came a second ago";
  EXPECT_TRUE(Read(Here.Moved(0, 12), 4));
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
  EXPECT_TRUE(Read(Here.Moved(3, 0), std::nullopt));
}

}  // namespace
}  // namespace Brinehold
