#include <gmock/gmock.h>

#include <atomic>

#include "hosts/headless/drive/script.h"
#include "system/loopback_server.h"

namespace Brinehold::Drive {
namespace {

using Answer = LoopbackServer::Answer;

// The whole game on the map, with the place server and the tile server on loopback, which counts what
// they are asked.
struct AskedServers {
  explicit AskedServers(std::function<Answer(const std::string& path)> answer)
      : Server(LoopbackServer::Site{[this, answer = std::move(answer)](const std::string& path) {
          ++(path.starts_with("/api/") ? Places : Tiles);
          return std::optional{answer(path)};
        }}) {
    Game.Device().Servers.PointsOfInterest = Server.Url();
    Game.Device().Servers.Tiles = Server.Url("/{z}/{x}/{y}.png");
  }

  void Play(const std::string& script) { Script{script}.Play(Game); }

  std::atomic<int> Places = 0;
  std::atomic<int> Tiles = 0;
  LoopbackServer Server;
  Driver Game;
};

struct Failing {
  const char* Name;
  Answer Failure;
  int MostPlaceRequests;
  int MostTileRequests;
};

void PrintTo(const Failing& failing, std::ostream* out) { *out << failing.Name; }

struct FailingServers : testing::TestWithParam<Failing> {};

// Ten minutes on the map, standing still.
TEST_P(FailingServers, AreAskedLessAndLessOften) {
  AskedServers servers{[failure = GetParam().Failure](const std::string&) { return failure; }};
  servers.Play("include " BRINEHOLD_PLAYS_DIR "/parts/to_map.play");
  const int placesBefore = servers.Places;
  servers.Play("wait 600");
  std::cout << GetParam().Name << ": " << servers.Places << " requests for places, " << servers.Tiles
            << " for tiles\n";
  EXPECT_GE(placesBefore, 1);
  EXPECT_LE(servers.Places, GetParam().MostPlaceRequests);
  EXPECT_LE(servers.Tiles, GetParam().MostTileRequests);
  servers.Game.Quit();
}

// Places after 0, 30, 90, 210 and 450 s, or as the server asks; tiles two at first, then one at a time after
// 5, 10, 20... s.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailingServers,
    testing::Values(Failing{"Broken", {500, "Internal error"}, 5, 8},
                    Failing{"Busy", {429, "Too many requests", "Retry-After: 200\r\n"}, 4, 5},
                    Failing{"Page", {200, "<html><body>Welcome to the hotel network</body></html>"}, 5, 8},
                    Failing{"Endless", {200, std::string(1 << 16, '['), "", true}, 3, 4}),
    [](const auto& info) { return std::string{info.param.Name}; });

// A phone that loses the network sees its requests fail; once it is back, the tiles in view are asked for
// at once instead of after the longest wait.
TEST(AskedServers, TheTilesAreAskedForAtOnceWhenTheNetworkComesBack) {
  std::atomic<bool> isReached = true;
  AskedServers servers{[&isReached](const std::string& path) {
    if (!isReached) return Answer{503, "No network"};
    return path.starts_with("/api/") ? Answer{200, R"({"elements":[]})"} : Answer{404, "No tile"};
  }};
  servers.Play("include " BRINEHOLD_PLAYS_DIR "/parts/to_map.play\nwait 5\nonline off");
  isReached = false;
  servers.Play("wait 300");
  const int tilesOffline = servers.Tiles;
  isReached = true;
  servers.Play("online on\nwait 10");
  EXPECT_GT(servers.Tiles, tilesOffline);
  servers.Game.Quit();
}

TEST(AskedServers, OneFixThatLeapsAwayAndBackAsksForNoPlaces) {
  AskedServers servers{[](const std::string& path) {
    return path.starts_with("/api/") ? Answer{200, R"({"elements":[]})"} : Answer{404, "No tile"};
  }};
  servers.Play("include " BRINEHOLD_PLAYS_DIR "/parts/to_map.play\nwait 40");
  const int placesBefore = servers.Places;
  const auto& start = servers.Game.Device().Location.LastFix();
  const std::string home = fmt::format("{} {}", start.Latitude, start.Longitude);
  servers.Play(fmt::format(R"(fix {0} {1}
                              wait 1
                              fix {2}
                              wait 2
                              fix {0} {3}
                              wait 1
                              fix {2}
                              wait 40)",
                           start.Latitude + 0.1, start.Longitude, home, start.Longitude + 0.4));
  EXPECT_EQ(placesBefore, 1);
  EXPECT_EQ(servers.Places, placesBefore);

  servers.Play(fmt::format("fix {} {}\nwait 12", start.Latitude + 0.1, start.Longitude));
  EXPECT_EQ(servers.Places, placesBefore + 1) << "A leap that holds";
}

}  // namespace
}  // namespace Brinehold::Drive
