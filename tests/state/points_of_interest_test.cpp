#include <gmock/gmock.h>

#include "state/services/api_manager.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr Coordinate Home{52.5, 13.4};

std::string Unescape(const std::string& url) {
  std::string text;
  for (size_t i = 0; i < url.size(); ++i) {
    const bool isEscape = url[i] == '%';
    text += isEscape ? static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16)) : url[i];
    if (isEscape) i += 2;
  }
  return text;
}

auto HasId(const char* id) { return Field(&POILocation::LocationId, id); }

TEST(Overpass, TheQueryAsksForSixKindsOfPlace) {
  const std::string url = OverpassAPI::ConstructQuery("server?data=", Home, 5000, 20, 5);
  EXPECT_THAT(url, testing::MatchesRegex("server\\?data=[-._~%A-Za-z0-9]*"));
  EXPECT_EQ(
      Unescape(url),
      "server?data=\r\n"
      "                [out:json][timeout:5];\r\n"
      "                (\r\n"
      "                  node[\"tourism\"=\"artwork\"][\"artwork_type\"~\"sculpture|statue|installation|"
      "stone|architecture|fountain\"](around:5000,52.5,13.4);\r\n"
      "                  node[\"historic\"=\"monument\"](around:5000,52.5,13.4);\r\n"
      "                  node[\"man_made\"=\"bridge\"](around:5000,52.5,13.4);\r\n"
      "                  node[\"amenity\"=\"fountain\"](around:5000,52.5,13.4);\r\n"
      "                  node[\"public_transport\"=\"station\"](around:5000,52.5,13.4);\r\n"
      "                  node[\"highway\"=\"service\"](around:5000,52.5,13.4);\r\n"
      "                );\r\n"
      "                out body 20;");
}

TEST(Overpass, ABoxWidensTowardsThePoleAndNoNumberHasAnExponent) {
  const BoundingBox box = OverpassAPI::GetBoundingBox(60, 0, 111.32);
  EXPECT_NEAR(box.MinLat, 59, 1e-9);
  EXPECT_NEAR(box.MaxLon, 2, 1e-9);
  EXPECT_THAT(Unescape(OverpassAPI::ConstructQueryByBoundingBox("", {51, -0.00001, 52, 1.5}, 20, 5)),
              HasSubstr("](51,-0.0000100000,52,1.5);"));
}

TEST(Overpass, KeepsTheFirstOfEachIdSkipsBrokenElementsAndThinsOutByArrival) {
  OverpassAPI places;
  places.LoadLocations(R"({"elements":[
      {"id":12345678901,"lat":0,"lon":0,"tags":{"name":"Old Well"}}, {"id":"b","lat":0,"lon":0.008},
      {"lat":1,"lon":1}, {"id":3}, {"id":4,"lat":91,"lon":0}, {"id":5,"lat":"1","lon":1}, 6]})");
  places.LoadLocations(
      R"({"elements":[{"id":12345678901,"lat":9,"lon":9}, {"id":"c","lat":0,"lon":0.016}]})");

  ASSERT_THAT(places.CurrentLocations(), ElementsAre(HasId("12345678901"), HasId("b"), HasId("c")));
  EXPECT_EQ(places.CurrentLocations()[0].LocationName, "Old Well");
  EXPECT_EQ(places.CurrentLocations()[1].LocationName, std::nullopt);
  EXPECT_THAT(places.GetLocations(1), ElementsAre(HasId("12345678901"), HasId("c")));
}

struct Querying : testing::Test, TestWorld {
  Querying() {
    Http.Server = [this](const HttpRequest&) { return Answer; };
    Api.Init(Connection);
    RunFrames();
  }

  void SetOnline(bool online) {
    Reachability.IsOnline = online;
    Connection.CheckInternetConnection();
  }

  void WalkNorth(double metersFromHome) {
    Api.TryUpdatePoiLocationsNearbyUser(Home.CalculateCoordinate(metersFromHome, 0));
    RunFrames(2);
  }

  const HttpResponse OnePlace{200, R"({"elements":[{"id":1,"lat":52.5,"lon":13.4}]})"};
  std::optional<HttpResponse> Answer = OnePlace;
  InternetConnection& Connection = Spawn<InternetConnection>();
  APIManager& Api = Spawn<APIManager>();
};

TEST_F(Querying, AsksAgainOnlyBeyondTheSearchRadiusAndOneAtATime) {
  Answer.reset();
  WalkNorth(0);
  WalkNorth(4999);
  WalkNorth(5001);
  EXPECT_EQ(Http.Requests.size(), 1u);

  Answer = OnePlace;
  RunFrames(5);
  WalkNorth(10000);
  EXPECT_EQ(Http.Requests.size(), 2u);

  Api.TryUpdatePoiLocationsNearbyUser({95, 0});
  EXPECT_EQ(Logged.Take("User location invalid Location: 95, 0"), 1);
  EXPECT_EQ(Http.Requests.size(), 2u);
}

TEST_F(Querying, AQuerySkippedWhileOfflineIsSentFromWhereThePlayerThenIs) {
  SetOnline(false);
  int completions = 0;
  Api.InitPoiLocationsNearbyUser(Home, [&] { ++completions; });
  Api.TryUpdatePoiLocationsNearbyUser({52.51, 13.4});
  RunSeconds(1);
  EXPECT_TRUE(Http.Requests.empty());
  EXPECT_EQ(completions, 0);

  SetOnline(true);
  RunFrames(3);
  ASSERT_EQ(Http.Requests.size(), 1u);
  EXPECT_THAT(Unescape(Http.Requests[0].Url), HasSubstr("around:5000,52.51,13.4"));
  EXPECT_EQ(completions, 1);
}

TEST_F(Querying, EveryKindOfFailureIsTriedAgainAfterThirtySeconds) {
  const HttpResponse failures[] = {
      {429, "", "HTTP 429"},
      {200, "<html>"},
      {200, "{}"},
      {200, R"({"elements":[{"id":2,"lat":0,"lon":0}],"remark":"runtime error: out of memory"})"}};
  int completions = 0;
  Api.InitPoiLocationsNearbyUser(Home, [&] { ++completions; });
  for (const HttpResponse& failure : failures) {
    Answer = failure;
    ASSERT_TRUE(RunUntil([&] { return Logged.Take("Request Error") == 1; }, 2)) << failure.Body;
    const size_t sent = Http.Requests.size();
    WalkNorth(static_cast<double>(sent) * 6000);
    RunSeconds(29);
    EXPECT_EQ(Http.Requests.size(), sent);
  }
  EXPECT_EQ(completions, 1);

  Answer = OnePlace;
  RunSeconds(90);
  EXPECT_EQ(Http.Requests.size(), std::size(failures) + 1);
  EXPECT_THAT(Api.GetCurrentPoiLocations(0), ElementsAre(HasId("1")));
}

TEST_F(Querying, TheConnectionReportsChangesAndGivesAnEchoThreeSeconds) {
  std::vector<bool> changes;
  InternetConnection::OnInternetConnectionStatusChanged.Subscribe(
      *this, [&](bool online) { changes.push_back(online); });
  for (const bool online : {true, false, false, true}) SetOnline(online);
  EXPECT_THAT(changes, ElementsAre(false, true));

  Reachability.LosesEchoes = true;
  Connection.CheckInternetConnection();
  RunSeconds(2.9);
  EXPECT_TRUE(Connection.LastInternetStatus());
  RunSeconds(0.2);
  EXPECT_FALSE(Connection.LastInternetStatus());
}

}  // namespace
}  // namespace Brinehold
