#include <gmock/gmock.h>

#include "exploration/activities/fishing_spot.h"
#include "exploration/activities/pirate_ship.h"
#include "exploration/exploration_manager.h"
#include "exploration/islands/island.h"
#include "exploration/map/map_view.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "exploration/player/player_controller.h"
#include "hosts/headless/drive/gpx.h"
#include "hosts/headless/drive/script.h"
#include "state/model/exploration.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"
#include "support/field_data.h"
#include "support/sea_chart.h"
#include "system/loopback_server.h"

namespace Brinehold::Drive {
namespace {

using namespace Engine;
using Answer = LoopbackServer::Answer;

constexpr GeoPoint Berlin{52.519, 13.387};
constexpr char TilePaths[] = "/{z}/{x}/{y}.png";

// The whole game, on the map, with real tracks and real answers from servers on loopback.
class RecordedMap : public FieldDataTest {
 protected:
  void Play(const std::string& script) { Script{script}.Play(Game); }

  void ExploreAt(GeoPoint place) {
    Game.Device().Location.MoveTo(place.Latitude, place.Longitude);
    Play("include " BRINEHOLD_PLAYS_DIR "/parts/to_map.play\nwait 4");
  }

  Answer Recording(const std::string& path) const {
    const auto content = FolderBundle{Recordings}.Read(path);
    return content ? Answer{200, *content} : Answer{404, "No such file"};
  }

  static Vec3 InScene(GeoPoint place) {
    return FindFirst<MapView>()->LatLngToScene({place.Latitude, place.Longitude});
  }

  static double MetersFromShip(GeoPoint place) {
    const Coordinate ship =
        FindFirst<MapView>()->SceneToLatLng(FindFirst<PlayerController>()->GetObject().Position());
    return Coordinate::HaversineDistanceInMeters(ship, {place.Latitude, place.Longitude});
  }

  Driver Game;
};

TEST_F(RecordedMap, BerlinShowsItsStreetsAndNeitherItsHousesNorItsRiver) {
  const LoopbackServer server{
      LoopbackServer::Site{[&](const auto& path) { return Recording("tiles" + path); }}};
  Game.Device().Servers.Tiles = server.Url(TilePaths);
  ExploreAt(Berlin);
  Play("shot berlin.png\npinch 0.3\nwait 6\nshot berlin_far.png\nexpect \"© OpenStreetMap contributors\"");

  EXPECT_TRUE(IsCharted(InScene({52.51523, 13.38916}))) << "Friedrichstraße";
  EXPECT_TRUE(IsCharted(InScene({52.51378, 13.38817}))) << "Jägerstraße, under its name";
  EXPECT_FALSE(IsCharted(InScene({52.51902, 13.38753}))) << "Houses";
  EXPECT_FALSE(IsCharted(InScene({52.52236, 13.39096}))) << "The Spree";
  EXPECT_THAT(server.LastRequest(), testing::HasSubstr("User-Agent: Brinehold/"));
}

TEST_F(RecordedMap, TheVoyageGoesOnOverPlainSeaWhenTheTileServerFails) {
  const LoopbackServer server{
      LoopbackServer::Site{[&, requests = 0](const auto& path) mutable -> std::optional<Answer> {
        Answer answer = Recording("tiles" + path);
        answer.Body.resize(answer.Body.size() / 2);
        if (++requests == 1) return answer;
        if (requests == 2) return Answer{404, "No such tile"};
        return std::nullopt;
      }}};
  Game.Device().Servers.Tiles = server.Url(TilePaths);
  ExploreAt(Berlin);
  Play("fix 52.5195 13.387\nwait 4");

  EXPECT_LT(MetersFromShip({52.5195, 13.387}), 2);
  EXPECT_FALSE(FindFirst<Water>()->Chart.Picture);
  EXPECT_TRUE(Game.Device().Files.List("Tiles").empty());
  Game.Quit();  // Hangs up, which the server waits for.
}

TEST_F(RecordedMap, XalapasPlacesBecomeIslandsAKilometreApart) {
  const LoopbackServer server{Recording("overpass/xalapa-town.json")};
  Game.Device().Servers.PointsOfInterest = server.Url();
  ExploreAt({19.53, -96.92});

  const auto& islands = FindFirst<ExplorationManager>()->CurrentlyNearbyIslands();
  ASSERT_GE(islands.size(), 2);
  for (size_t i = 0; i < islands.size(); ++i) {
    const Vec3 position = islands[i]->GetObject().Position();
    EXPECT_LT(glm::length(position), 1000);
    for (size_t j = 0; j < i; ++j)
      EXPECT_GE(glm::distance(position, islands[j]->GetObject().Position()), 1000);
  }
}

TEST_F(RecordedMap, TheShipFollowsADriveInRealTime) {
  const std::string file = Recordings / "gpx/drive-visnjan.gpx";
  const auto route = ReadGpx(file);
  ExploreAt(route.front().Place);
  Play("route " + file + "\nwait 4");
  EXPECT_LT(MetersFromShip(route.back().Place), 2);
}

int Found(RandomActivityType type) {
  const auto& finds = GameServicesManager::Instance()
                          .GetExplorationService()
                          .GetExploration()
                          .CarExplorationRandomActivities();
  const int* count = finds.TryGet(type);
  return count ? *count : 0;
}

int FreeCabinPlaces() {
  return GameServicesManager::Instance().GetShipService().GetShip().GetFreeSpotsCount();
}

// A drive finds chests and survivors, and nothing that needs the player's hands. Once the car stops they are
// claimed one by one by their games, and the rest for an advert. The game quit while driving leaves a
// reminder, and the road driven while it was closed brings finds at the next launch.
TEST_F(RecordedMap, ADrivesFindsAreClaimedOneByOneOrAllForAnAdvertAndGoOnWhileTheGameIsClosed) {
  const std::string file = Recordings / "gpx/drive-visnjan.gpx";
  const auto route = ReadGpx(file);
  Game.Device().Location.MoveTo(route.front().Place.Latitude, route.front().Place.Longitude);
  Play("include " BRINEHOLD_PLAYS_DIR R"(/parts/to_hub.play
       grant tutorial
       tap "Explore"
       tap @CarModeButton
       expect-scene 2
       route )" +
       file);
  const int chests = Found(RandomActivityType::FloatingChest);
  const int survivors = Found(RandomActivityType::Survivor);
  EXPECT_GT(chests, 1);
  EXPECT_GT(survivors, 0);
  EXPECT_EQ(Found(RandomActivityType::FishingSpot) + Found(RandomActivityType::PirateShip), 0);
  EXPECT_FALSE(FindFirst<FishingSpot>() || FindFirst<PirateShip>());

