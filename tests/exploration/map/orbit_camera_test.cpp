/*
 * Drags and zooms an orbiting camera around a ship at the origin, then judges it by where points
 * of the scene appear on screen.
 */
#include "exploration/map/orbit_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "support/ui_world.h"

namespace Brinehold {
namespace {

using namespace Engine;

struct Orbit : Ui::UiWorld {
  Orbit() {
    Lens.GetObject().Add<CameraBrain>();
    RunFrames(2);
  }

  Vec2 OnScreen(Vec3 point) const { return Vec2{Lens.WorldToScreen(point)}; }
  float Distance() const { return glm::length(Lens.GetObject().Position()); }

  // The order matters: the view is built around the ship, so the ship must be declared first. The
  // constructor's body runs after all three exist.
  Object& Ship = Object::Create("Ship");
  Camera& Lens = Spawn<Camera>();
  OrbitCamera& View = Spawn<OrbitCamera>(nullptr, Ship);
};

TEST_F(Orbit, TheSeaGoesWithTheFingerOnEitherSideOfTheShip) {
  // Something behind the ship would move against the finger if the turn had one fixed direction.
  for (const Vec3 buoy : {Vec3{0, 0, 200}, Vec3{0, 0, -100}}) {
    const Vec2 start = OnScreen(buoy);
    Drag(start, start + Vec2{200, 0});
    RunSeconds(1);
    EXPECT_GT(OnScreen(buoy).x, start.x + 100);

    View.TurnTo(0);
    RunSeconds(1);
    EXPECT_NEAR(OnScreen(buoy).x, start.x, 1);
  }
}

TEST_F(Orbit, ADragThatBeginsOnTheInterfaceLeavesItAlone) {
  ui.Shape(Colors::White).Size(200).Anchor(Ui::Anchor::TopLeft);
  // Starts in the centre of the 200 wide shape in the corner and ends far outside it; where the
  // drag began decides.
  Drag({100, 1820}, {900, 1500});
  RunSeconds(1);
  EXPECT_EQ(View.Bearing(), 0);
}

TEST_F(Orbit, ZoomsWithinItsLimits) {
  for (const auto& [notches, limit] : {std::pair{2.0f, View.Nearest}, std::pair{-2.0f, View.Farthest}}) {
    for (int turn = 0; turn < 20; ++turn) {
      Inputs.push_back({.Type = InputEvent::Kind::Wheel, .X = 540, .Y = 960, .Wheel = notches});
      RunSeconds(0.3);
    }
    EXPECT_NEAR(Distance() / limit.Distance, 1, View.LookAhead);
    EXPECT_EQ(View.Bearing(), 0);
  }
}

TEST_F(Orbit, ThePictureIsSteadyAHundredKilometresOut) {
  const Vec2 steady = OnScreen(Ship.Position());
  for (int frame = 0; frame < 60; ++frame) {
    // At 70,000 a float moves in steps of about 0.008, enough to make the picture tremble if the
    // errors of ship and camera did not cancel out.
    Ship.SetPosition(Vec3{70'000, 0, 70'000} + Vec3{0.37f, 0, 0.21f} * static_cast<float>(frame));
    RunFrames();
    EXPECT_LT(glm::distance(OnScreen(Ship.Position()), steady), 0.25f);
  }
}

}  // namespace
}  // namespace Brinehold
