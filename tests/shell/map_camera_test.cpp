/*
 * Drags, pinches and switches the map camera by sending it touches, and checks where its rig and
 * lens end up. The rig starts at the origin inside a box, so a rig still at the origin means that
 * a gesture did not pan. Sliding leaves the finger down, and a test that wants the map to coast
 * has to lift it itself.
 */
#include "shell/camera/map_camera.h"
#include "support/shell_game.h"

namespace Brinehold {
namespace {

using namespace Engine;
using Kind = InputEvent::Kind;
using testing::ElementsAre;

class MapCameras : public ShellGame {
 protected:
  MapCameras() {
    map.Movement.Init({0, 0, 0}, {{-500, 0, -500}, {500, 0, 500}});
    RunFrames(2);
  }

  Vec3 Rig() const { return map.Movement.GetObject().Position(); }
  float Distance() const { return glm::distance(map.Camera.GetObject().Position(), Rig()); }

  void Slide(Vec2 from, Vec2 to, int finger = 0) {
    constexpr int Steps = 10;
    Touch(Kind::PointerDown, from, finger);
    // The way is split into ten moves, the last of which lands exactly on the target.
    for (int i = 1; i <= Steps; ++i)
      Touch(Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / Steps), finger);
  }

  MapCamera map = SpawnMapCamera({.Distance = 100, .Nearest = 60, .Furthest = 120});
  const Vec2 from{200, 600};
  const Vec2 to{320, 400};
};

TEST_F(MapCameras, TheMapStaysUnderTheFingerAndThenCoastsToAStop) {
  // The point of the map under the finger before the drag has to be under it afterwards, wherever
  // the finger went.
  const Vec3 held = map.Movement.PlanePosition(from);
  Slide(from, to);
  EXPECT_LT(glm::distance(map.Movement.PlanePosition(to), held), 0.01f);

  const Vec3 released = Rig();
  Touch(Kind::PointerUp, to);
  RunSeconds(4);
  // The rig set out from the origin, so its position at release is also its direction. It must
  // coast more than one unit further that way.
  EXPECT_GT(glm::dot(Rig() - released, Normalized(released)), 1);
  const Vec3 rest = Rig();
  RunSeconds(1);
  EXPECT_LT(glm::distance(Rig(), rest), 0.01f);
}

TEST_F(MapCameras, TheRigStaysInItsBoxAndAtItsHeight) {
  // The x of 900 is cut to the box's 500, the height of 30 is dropped for the rig's own 0, and -20
  // is inside and stays.
  map.Movement.MoveCameraRigToPosition({900, 30, -20});
  RunFrames();
  EXPECT_EQ(Rig(), Vec3(500, 0, -20));
}

TEST_F(MapCameras, APinchZoomsWithinTheLimitsAndDoesNotPan) {
  Touch(Kind::PointerDown, {10, 10});
  // The fingers part from about 57 to 1105 pixels, far more than it takes to reach the nearest
  // distance of 60. One move back then reaches the furthest, 120.
  Slide({50, 50}, {500, 1000}, 1);
  EXPECT_NEAR(Distance(), 60, 0.01);
  Touch(Kind::PointerMove, {50, 50}, 1);
  EXPECT_NEAR(Distance(), 120, 0.01);
  EXPECT_EQ(Rig(), Vec3(0));
}

TEST_F(MapCameras, AFingerOnTheInterfaceMovesNothing) {
  // A shape over the map takes the touch before the map can.
  ui.Shape(Theme::Dim);
  Slide(from, to);
  EXPECT_EQ(Rig(), Vec3(0));
}

TEST_F(MapCameras, AnotherCameraLocksTheMapAndOnlyTheLastSwitchIsAnswered) {
  auto& other = Spawn<VirtualCamera>();
  other.GetObject().SetPosition({40, 20, 0});
  std::vector<std::string> arrivals;
  map.Blendview.SwitchToMainCamera([&] { arrivals.push_back("main"); });
  // Overtakes the switch just begun, whose callback must then not be called.
  map.Blendview.SwitchToCamera(
      other, map.Movement.GetObject(), [&] { arrivals.push_back("other"); }, MaskOf(11));
  Slide(from, to);
  Touch(Kind::PointerUp, to);
  // Half a second is too short for the blend to arrive. The further second completes it.
  RunSeconds(0.5);
  EXPECT_THAT(arrivals, ElementsAre());
  RunSeconds(1);
  EXPECT_THAT(arrivals, ElementsAre("other"));
  EXPECT_EQ(map.Camera.GetObject().Position(), other.GetObject().Position());
  EXPECT_EQ(map.Camera.CullingMask, MaskOf(11));
  EXPECT_EQ(Rig(), Vec3(0));

  // The way back restores the culling mask and gives the map to the finger again.
  map.Blendview.SwitchToMainCamera();
  RunSeconds(1.5);
  EXPECT_EQ(map.Camera.CullingMask, AllLayers);
  Slide(from, to);
  EXPECT_NE(Rig(), Vec3(0));
}

}  // namespace

}  // namespace Brinehold