  Play(R"(tap "Driving"
          tap @FoundExplorationActivitiesButton
          expect "Survivors"
          tap "Chests"
          tap @ClaimButton
          mini-game win
          include )" BRINEHOLD_PLAYS_DIR R"(/parts/take_rewards.play
          expect @FoundExplorationActivitiesPopup)");
  EXPECT_EQ(Found(RandomActivityType::FloatingChest), chests - 1);

  Play(R"(tap "Survivors"
          tap @ClaimButton
          mini-game lose
          expect "Swept away!"
          expect @FoundExplorationActivitiesPopup)");
  EXPECT_FALSE(FindFirst<MiniGamesManager>()->IsBusy()) << "The finds wait until the game is over";
  EXPECT_EQ(Found(RandomActivityType::Survivor), survivors - 1);

  const int aboard = std::min(survivors - 1, FreeCabinPlaces());
  Play(R"(tap @AutoClaimButton
          wait 6
          include )" BRINEHOLD_PLAYS_DIR R"(/parts/take_rewards.play
          expect-no @FoundExplorationActivitiesPopup)");
  EXPECT_EQ(Found(RandomActivityType::FloatingChest), 0);
  EXPECT_EQ(Found(RandomActivityType::Survivor), survivors - 1 - aboard);

  const int waiting = Found(RandomActivityType::FloatingChest) + Found(RandomActivityType::Survivor);
  Play("tap \"Stopped\"\nexpect \"Driving\"\nquit");
  const auto& reminders = Game.Device().Notifications.Scheduled;
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders.front().Title, "Treasure Found!");

  // Some 5.5 km, in the quarter of an hour that a car takes for them in town.
  Game.Device().Location.MoveTo(route.front().Place.Latitude + 0.05, route.front().Place.Longitude);
  Play("clock 900\nrestart\ninclude " BRINEHOLD_PLAYS_DIR "/parts/to_hub.play\nwait 4");
  EXPECT_EQ(Found(RandomActivityType::FloatingChest) + Found(RandomActivityType::Survivor) - waiting, 3)
      << "One for every two kilometres, and one for what is left over";
  EXPECT_TRUE(Game.Device().Notifications.Scheduled.empty());

  // They wait on the map, also for a walker. The survivors taken home to the harbour are paid off first,
  // which frees their cabins. Chance decides whether a chest is among the three.
  const RandomActivityType kind = Found(RandomActivityType::FloatingChest) > 0
                                      ? RandomActivityType::FloatingChest
                                      : RandomActivityType::Survivor;
  const int credited = Found(kind);
  Play(R"(tap @CollectRewardsButton
          include )" BRINEHOLD_PLAYS_DIR R"(/parts/take_rewards.play
          tap "Explore"
          tap @WalkingModeButton
          expect-scene 2
          tap @FoundExplorationActivitiesButton
          tap ")" +
       std::string{kind == RandomActivityType::FloatingChest ? "Chests" : "Survivors"} + R"("
          tap @ClaimButton
          mini-game win
          include )" BRINEHOLD_PLAYS_DIR R"(/parts/take_rewards.play)");
  EXPECT_EQ(Found(kind), credited - 1);
}

// Its two hours are hurried through, with a rest now and then and after each jump of the track. The track
// holds no accuracy, so each point counts as good as the map asks for, and a step that two such errors span
// may wait for the next.
TEST_F(RecordedMap, TheShipFollowsAHikeThroughItsGapsAndJumps) {
  constexpr double Doubt = 2 * 5 + 2;
  const auto route = ReadGpx(Recordings / "gpx/hike-cerknica.gpx");
  ExploreAt(route.front().Place);
  int jumps = 0;
  for (size_t i = 0; i < route.size(); ++i) {
    const GeoPoint place = route[i].Place;
    const bool isJump = MetersFromShip(place) > 2 * PlayerController::TeleportThreshold;
    jumps += isJump;
    Game.Device().Location.MoveTo(place.Latitude, place.Longitude);
    Game.Wait(0.2);
    if (!isJump && i % 40 != 0) continue;
    if (!isJump) Game.Wait(4);
    EXPECT_LT(MetersFromShip(place), Doubt) << "at point " << i;
  }
  EXPECT_GT(jumps, 0);
  Game.Wait(4);
  EXPECT_LT(MetersFromShip(route.back().Place), 2);
}

}  // namespace
}  // namespace Brinehold::Drive
