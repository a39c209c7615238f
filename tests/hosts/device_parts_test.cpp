/*
 * Tests the parts that a host lends to the game: files, settings, network and steering. The
 * network tests fetch from loopback servers that answer, stay silent or hang up, and wait for
 * results through Await. The steering test runs on a simulated clock and location, so it takes no
 * real time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "hosts/common/demo_town.h"
#include "hosts/common/disk_files.h"
#include "hosts/common/helm.h"
#include "hosts/common/host_error.h"
#include "hosts/common/settings.h"
#include "hosts/native/curl_http.h"
#include "hosts/native/socket_reachability.h"
#include "hosts/native/temporary_folder.h"
#include "support/test_world.h"
#include "system/loopback_server.h"

namespace Brinehold {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Polls every millisecond with no time limit, so the work must be sure to finish. A request to a
// silent server is polled by hand instead.
template <typename T>
T Await(const Pending<T>& work) {
  for (;;) {
    if (auto result = work->Poll()) return *result;
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
}

TEST(DiskFiles, HidesWhatAKillLeftHalfWritten) {
  const TemporaryFolder folder;
  DiskFiles files{folder.Path()};
  // The length is given because the text holds a null character, at which a plain literal would
  // end after "a".
  files.Write("Save/Ship.json", std::string{"a\0b", 3});
  std::ofstream{folder.Path() / "Save/Ship.json.draft"} << "half of a much longer";

  EXPECT_THAT(files.List("Save"), ElementsAre("Ship.json"));
  EXPECT_EQ(files.Read("Save/Ship.json").size(), 3u);
  // The new text is shorter than the leftover draft, so a draft that was written over without
  // being emptied would show its old tail here.
  files.Write("Save/Ship.json", "new");
  EXPECT_EQ(files.Read("Save/Ship.json"), "new");
}

TEST(DiskFiles, StaysInsideItsFolder) {
  const TemporaryFolder folder;
  DiskFiles files{folder.Path() / "data"};
  // The path climbs two levels from "tiles", which is one above the "data" folder.
  EXPECT_THROW(files.Write("tiles/../../escaped", ""), FileError);
  EXPECT_THROW(files.Remove(folder.Path().string()), FileError);
}

TEST(Settings, KeepTheDefaultsThatTheFileLeavesOut) {
  const auto settings = Settings::Parse(R"({"tile_url": "http://127.0.0.1/{z}"})", "settings.json");
  EXPECT_EQ(settings.Servers.Tiles, "http://127.0.0.1/{z}");
  EXPECT_EQ(settings.Servers.PointsOfInterest, Addresses{}.PointsOfInterest);

  // In turn: no JSON at all, an array instead of an object, a number for an address, and an
  // unknown key.
  for (const char* bad : {"", "[]", R"({"tile_url": 4})", R"({"tiles": ""})"}) {
    EXPECT_THROW(Settings::Parse(bad, "settings.json"), HostError) << bad;
  }
}

TEST(DemoTown, AnswersFromTheBundleAndSendsNothing) {
  // It answers 200 to whatever reaches it, so a failed fetch from its address means that the
  // request was held back.
  const LoopbackServer server{LoopbackServer::Answer{200, ""}};
  PatchedBundle bundle;
  bundle.Patches["demo/places.json"] = "the town";
  const NetworkChoice network = DemoTown::Network(bundle);

  EXPECT_EQ(Await(network.Http->Get({network.Servers.PointsOfInterest + "?data=query"})).Body, "the town");
  EXPECT_EQ(Await(network.Http->Get({network.Servers.Tiles})).Status, 404);
  EXPECT_FALSE(Await(network.Http->Get({server.Url()})).Succeeded());
  EXPECT_EQ(server.LastRequest(), "");
}

TEST(CurlHttp, ARequestThatHangsOrIsDroppedDoesNotHoldUpAnother) {
  const LoopbackServer silent{std::nullopt};
  const LoopbackServer prompt{LoopbackServer::Answer{200, "ahoy"}};
  CurlHttp http;
  const auto hanging = http.Get({silent.Url()});
  // The handle is a temporary, so this request is dropped right after its first poll, while the
  // one above stays open.
  http.Get({silent.Url()})->Poll();

  EXPECT_EQ(Await(http.Get({prompt.Url()})).Body, "ahoy");
  EXPECT_FALSE(hanging->Poll());
}

TEST(CurlHttp, TellsTheServersOwnWaitAndRefusesAnAnswerThatSaysItIsTooLarge) {
  const LoopbackServer busy{LoopbackServer::Answer{429, "Later", "Retry-After: 120\r\n"}};
  // It hangs up at once, so a client that waited for the body would find it cut short.
  const LoopbackServer huge{LoopbackServer::Answer{200, "", "Content-Length: 40000000\r\n", true}};
  CurlHttp http;

  const HttpResponse later = Await(http.Get({busy.Url()}));
  EXPECT_EQ(later.Status, 429);
  EXPECT_EQ(later.RetryAfterSeconds, 120);
  const HttpResponse tooLarge = Await(http.Get({huge.Url()}));
  EXPECT_TRUE(tooLarge.IsTooLarge) << tooLarge.Error;
  EXPECT_EQ(Await(http.Get({huge.Url()})).Error, "The answer is too large");
}

TEST(CurlHttp, FetchesNothingButHttp) {
  CurlHttp http;
  const HttpResponse response = Await(http.Get({"file:///etc/hostname"}));
  EXPECT_EQ(response.Error, "Unsupported protocol");
}

TEST(SocketReachability, IsOnlineWhenTheAddressAnswers) {
  const LoopbackServer server{std::nullopt};
  const std::string url = server.Url();
  // Takes the port from the end of the URL; stoi stops at the first character that is no digit,
  // such as a closing slash.
  SocketReachability reachability{"127.0.0.1:" + std::to_string(std::stoi(url.substr(url.rfind(':') + 1)))};
  EXPECT_TRUE(reachability.HasNetwork());
  EXPECT_TRUE(Await(reachability.Ping()));
  EXPECT_THROW(SocketReachability{"not an address"}, HostError);
}

TEST(Helm, SteersAcrossTheDateLineButNotWhileANameIsTyped) {
  SimulatedClock clock;
  SimulatedLocation location{clock};
  Helm helm{location, {0, 179.9999}};
  location.Start(1, 1);
  const auto sail = [&](bool isTyping) {
    for (int frame = 0; frame < 60; ++frame) helm.Steer({}, 1.0f / 60, isTyping);
  };

  // The key goes down in a step of zero seconds, which moves nothing, and is not released, so it
  // is held through both sails.
  helm.Steer({{.Type = InputEvent::Kind::KeyDown, .Text = "d"}}, 0, false);
  sail(true);
  EXPECT_GT(location.LastFix().Longitude, 179);
  sail(false);
  // One second of sailing covers about 0.00027 degrees, some 30 m: 0.0001 up to the date line and
  // 0.00017 beyond it, where the longitude turns negative.
  EXPECT_NEAR(location.LastFix().Longitude, -179.99983, 0.00005);
  EXPECT_EQ(location.LastFix().Latitude, 0);
}

}  // namespace
}  // namespace Brinehold
