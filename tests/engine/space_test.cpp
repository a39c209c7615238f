/*
 * Pins down the conventions of rotation and parenting and the bounds of the random source, with
 * poses small enough to work out by hand. The parenting test needs its TestWorld before it creates
 * objects.
 */
#include "engine/core/random.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Engine {
namespace {

TEST(Space, IsLeftHandedAndTurnsAboutZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(1, 0, 0));
  EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(0, -1, 0));
  // Shows the order of the turns: the roll takes right to up, the pitch takes up to forward, and
  // the yaw takes forward to right, (1, 0, 0).
  EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(1, 0, 0));
  EXPECT_THAT(EulerAngles(Euler(30, 200, -10)), IsNear(30, 200, 350));
  EXPECT_THAT(EulerAngles(LookRotation({1, -std::sqrt(2.0f), 1}) * Euler(0, 0, 5)), IsNear(45, 45, 5));
  EXPECT_THAT(LookRotation(-Axis::Up) * Axis::Forward, IsNear(0, -1, 0));
  EXPECT_NEAR(SignedAngle(Axis::Forward, -Axis::Right, Axis::Up), -90, 1e-3);
  EXPECT_NEAR(Angle(NoRotation, RotateTowards(NoRotation, Euler(0, 350, 0), 4)), 4, 1e-2);
}

TEST(Space, AChildFollowsItsParentAndCanKeepItsPlaceWhenItLeaves) {
  TestWorld world;
  Object& parent = Object::Create("parent");
  Object& child = parent.CreateChild("middle").CreateChild("child");
  child.SetLocalPosition({0, 0, 1});
  const uint32_t version = child.PoseVersion();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler(0, 90, 0));
  parent.SetLocalScale(2);
  EXPECT_NE(child.PoseVersion(), version);
  // The local offset of 1 doubles to 2, the yaw lays it along x, and the parent's own 10 makes 12.
  EXPECT_THAT(child.Position(), IsNear(12, 0, 0));
  EXPECT_THAT(child.InverseTransformPoint({14, 0, 0}), IsNear(0, 0, 1));
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);

  // The parent's scale of 2 has to move into the child's local scale, or the child would shrink on
  // leaving.
  child.SetParent(nullptr, Keep::WorldPose);
  EXPECT_THAT(child.Position(), IsNear(12, 0, 0));
  EXPECT_THAT(child.Forward(), IsNear(1, 0, 0));
  EXPECT_THAT(child.LocalScale(), IsNear(2, 2, 2));
}

TEST(RandomSource, WholeNumbersCoverTheRangeWithoutItsUpperBound) {
  RandomSource source{7};
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(source.Range(-2, 3));
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
  // An empty range gives back its lower bound.
  EXPECT_EQ(source.Range(4, 4), 4);
}

}  // namespace
}  // namespace Engine
