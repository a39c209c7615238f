/*
 * Plays the demo voyage through scripts and a simulated hand, then compares the ship's place in
 * the scene with where the steering should have taken it.
 */
#include <gtest/gtest.h>

#include "exploration/map/map_view.h"
#include "exploration/map/orbit_camera.h"
#include "exploration/player/player_controller.h"
#include "hosts/headless/drive/hand.h"
#include "hosts/headless/drive/script.h"
#include "state/services/api_manager.h"
#include "state/services/general_services_manager.h"
#include "support/sea_chart.h"

namespace Brinehold::Drive {
namespace {

using namespace Engine;

struct DemoVoyage : testing::Test {
  DemoVoyage() { Play("include " BRINEHOLD_PLAYS_DIR "/parts/to_map.play\nwait 3"); }

  void Play(const std::string& script) { Script{script}.Play(Game); }
  static Vec3 Ship() { return FindFirst<PlayerController>()->GetObject().Position(); }

  // Initialised before the constructor's body runs, which already plays a script on it.
  Driver Game{{.HasHelm = true}};
};

TEST_F(DemoVoyage, HasTwentyPlacesThatAllBecomeIslandsAndTheFirstIsInSightOnItsRoundabout) {
  const auto places = GeneralServicesManager::GetAPIManager().GetCurrentPoiLocations(1);
  ASSERT_EQ(places.size(), 20);
  const Vec3 island = FindFirst<MapView>()->LatLngToScene({places[0].Latitude, places[0].Longitude});
  EXPECT_FALSE(IsCharted(island));
  // The island's own centre is off the chart, but the ring 105 units around it must be sailable on
  // all four sides.
  for (const float bearing : {0.0f, 90.0f, 180.0f, 270.0f})
    EXPECT_TRUE(IsCharted(island + Euler(0, bearing, 0) * Axis::Forward * 105.0f)) << bearing;
  Play("expect \"arrow keys\"\ntap @Island\nexpect @IslandPopup");
}

TEST_F(DemoVoyage, KeysAndTheWheelSteerAsTheyPointOnScreen) {
  Play("key up 2\nwait 3");
  EXPECT_LT(glm::distance(Ship(), Vec3{0, 0, 60}), 4);

  FindFirst<OrbitCamera>()->TurnTo(90);
  Game.Wait(1);
  Hand hand{Game};
  // With the camera turned by 90 degrees, the push that led along z now leads along x: from about
  // {0, 0, 60} to {110, 0, 60}.
  hand.Tap(hand.Aim(Target::Named("SteeringStick")) + Vec2{0, 50}, 2);
  Game.Wait(3);
  EXPECT_LT(glm::distance(Ship(), Vec3{110, 0, 60}), 6);

  Play("tap @CompassButton\nexpect-no @CompassButton");
}

}  // namespace
}  // namespace Brinehold::Drive
