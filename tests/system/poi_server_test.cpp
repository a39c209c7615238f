/*
 * Runs the real HTTP client inside the simulated world, against a local server that gives one
 * prepared answer. Query runs frames until the game's callback says that the request has ended,
 * while the transfer goes on in real time. The tests then look at the request, the places and the
 * logged errors.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "hosts/common/disk_files.h"
#include "hosts/native/curl_http.h"
#include "state/services/api_manager.h"
#include "support/test_world.h"
#include "system/loopback_server.h"

namespace Brinehold {
namespace {

using namespace Engine;
using testing::HasSubstr;

// The point-of-interest client with the real HTTP client behind it.
struct PoiServer : testing::Test, TestWorld {
  // Returns the request as the server received it.
  std::string Query(std::optional<LoopbackServer::Answer> answer) {
    // Declared before the client, so it is destroyed after it: a server that hangs frees its
    // thread only once the client has closed the connection, and its destructor waits for that
    // thread.
    const LoopbackServer server(std::move(answer));
    CurrentDevice().Servers.PointsOfInterest = server.Url();
    CurlHttp curl;
    Pending<HttpResponse> transfer;
    // Called again until the transfer is done, so only the first call starts it. The timeout is
    // scaled on a copy: with 0.01 the game's 30 seconds become 0.3 real ones, while Http.Requests
    // still shows 30.
    Http.Server = [&](HttpRequest request) {
      request.TimeoutSeconds *= RealSecondsPerSecond;
      if (!transfer) transfer = curl.Get(request);
      return transfer->Poll();
    };

    bool ended = false;
    Api.Init(Spawn<InternetConnection>());
    Api.InitPoiLocationsNearbyUser({19.53, -96.92}, [&] { ended = true; });
    while (!ended) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server.LastRequest();
  }

  APIManager& Api = Spawn<APIManager>();
  float RealSecondsPerSecond = 1;
};

TEST_F(PoiServer, ABusyServerIsAFailedRequestThatNamedTheGame) {
  // The body holds a well-formed element, so an empty list shows that the status was enough to
  // refuse it.
  const std::string request = Query({{429, R"({"elements":[{"id":1,"lat":0,"lon":0}]})"}});
  EXPECT_THAT(request, testing::StartsWith("GET /api/interpreter?data=%0D%0A%20"));
  EXPECT_THAT(request, HasSubstr("\r\nUser-Agent: Brinehold/"));
  EXPECT_EQ(Logged.Take("Request Error"), 1);
  EXPECT_TRUE(Api.GetCurrentPoiLocations(0).empty());
}

TEST_F(PoiServer, AServerThatHangsIsGivenUp) {
  RealSecondsPerSecond = 0.01f;
  Query(std::nullopt);
  EXPECT_EQ(Http.Requests.at(0).TimeoutSeconds, 30);
  EXPECT_EQ(Logged.Take("Request Error"), 1);
}

struct Recording {
  const char* File;
  int Status;
  size_t Places;
  int Failures;
};

void PrintTo(const Recording& recording, std::ostream* out) { *out << recording.File; }

struct RecordedPoiServer : PoiServer, testing::WithParamInterface<Recording> {};

// A status of 200 does not settle it: remark-timeout.json comes with 200 and must still count as
// one failure.
TEST_P(RecordedPoiServer, GivesItsPlacesOrFails) {
  const char* fieldData = std::getenv("BRINEHOLD_FIELD_DATA");
  if (!fieldData) GTEST_SKIP() << "BRINEHOLD_FIELD_DATA is not set";
  const Recording& recording = GetParam();

  Query({{recording.Status, DiskFiles(std::filesystem::path(fieldData) / "overpass").Read(recording.File)}});
  EXPECT_EQ(Api.GetCurrentPoiLocations(0).size(), recording.Places);
  EXPECT_EQ(Logged.Take("Request Error"), recording.Failures);
}

// The ways in these answers have no position of their own.
INSTANTIATE_TEST_SUITE_P(FieldData, RecordedPoiServer,
                         testing::Values(Recording{"xalapa-town.json", 200, 324, 0},
                                         Recording{"xalapa-ways-no-centre.json", 200, 14, 0},
                                         Recording{"remark-timeout.json", 200, 0, 1},
                                         Recording{"error-400.html", 400, 0, 1}));

}  // namespace
}  // namespace Brinehold
