/*
 * Checks how the brain moves the real camera between virtual ones: it cuts to the first leader,
 * then blends when priorities change. Frames last a sixtieth of a second, so thirty are half of
 * the one-second blend.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Engine {
namespace {

// The world is a base class because bases are built before members, and the members below spawn
// objects in it.
struct CameraRigTest : testing::Test, TestWorld {
  CameraRigTest() {
    Brain.BlendSeconds = 1;
    // Map leads from the first frame, as Bay keeps its lower default.
    Map.Priority = 20;
    Bay.GetObject().SetPosition({100, 0, 0});
    Bay.FieldOfView = 30;
    RunFrames();
  }

  Vec3 Eye() const { return Lens.GetObject().Position(); }

  Camera& Lens = Spawn<Camera>();
  CameraBrain& Brain = Lens.GetObject().Add<CameraBrain>();
  VirtualCamera& Map = Spawn<VirtualCamera>();
  VirtualCamera& Bay = Spawn<VirtualCamera>();
};

TEST_F(CameraRigTest, CutsToTheFirstLeaderAndGlidesToTheNextWithALevelHorizon) {
  EXPECT_FALSE(Brain.IsBlending());
  EXPECT_FALSE(Bay.IsLive());

  Map.GetObject().SetRotation(Euler(60, 0, 0));
  Bay.GetObject().SetRotation(Euler(10, 120, 0));
  Map.Priority = 0;
  // Half way, x lies between 0 and 100 and the field of view between 60 and 30, which gives 50 and
  // 45.
  RunFrames(30);
  EXPECT_TRUE(Brain.IsBlending() && Map.IsLive() && Bay.IsLive());
  EXPECT_THAT(Eye(), IsNear(50, 0, 0, 0.1f));
  EXPECT_NEAR(Lens.FieldOfView, 45, 0.1f);
  EXPECT_NEAR(Lens.GetObject().Right().y, 0, 1e-3f);

  RunFrames(31);
  EXPECT_FALSE(Brain.IsBlending() || Map.IsLive());
  EXPECT_THAT(Eye(), IsNear(100, 0, 0));
}

TEST_F(CameraRigTest, AnEqualPriorityDoesNotTakeTheLead) {
  Bay.Priority = Map.Priority;
  RunFrames();
  EXPECT_FALSE(Bay.IsLive());
}

TEST_F(CameraRigTest, LosingTheLeaderInTheMiddleOfABlendTurnsBackWithoutAJump) {
  Map.Priority = 0;
  RunFrames(29);
  // The blend is just short of half way when its goal vanishes, so the eye must stay near 50 and
  // then return to 0.
  Destroy(Bay.GetObject());
  RunFrames(2);
  EXPECT_THAT(Eye(), IsNear(50, 0, 0, 1));
  RunSeconds(1.1);
  EXPECT_THAT(Eye(), IsNear(0, 0, 0));
}

TEST_F(CameraRigTest, FollowsAndWatchesItsTargetUntilThatIsGone) {
  Object& ship = Object::Create("Ship");
  ship.SetPosition({5, 0, 0});
  ship.SetRotation(Euler(20, 90, 15));
  Map.Follow = Map.LookAt = ship;
  Map.FollowOffset = {0, 3, -4};
  // Heading takes the turn of 90 degrees but not the pitch or roll. The offset (0, 3, -4) becomes
  // (-4, 3, 0), which puts the eye at (1, 3, 0).
  Map.FollowSpace = VirtualCamera::OffsetSpace::Heading;
  RunFrames();
  EXPECT_THAT(Eye(), IsNear(1, 3, 0));
  EXPECT_THAT(Lens.GetObject().Forward(), IsNear(0.8f, -0.6f, 0));

  // The eye has 100 units to go, and half a second covers 90 of them.
  Map.FollowDamping = 1;
  ship.SetPosition({105, 0, 0});
  RunFrames(30);
  EXPECT_THAT(Eye(), IsNear(91, 3, 0, 0.1f));

  Destroy(ship);
  RunFrames();
  const Vec3 left = Eye();
  RunFrames(10);
  EXPECT_EQ(Eye(), left);
}

TEST_F(CameraRigTest, AnImpulseShakesTheCameraAndLeavesItWhereItWas) {
  Spawn<ImpulseSource>().GenerateImpulse();
  RunFrames(2);
  EXPECT_GT(glm::length(Eye()), 0.1f);
  RunSeconds(1);
  // Compared exactly, so no trace of the shake may remain in the position.
  EXPECT_EQ(Eye(), Vec3(0));
}

}  // namespace
}  // namespace Engine
