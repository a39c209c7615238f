/*
 * Drives a figure's animator by its parameters and reads the result from the position of its child
 * "Arm". One pass covers a looping state, a triggered state with its own speed, and the return to
 * idle.
 */
#include "engine/animation/animator.h"

#include "support/near.h"
#include "support/test_world.h"

namespace Engine {
namespace {

// Moves the arm in a straight line from the origin within one second, so half a second gives half
// of `to`.
AnimationClip Slide(std::string name, Vec3 to, bool loops) {
  return {std::move(name),
          1,
          loops,
          {{"Arm", AnimationTrack::Property::Position, false, {0, 1}, {Vec4{0}, {to, 0}}}}};
}

TEST(Animator, FollowsItsParametersAndReturnsToRest) {
  TestWorld world;
  Object& figure = Object::Create("figure");
  Object& arm = figure.CreateChild("Arm");
  arm.SetLocalPosition({0, 0, 7});
  auto& animator = figure.Add<Animator>(std::vector{
      AnimationClip{"Idle", 1, true, {}}, Slide("Walk", {4, 0, 0}, true), Slide("Attack", {0, 4, 0}, false)});
  animator.While("IsRunning", "Idle", "Walk")
      .OnTrigger("IsAttacking", "Attack")
      .Then("Attack", "Idle")
      .SpeedBy("Attack", "Haste");

  animator.SetBool("IsRunning", true);
  // The loop is half way through its second round, so x is 4 * 0.5 = 2.
  world.RunSeconds(1.5);
  EXPECT_THAT(arm.LocalPosition(), IsNear(2, 0, 0));

  animator.SetBool("IsRunning", false);
  animator.SetFloat("Haste", 2);
  animator.SetTrigger("IsAttacking");
  world.RunFrames();
  EXPECT_GT(arm.LocalPosition().x, 1) << "the pose blends and does not snap";
  // Fifteen frames are a quarter second, doubled by "Haste" to half the clip.
  world.RunFrames(14);
  EXPECT_THAT(arm.LocalPosition(), IsNear(0, 2, 0));

  // Idle has no tracks, so the arm goes back to the z of 7 it had before any clip.
  world.RunSeconds(0.5);
  animator.Play("Dance");
  EXPECT_EQ(world.Logged.Take("no animation Dance"), 1);
  EXPECT_TRUE(animator.IsIn("Idle"));
  EXPECT_THAT(arm.LocalPosition(), IsNear(0, 0, 7));
}

}  // namespace
}  // namespace Engine
