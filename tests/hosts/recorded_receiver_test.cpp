#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "hosts/common/descriptor.h"
#include "hosts/common/host_error.h"
#include "hosts/native/gpsd_receiver.h"
#include "state/model/coordinate.h"
#include "support/field_data.h"

namespace Brinehold {
namespace {

using namespace Engine;

std::string FreePort() {
  const Descriptor probe{socket(AF_INET, SOCK_STREAM, 0)};
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(probe.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(probe.Get(), reinterpret_cast<sockaddr*>(&address), &size);
  return std::to_string(ntohs(address.sin_port));
}

// A real gpsd on loopback, fed a receiver's log by gpsfake, which ends it at the end of the log.
class RecordedReceiver : public FieldDataTest {
 protected:
  void SetUp() override {
    FieldDataTest::SetUp();
    if (!IsSkipped() && !std::filesystem::exists(Gpsfake)) GTEST_SKIP() << "gpsd-clients is not installed";
  }

  // Every fix that the game would have seen.
  std::vector<LocationFix> Replay(const char* file, const char* secondsPerSentence, float updateMeters) {
    const std::string port = FreePort();
    const std::string log = Recordings / "nmea" / file;
    const char* arguments[] = {Gpsfake, "-1",         "-q",        "-t",
                               "-W",    "1",          "-c",        secondsPerSentence,
                               "-P",    port.c_str(), log.c_str(), nullptr};
    pid_t process = 0;
    if (posix_spawn(&process, Gpsfake, nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
      return {};

    SimulatedClock clock;
    SimulatedLocation location{clock};
    location.Start(5, updateMeters);
    std::optional<GpsdReceiver> receiver;
    std::vector<LocationFix> fixes;
    while (waitpid(process, nullptr, WNOHANG) == 0) {
      try {
        if (!receiver) receiver.emplace(location, clock, "127.0.0.1:" + port);
        receiver->Poll();
      } catch (const HostError&) {
        // It is not listening yet.
      }
      const double newest = fixes.empty() ? 0 : fixes.back().Timestamp;
      if (location.LastFix().Timestamp > newest) fixes.push_back(location.LastFix());
      std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    return fixes;
  }

  static double MetersBetween(LocationFix fix, Coordinate place) {
    return Coordinate::HaversineDistanceInMeters({fix.Latitude, fix.Longitude}, place);
  }

  static constexpr char Gpsfake[] = "/usr/bin/gpsfake";
};

TEST_F(RecordedReceiver, AWalkBeginsAtItsFirstRealFixAndMovesInStepsOfTheUpdateDistance) {
  constexpr Coordinate VoidFixes{-27.210673, 153.052002};
  const auto fixes = Replay("haicom-305N-walk.log", "0.03", 3);
  ASSERT_GT(fixes.size(), 5);
  EXPECT_GT(MetersBetween(fixes.front(), VoidFixes), 10);
  for (size_t i = 1; i < fixes.size(); ++i) {
    EXPECT_LT(MetersBetween(fixes[i], VoidFixes), 100);
    EXPECT_GE(MetersBetween(fixes[i], {fixes[i - 1].Latitude, fixes[i - 1].Longitude}), 2.99);
  }
}

TEST_F(RecordedReceiver, AColdStartGivesNoFixUntilItKnowsWhereItIs) {
  const auto fixes = Replay("telit-he910-still.log", "0.004", 1);
  ASSERT_FALSE(fixes.empty());
  for (const LocationFix& fix : fixes) EXPECT_LT(MetersBetween(fix, {50.8402, 4.3471}), 150);
}

}  // namespace
}  // namespace Brinehold
