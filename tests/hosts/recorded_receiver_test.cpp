/*
 * Replays recorded tracks and checks that the position settles where the receiver or the track
 * ends, and keeps still when the receiver does. RecordedReceiver sends a log through gpsfake and
 * GpsdReceiver into a SimulatedLocation and collects the fixes. RecordedReadings skips gpsd: it
 * gives the readings parsed by ReadingsOf to the whole game by script, and collects the ship's
 * places. WriteNmea works the other way, turning a GPX track into a log that gpsfake can play.
 */
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fmt/core.h>

#include <fstream>
#include <thread>

#include "engine/scene/world.h"
#include "exploration/player/player_controller.h"
#include "hosts/common/descriptor.h"
#include "hosts/common/host_error.h"
#include "hosts/headless/drive/gpx.h"
#include "hosts/headless/drive/script.h"
#include "hosts/native/gpsd_receiver.h"
#include "hosts/native/temporary_folder.h"
#include "state/model/coordinate.h"
#include "support/field_data.h"

namespace Brinehold {
namespace {

using namespace Engine;

// Binding to port 0 makes the system choose a port. The probe never listens and is gone on return,
// before gpsfake is given the number.
std::string FreePort() {
  const Descriptor probe{socket(AF_INET, SOCK_STREAM, 0)};
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(probe.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(probe.Get(), reinterpret_cast<sockaddr*>(&address), &size);
  return std::to_string(ntohs(address.sin_port));
}

// A receiver's reading as its log holds it: the positions of the fixes that it counted as fixes.
struct Reading {
  GeoPoint Place;
  float AccuracyMeters = 0;
};

// NMEA writes degrees and minutes in one number: "2712.6404" with "S" is 27 + 12.6404 / 60, so
// -27.210673. An empty value makes std::stod throw, so sentences without a fix must be dropped
// before this is called.
double DegreesOf(const std::string& value, const std::string& hemisphere) {
  const double number = std::stod(value);
  const double degrees = std::floor(number / 100) + std::fmod(number, 100) / 60;
  return hemisphere == "S" || hemisphere == "W" ? -degrees : degrees;
}

std::vector<Reading> ReadingsOf(const std::filesystem::path& log) {
  std::vector<Reading> readings;
  std::ifstream file{log};
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> fields;
    // Splitting at the star as well keeps the checksum out of the last field. At the last field
    // end is npos, substr takes the rest and the loop stops. An empty line still gives one empty
    // field, so fields[0] exists.
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
      end = line.find_first_of(",*", start);
      fields.push_back(line.substr(start, end - start));
    }
    // The size is tested before fields 6 and 8 are touched. Field 6 is the fix quality, where 0
    // means no fix, and field 8 the horizontal dilution, which std::stof could not read if empty.
    if (fields[0] != "$GPGGA" || fields.size() < 9 || fields[6].empty() || fields[6] == "0" ||
        fields[8].empty())
      continue;
    readings.push_back({{DegreesOf(fields[2], fields[3]), DegreesOf(fields[4], fields[5])},
                        std::stof(fields[8]) * Drive::MetersPerDilution});
  }
  return readings;
}

// The checksum is the exclusive or of all characters between the dollar and the star, as two hex
// digits: "AB" gives 41 ^ 42 = 03, so "$AB*03".
std::string Sentence(const std::string& body) {
  uint8_t sum = 0;
  for (const char letter : body) sum ^= static_cast<uint8_t>(letter);
  return fmt::format("${}*{:02X}\r\n", body, sum);
}

// The inverse of DegreesOf: 4.3471 with width 3 and "EW" becomes "00420.8260,E". The sign picks
// the letter, and four decimals of a minute keep the place to about a tenth of a metre.
std::string NmeaDegrees(double degrees, int width, const char* signs) {
  const double whole = std::floor(std::abs(degrees));
  return fmt::format("{:0{}.0f}{:07.4f},{}", whole, width, (std::abs(degrees) - whole) * 60,
                     signs[degrees < 0]);
}

// A track as a receiver with a dilution of 1 would have told it, a second to each point.
void WriteNmea(const std::vector<Drive::RoutePoint>& route, const std::filesystem::path& log) {
  std::ofstream file{log};
  for (size_t i = 0; i < route.size(); ++i) {
    const std::string time = fmt::format("{:02}{:02}{:02}.00", i / 3600 % 24, i / 60 % 60, i % 60);
    const std::string place =
        NmeaDegrees(route[i].Place.Latitude, 2, "NS") + "," + NmeaDegrees(route[i].Place.Longitude, 3, "EW");
    // Each point gets two sentences: GGA holds the quality and dilution, RMC the date. ReadingsOf
    // counts only the first, so half of such a log's sentences are readings.
    file << Sentence(fmt::format("GPGGA,{},{},1,08,1.0,100.0,M,,M,,", time, place))
         << Sentence(fmt::format("GPRMC,{},A,{},0.0,0.0,010120,,,A", time, place));
  }
}

double MetersBetween(GeoPoint a, GeoPoint b) {
  return Coordinate::HaversineDistanceInMeters({a.Latitude, a.Longitude}, {b.Latitude, b.Longitude});
}

GeoPoint PlaceOf(const LocationFix& fix) { return {fix.Latitude, fix.Longitude}; }

// How far the ship sails over the places, and how far it gets from the first.
struct Wandering {
  double Sailed = 0, Farthest = 0;
};

// Going 3 m out and back gives 6 m sailed and 3 m farthest. With fewer than two places both stay
// 0.
Wandering WanderingOver(const std::vector<GeoPoint>& places) {
  Wandering wandering;
  for (size_t i = 1; i < places.size(); ++i) {
    wandering.Sailed += MetersBetween(places[i - 1], places[i]);
    wandering.Farthest = std::max(wandering.Farthest, MetersBetween(places.front(), places[i]));
  }
  return wandering;
}

// A real gpsd on loopback, fed a receiver's log by gpsfake, which ends it at the end of the log.
class RecordedReceiver : public FieldDataTest {
 protected:
  void SetUp() override {
    FieldDataTest::SetUp();
    // The base may have skipped the test already, so its verdict is looked at first.
    if (!IsSkipped() && !std::filesystem::exists(Gpsfake)) GTEST_SKIP() << "gpsd-clients is not installed";
  }

