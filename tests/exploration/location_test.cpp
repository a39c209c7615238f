/*
 * Covers the player's position from the first fix to the moving ship. The first group runs the
 * initialization handler against a location service that answers, fails or is abandoned, and
 * checks that the service is stopped each time. The second moves the ship by fixes, by a path and
 * by joystick, where WalkTo supplies a fix and the frames that follow carry the ship to it.
 */
#include "exploration/location/game_initialization_handler.h"
#include "exploration/player/joystick.h"
#include "voyage.h"

namespace Brinehold {
namespace {

using namespace Engine;

using FirstFix = Voyage;
using ShipOnMap = Voyage;

TEST_F(FirstFix, AFixInTheLastSecondStillCountsAndStartsTheQuery) {
  Serve({});
  Spawn<GameInitializationHandler>();
  // Stops just short of the time limit with no fix yet, so the one below arrives at the last
  // moment.
  RunSeconds(19.7);
  EXPECT_FALSE(Services().IsInitialized());

  WalkTo(0, 500);
  RunSeconds(1);
  EXPECT_TRUE(Services().IsInitialized());
  EXPECT_EQ(Http.Requests.size(), 1u);
  EXPECT_EQ(Location.Status(), LocationStatus::Stopped);
}

TEST_F(FirstFix, EveryFailureInitialisesTheGameWithNoQueryAndTheServiceOff) {
  const struct {
    const char* Name;
    Action Before, During;
  } cases[] = {
      {"no signal", [] {}, [] {}},
      {"stopped by somebody else", [] {}, [&] { Location.Stop(); }},
      {"switched off", [&] { Location.IsSwitchedOn = false; }, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case needs a fresh launch, as the game stays initialised once a case has ended. Before
    // runs as part of that launch, During after two seconds of waiting.
    Relaunch(c.Before);
    Spawn<GameInitializationHandler>();
    RunSeconds(2);
    c.During();
    EXPECT_TRUE(RunUntil([] { return Services().IsInitialized(); }, 21));
    EXPECT_EQ(Logged.Take("Failed to retrieve the user's location"), 1);
    EXPECT_EQ(Location.Status(), LocationStatus::Stopped);
    EXPECT_TRUE(Http.Requests.empty());
  }
}

TEST_F(FirstFix, LeavingTheSceneWhileWaitingSwitchesTheServiceOff) {
  auto& handler = Spawn<GameInitializationHandler>();
  RunSeconds(2);
  ASSERT_EQ(Location.Status(), LocationStatus::Initializing);
  Destroy(handler.GetObject());
  RunFrames();
  EXPECT_EQ(Location.Status(), LocationStatus::Stopped);
  EXPECT_FALSE(Services().IsInitialized());
}

TEST_F(ShipOnMap, GlidesAndTurnsToANearFixButLeapsToAFarOne) {
  SetSail();
  WalkTo(100, 0);
  RunFrames(3);
  // Three frames on, the ship has left but is far from the 100 metres, so it glides.
  EXPECT_GT(ShipPosition().x, 0);
  EXPECT_LT(ShipPosition().x, 20);
  RunSeconds(10);
  EXPECT_NEAR(ShipPosition().x, 100, 0.1);

  // The new fix is 250 metres away and is reached within two frames. Forward still points along x,
  // so a leap does not turn the ship.
  WalkTo(100, 250);
  RunFrames(2);
  EXPECT_NEAR(ShipPosition().z, 250, 0.1);
  EXPECT_NEAR(Ship->GetObject().Forward().x, 1, 0.001);
  EXPECT_EQ(Players().GetPlayer().LastLocation(), Ship->LastLocation());
}

TEST_F(ShipOnMap, OnlyALockedShipFollowsAPathAndItCatchesUpAfterwards) {
  SetSail();
  int arrivals = 0;
  const auto dock = [&] {
    Ship->Animate({{0, 0, 0}, {20, 0, 10}, {40, 0, 0}}, 1, [&] { ++arrivals; });
    RunSeconds(1.5);
  };
  // Unlocked, the ship ignores the path and does not call back, even though the 1.5 seconds
  // outlast the path's one.
  dock();
  EXPECT_EQ(arrivals, 0);

  Ship->SetLockPositionUpdateState(true);
  // This fix arrives during the lock. The ship ends at the path's last point regardless, and goes
  // to the fix one frame after the unlock.
  WalkTo(0, 300);
  dock();
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(glm::distance(ShipPosition(), Vec3(40, 0, 0)), 0, 0.01);

  Ship->SetLockPositionUpdateState(false);
  RunFrames();
  EXPECT_NEAR(glm::distance(ShipPosition(), Vec3(0, 0, 300)), 0, 0.1);
}

TEST_F(ShipOnMap, WithNoFixTheSavedLocationStandsAndTheServiceIsSwitchedOff) {
  const Coordinate saved{52.5, 13.4};
  Players().SetUserLastLocation(saved);
  // No fix is ever supplied here, so the wait must run out and leave the saved location as it was.
  SpawnShip();
  RunSeconds(21);
  EXPECT_EQ(Logged.Take("GPS initialization timed out"), 1);
  EXPECT_FALSE(Ship->IsInitialized());
  EXPECT_EQ(Ship->LastLocation(), saved);
  EXPECT_EQ(Location.Status(), LocationStatus::Stopped);
}

TEST_F(ShipOnMap, TheJoystickSteersRelativeToItsReferenceUntilItIsToggledOff) {
  struct FullAhead : Component, IJoystick {
    Vec2 Axes() const override { return {0, 1}; }
  };
  const Template stick = [](Object& object) { object.Add<FullAhead>(); };
  SetSail();
  Object& camera = Object::Create("Camera");
  // Turned 90 degrees, the reference looks along +x, so full ahead moves the ship that way. Its
  // downward tilt of 40 must not shorten the movement.
  camera.SetRotation(Euler(40, 90, 0));
  Ship->SetMovementTarget(camera);

  Ship->SetManualControlState(stick);
  RunFrames(50);
  // The same call switches the stick off. Fifty frames of steering have put the target 50 metres
  // out, and the ten seconds let the ship arrive without passing it.
  Ship->SetManualControlState(stick);
  RunSeconds(10);
  EXPECT_NEAR(glm::distance(ShipPosition(), Vec3(50, 0, 0)), 0, 0.1);
  EXPECT_FALSE(FindFirst<FullAhead>());
}

}  // namespace
}  // namespace Brinehold
