/*
 * Checks how places near the player are asked for, read and thinned out, and when a query is sent
 * at all. The first tests call the query and parsing code directly. The others run an APIManager
 * in a test world whose server lambda notes the time of a request and replies with Answer, or
 * leaves it open while Answer is empty. They move the player, let time run, then count the
 * requests and look at their URLs. A query may have to wait for the hold after a leap, the least
 * gap after a success or the growing delay after failures.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "state/services/api_manager.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace Engine;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr Coordinate Home{52.5, 13.4};

// Turns each %XX back into its byte, so that queries can be compared as text. Two hex digits must
// follow every percent sign; std::stoi throws when it finds none.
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
  // Checked before decoding, which would hide a character that was left unescaped.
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
  // A degree of latitude is about 111.32 km, so the box reaches from 60 down to 59. At that
  // latitude a degree of longitude is half as long (cos 60 = 0.5), which takes 2 degrees to each
  // side.
  const BoundingBox box = OverpassAPI::GetBoundingBox(60, 0, 111.32);
  EXPECT_NEAR(box.MinLat, 59, 1e-9);
  EXPECT_NEAR(box.MaxLon, 2, 1e-9);
  EXPECT_THAT(Unescape(OverpassAPI::ConstructQueryByBoundingBox("", {51, -0.00001, 52, 1.5}, 20, 5)),
              HasSubstr("](51,-0.0000100000,52,1.5);"));
}

TEST(Overpass, KeepsTheFirstOfEachIdSkipsBrokenElementsAndThinsOutByArrival) {
  OverpassAPI places;
  // Left out are the elements with no id or no position, with a latitude over 90 or one given as
  // text, and the bare 6. The first id does not fit 32 bits and is kept as text.
  places.LoadLocations(R"({"elements":[
      {"id":12345678901,"lat":0,"lon":0,"tags":{"name":"Old Well"}}, {"id":"b","lat":0,"lon":0.008},
      {"lat":1,"lon":1}, {"id":3}, {"id":4,"lat":91,"lon":0}, {"id":5,"lat":"1","lon":1}, 6]})");
  // A second answer adds to the first: the known id keeps its old entry, and c joins the list.
  places.LoadLocations(
      R"({"elements":[{"id":12345678901,"lat":9,"lon":9}, {"id":"c","lat":0,"lon":0.016}]})");

  ASSERT_THAT(places.CurrentLocations(), ElementsAre(HasId("12345678901"), HasId("b"), HasId("c")));
  EXPECT_EQ(places.CurrentLocations()[0].LocationName, "Old Well");
  EXPECT_EQ(places.CurrentLocations()[1].LocationName, std::nullopt);
  // Neighbours lie 0.89 km apart on the equator. b is within 1 km of the first and is dropped; c
  // counts its distance from those kept, here 1.78 km, and stays.
  EXPECT_THAT(places.GetLocations(1), ElementsAre(HasId("12345678901"), HasId("c")));
}

struct Querying : testing::Test, TestWorld {
  Querying() {
    Http.Server = [this](const HttpRequest&) {
      // A time is noted only while there are more requests than times, so a request that comes
      // here again is not counted twice.
      if (Asked.size() < Http.Requests.size()) Asked.push_back(CurrentDevice().Clock.SteadySeconds() - Began);
      return Answer;
    };
    Api.Init(Connection);
    RunFrames();
  }

  void SetOnline(bool online) {
    Reachability.IsOnline = online;
    Connection.CheckInternetConnection();
  }

  void Fix(Coordinate place) {
    Api.TryUpdatePoiLocationsNearbyUser(place);
    RunFrames(2);
  }
  // Distances count from Home and not from the last fix: 40 after 11000 is a return.
  void WalkNorth(double metersFromHome) { Fix(Home.CalculateCoordinate(metersFromHome, 0)); }
  // Covers both the hold and the least gap, so a request still missing afterwards is held back by
  // something else.
  void Settle() { RunSeconds(APIManager::HoldSeconds + APIManager::LeastGapSeconds); }

  const HttpResponse OnePlace{200, R"({"elements":[{"id":1,"lat":52.5,"lon":13.4}]})"};
  std::optional<HttpResponse> Answer = OnePlace;
  InternetConnection& Connection = Spawn<InternetConnection>();
  APIManager& Api = Spawn<APIManager>();
  double Began = CurrentDevice().Clock.SteadySeconds();
  std::vector<double> Asked;  // Seconds from the start.
};

TEST_F(Querying, AsksAgainOnceThePlayerHasSettledBeyondTheSearchRadiusAndOneAtATime) {
  Answer.reset();
  WalkNorth(0);
  EXPECT_EQ(Http.Requests.size(), 1u) << "The first fix of the run has nothing to leap from";
  WalkNorth(4999);
  Settle();
  WalkNorth(10001);
  Settle();
  EXPECT_EQ(Http.Requests.size(), 1u) << "The first is still out";

  Answer = OnePlace;
  // The fix at 10001 m has already held, so the answer to the first request is all the second one
  // waits for.
  RunFrames(5);
  EXPECT_EQ(Http.Requests.size(), 2u);
  EXPECT_THAT(Unescape(Http.Requests[1].Url), HasSubstr("around:5000,52.589"));

  Api.TryUpdatePoiLocationsNearbyUser({95, 0});
  EXPECT_EQ(Logged.Take("User location invalid Location: 95, 0"), 1);
  Settle();
  EXPECT_EQ(Http.Requests.size(), 2u);
}

// As a receiver gives them now and then, or a track played backwards.
TEST_F(Querying, FixesThatLeapAwayAndBackAskForNothingAndALeapThatHoldsAsksOnce) {
  Api.InitPoiLocationsNearbyUser(Home);
  RunFrames();
  for (const double away : {11000.0, 28000.0, -15000.0, 11000.0}) {
    // Each leap is taken back one second before its hold would end.
    WalkNorth(away);
    RunSeconds(APIManager::HoldSeconds - 1);
    WalkNorth(40);
  }
  for (int leap = 0; leap < 20; ++leap) {
    // The fixes at 7000, 11000 and 15000 m are all beyond the radius but at least 4 km from one
    // another, so each restarts the hold, and twenty seconds pass without a request.
    WalkNorth(7000 + (leap % 3) * 4000);
    RunSeconds(1);
  }
  EXPECT_EQ(Http.Requests.size(), 1u);

  WalkNorth(8000);
  RunSeconds(APIManager::HoldSeconds - 1);
  // A step of 100 m does not restart the hold. The query goes out from this newer place: 8100 m
  // gives 52.572, while 8000 m would give 52.571.
  WalkNorth(8100);
  RunSeconds(1.1);
  ASSERT_EQ(Http.Requests.size(), 2u);
  EXPECT_THAT(Unescape(Http.Requests[1].Url), HasSubstr("around:5000,52.572"));
}

TEST_F(Querying, AQuerySkippedWhileOfflineIsSentFromWhereThePlayerThenIs) {
  SetOnline(false);
  int completions = 0;
  Api.InitPoiLocationsNearbyUser(Home, [&] { ++completions; });
  // Well inside the 5000 m radius, but the first query is still owed, so it is sent from here
  // later.
  WalkNorth(1500);
  RunSeconds(1);
  EXPECT_TRUE(Http.Requests.empty());
  EXPECT_EQ(completions, 0);

  SetOnline(true);
  RunFrames(3);
  EXPECT_TRUE(Http.Requests.empty()) << "The player has just moved";
  RunSeconds(APIManager::HoldSeconds);
  ASSERT_EQ(Http.Requests.size(), 1u);
  EXPECT_THAT(Unescape(Http.Requests[0].Url), HasSubstr("around:5000,52.513"));
  EXPECT_EQ(completions, 1);
}

TEST_F(Querying, RequestsKeepTheirLeastGapAfterASuccess) {
  Api.InitPoiLocationsNearbyUser(Home);
  RunFrames();
  WalkNorth(6000);  // Holds after ten seconds, but the gap is longer.
  RunSeconds(60);
  // By now the gap after the second request has passed, so the third waits just for the hold.
  WalkNorth(12000);
  RunSeconds(APIManager::HoldSeconds + 1);
  EXPECT_THAT(Asked, ElementsAre(DoubleNear(0, 0.1), DoubleNear(APIManager::LeastGapSeconds, 0.1),
                                 DoubleNear(60 + APIManager::HoldSeconds, 0.2)));
}

std::vector<double> GapsBetween(const std::vector<double>& times) {
  std::vector<double> gaps;
  // Requests leave on a frame, a little after they are due, hence the rounding. Fewer than two
  // times give no gaps.
  for (size_t i = 1; i < times.size(); ++i) gaps.push_back(std::round(times[i] - times[i - 1]));
  return gaps;
}

struct Failure {
  const char* Name;
  HttpResponse Answer;
  std::vector<double> Gaps;  // Seconds between the requests.
};

// GoogleTest finds this function by its name and prints the parameter with it instead of dumping
// its bytes.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.Name; }

struct FailingServer : Querying, testing::WithParamInterface<Failure> {};

TEST_P(FailingServer, IsAskedLessOftenAfterEachFailureAndNotBeforeItSays) {
  Answer = GetParam().Answer;
  int completions = 0;
  Api.InitPoiLocationsNearbyUser(Home, [&] { ++completions; });
  const size_t requests = GetParam().Gaps.size() + 1;
  ASSERT_TRUE(RunUntil([&] { return Asked.size() == requests; }, 3600));
  // The next wait is at least as long as the last one, so a second less than that must bring no
  // request.
  RunSeconds(GetParam().Gaps.back() - 1);
  EXPECT_EQ(Asked.size(), requests);
  EXPECT_EQ(GapsBetween(Asked), GetParam().Gaps);
  EXPECT_EQ(Logged.Take("Request Error"), static_cast<int>(requests));
  EXPECT_EQ(completions, 1);
}

// The wait doubles from 30 seconds and stops at 300, where doubling would give 480. Status 200
// still fails with a page, with no elements or with a remark. A server's own wait of 600 overrides
// the limit, while its 5 is shorter than the usual 30 and changes nothing. An answer that is too
// large goes straight to 300.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailingServer,
    testing::Values(
        Failure{"busy", {500, "", "HTTP 500"}, {30, 60, 120, 240, 300, 300}},
        Failure{"page", {200, "<html>"}, {30, 60, 120}}, Failure{"empty", {200, "{}"}, {30, 60}},
        Failure{
            "remark", {200, R"({"elements":[{"id":2,"lat":0,"lon":0}],"remark":"runtime error"})"}, {30, 60}},
        Failure{"slow down", {429, "", "HTTP 429", 600}, {600, 600, 600}},
        Failure{"short wait", {429, "", "HTTP 429", 5}, {30, 60}},
        Failure{"too large", {.Error = "The answer is too large", .IsTooLarge = true}, {300, 300}}),
    [](const auto& info) {
      std::string name = info.param.Name;
      // GoogleTest allows no spaces in a test name.
      std::erase(name, ' ');
      return name;
    });

// Going online again tries once at once, without forgetting the failures; a success forgets them.
TEST_F(Querying, ComingOnlineTriesOnceAndASuccessStartsTheWaitsAfresh) {
  const HttpResponse busy{500, "", "HTTP 500"};
  Answer = busy;
  Api.InitPoiLocationsNearbyUser(Home);
  RunSeconds(100);
  SetOnline(false);
  RunSeconds(20);
  SetOnline(true);
  RunSeconds(1);
  // Requests leave at 0, 30 and 90 seconds, and the return at 120 sends one early. As the fourth
  // failure it brings a wait of 240, so the next is due at 360.
  EXPECT_THAT(GapsBetween(Asked), ElementsAre(30, 60, 30));

  RunSeconds(238);
  EXPECT_EQ(Asked.size(), 4u);
  Answer = OnePlace;
  RunSeconds(2);
  ASSERT_EQ(Asked.size(), 5u) << "Four minutes after the fourth failure";
  EXPECT_THAT(Api.GetCurrentPoiLocations(0), ElementsAre(HasId("1")));

  Answer = busy;
  WalkNorth(6000);
  RunSeconds(APIManager::LeastGapSeconds + APIManager::FirstRetrySeconds + 1);
  // The fifth gap is the least gap after the success; the sixth is the first retry again, not the
  // 300 that a fifth failure in a row would bring.
  EXPECT_THAT(GapsBetween(Asked), ElementsAre(30, 60, 30, 240, 30, 30));
  Logged.Take("Request Error");
}

TEST_F(Querying, TheConnectionReportsChangesAndGivesAnEchoThreeSeconds) {
  std::vector<bool> changes;
  InternetConnection::OnInternetConnectionStatusChanged.Subscribe(
      *this, [&](bool online) { changes.push_back(online); });
  // The status starts as online, so the first true is no change, and neither is the second false.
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