  // Every fix that the game would have seen, from a service started as the map starts it.
  std::vector<LocationFix> Replay(const std::filesystem::path& log, const char* secondsPerSentence,
                                  float updateMeters) {
    const std::string port = FreePort();
    const std::string path = log;
    // With -1 the log is played once, so the process ends by itself. The delay given with -c is
    // per sentence, not per reading. The strings behind port and path must live until the spawn.
    const char* arguments[] = {Gpsfake, "-1",         "-q",         "-t",
                               "-W",    "1",          "-c",         secondsPerSentence,
                               "-P",    port.c_str(), path.c_str(), nullptr};
    pid_t process = 0;
    // On failure the empty result fails the size checks with which the tests begin.
    if (posix_spawn(&process, Gpsfake, nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
      return {};

    // The receiver's clock runs as fast as gpsfake hurries its log.
    const double hurry =
        static_cast<double>(ReadingsOf(log).size()) / Sentences(log) / std::stod(secondsPerSentence);
    SimulatedClock clock;
    SimulatedLocation location{clock};
    location.Start(5, updateMeters);
    std::optional<GpsdReceiver> receiver;
    std::vector<LocationFix> fixes;
    constexpr std::chrono::milliseconds Frame{2};
    // waitpid gives 0 while gpsfake runs. Once it has ended, the same call reaps it and ends the
    // loop.
    while (waitpid(process, nullptr, WNOHANG) == 0) {
      try {
        // If the constructor throws, the optional stays empty and the next frame tries again.
        if (!receiver) receiver.emplace(location, clock, "127.0.0.1:" + port);
        receiver->Poll();
      } catch (const HostError&) {
        // It is not listening yet.
      }
      // A fix is kept only when its timestamp has risen, so one that stands for many frames is
      // counted once.
      const double newest = fixes.empty() ? 0 : fixes.back().Timestamp;
      if (location.LastFix().Timestamp > newest) fixes.push_back(location.LastFix());
      std::this_thread::sleep_for(Frame);
      // For a log from WriteNmea at 0.02 s a sentence, hurry is 0.5 / 0.02 = 25, so each frame of
      // 2 ms moves the clock by 0.05 s.
      clock.Advance(std::chrono::duration<double>{Frame}.count() * hurry);
    }
    return fixes;
  }

  static int Sentences(const std::filesystem::path& log) {
    std::ifstream file{log};
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.starts_with('$');
    return count;
  }

  // posix_spawn does not search the PATH, so the path is a full one.
  static constexpr char Gpsfake[] = "/usr/bin/gpsfake";
};

TEST_F(RecordedReceiver, AWalkBeginsAtItsFirstRealFixAndEndsWhereTheReceiverEnds) {
  constexpr GeoPoint VoidFixes{-27.210673, 153.052002};
  const std::filesystem::path log = Recordings / "nmea/haicom-305N-walk.log";
  const auto fixes = Replay(log, "0.03", 3);
  ASSERT_GT(fixes.size(), 5);
  // The whole walk stays within 100 m of this place, so a first fix taken from a void reading
  // shows only by lying almost exactly on it.
  EXPECT_GT(MetersBetween(PlaceOf(fixes.front()), VoidFixes), 10);
  for (size_t i = 1; i < fixes.size(); ++i) {
    EXPECT_LT(MetersBetween(PlaceOf(fixes[i]), VoidFixes), 100);
    // Only a much sharper reading moves the ship by less than the update distance, as the sky clears.
    const bool isSharper = fixes[i].AccuracyMeters * FixFilter::BlurFactor <= fixes[i - 1].AccuracyMeters;
    // The bound is a centimetre under the 3 m update distance given to Replay.
    if (!isSharper) EXPECT_GE(MetersBetween(PlaceOf(fixes[i]), PlaceOf(fixes[i - 1])), 2.99) << i;
  }
  const Reading end = ReadingsOf(log).back();
  fmt::print("The walk through gpsd: {} fixes, the last {:.1f} m from the receiver's\n", fixes.size(),
             MetersBetween(PlaceOf(fixes.back()), end.Place));
  EXPECT_LT(MetersBetween(PlaceOf(fixes.back()), end.Place), end.AccuracyMeters);
}

TEST_F(RecordedReceiver, AReceiverThatStandsStillLeavesTheShipStill) {
  const auto fixes = Replay(Recordings / "nmea/telit-he910-still.log", "0.004", 1);
  ASSERT_FALSE(fixes.empty());
  std::vector<GeoPoint> places;
  for (const LocationFix& fix : fixes) places.push_back(PlaceOf(fix));
  const Wandering wandering = WanderingOver(places);
  fmt::print("Standing still through gpsd: {} fixes, {:.1f} m sailed, {:.1f} m at most from the first\n",
             fixes.size(), wandering.Sailed, wandering.Farthest);
  EXPECT_LT(wandering.Sailed, 1);
  // A ship that stood still in the wrong place would pass the check above, so the place is checked
  // too.
  for (const GeoPoint place : places) EXPECT_LT(MetersBetween(place, {50.8402, 4.3471}), 150);
}

TEST_F(RecordedReceiver, TracksToldByAReceiverEndWhereTheyEnd) {
  for (const char* track : {"gpx/hike-cerknica.gpx", "gpx/drive-visnjan.gpx"}) {
    const auto route = Drive::ReadGpx(Recordings / track);
    const TemporaryFolder folder;
    WriteNmea(route, folder.Path() / "track.nmea");
    const auto fixes = Replay(folder.Path() / "track.nmea", "0.02", 1);
    ASSERT_FALSE(fixes.empty()) << track;
    const double end = MetersBetween(PlaceOf(fixes.back()), route.back().Place);
    fmt::print("{} through gpsd: {} fixes of {} points, the last {:.1f} m from the track's\n", track,
               fixes.size(), route.size(), end);
    EXPECT_LT(end, Drive::MetersPerDilution) << track;
    // The end alone could be reached by one late jump; this asks that the track was followed on
    // the way.
    EXPECT_GT(fixes.size(), route.size() / 2) << track;
  }
}

// The same readings, each with its error, given to the whole game on the map by a script.
class RecordedReadings : public FieldDataTest {
 protected:
  // Gives the readings a second apart, and says where the ship is after each, and at last once it has come
  // to rest.
  std::vector<GeoPoint> Sail(const std::vector<Reading>& readings) {
    // The readings must not be empty. The first is set before the map opens, so that the voyage
    // starts there, and is given once more in the loop.
    const GeoPoint start = readings.front().Place;
    Game.Device().Location.MoveTo(start.Latitude, start.Longitude, readings.front().AccuracyMeters);
    Drive::Script{"include " BRINEHOLD_PLAYS_DIR "/parts/to_map.play\nwait 4"}.Play(Game);
    std::vector<GeoPoint> ship;
    for (const Reading& reading : readings) {
      // The where command prints a line such as "ship 50.84 4.35", which is captured for this
      // script alone and read back below. Each capture must end before the next begins.
      testing::internal::CaptureStdout();
      Drive::Script{fmt::format("fix {} {} {}\nwait 1\nwhere", reading.Place.Latitude,
                                reading.Place.Longitude, reading.AccuracyMeters)}
          .Play(Game);
      const std::string said = testing::internal::GetCapturedStdout();
      double latitude = 0, longitude = 0;
      EXPECT_EQ(std::sscanf(said.c_str(), "ship %lf %lf", &latitude, &longitude), 2) << said;
      ship.push_back({latitude, longitude});
    }
    // The ship glides, and is given time to arrive.
    Game.Wait(4);
    const Coordinate end = Engine::FindFirst<PlayerController>()->ShipLocation();
    // The result holds one place more than there are readings, and its last is where the ship came
    // to rest, which the walk's test compares.
    ship.push_back({end.latitude, end.longitude});
    return ship;
  }

  Drive::Driver Game;
};

// The bound is the same as through gpsd, but here it covers the ship's own gliding as well as the
// choice of fixes.
TEST_F(RecordedReadings, AShipStaysWhereItsReceiverStandsStill) {
  const auto ship = Sail(ReadingsOf(Recordings / "nmea/telit-he910-still.log"));
  const Wandering wandering = WanderingOver(ship);
  fmt::print("Standing still on the map: {:.1f} m sailed, {:.1f} m at most from the first place\n",
             wandering.Sailed, wandering.Farthest);
  EXPECT_LT(wandering.Sailed, 1);
}

TEST_F(RecordedReadings, AShipEndsAWalkWhereItsReceiverEnds) {
  const auto readings = ReadingsOf(Recordings / "nmea/haicom-305N-walk.log");
  const auto ship = Sail(readings);
  fmt::print("The walk on the map ends {:.1f} m from the receiver\n",
             MetersBetween(ship.back(), readings.back().Place));
  // The ship may end as far from the last reading as that reading's own error, and no farther.
  EXPECT_LT(MetersBetween(ship.back(), readings.back().Place), readings.back().AccuracyMeters);
}

}  // namespace
}  // namespace Brinehold
