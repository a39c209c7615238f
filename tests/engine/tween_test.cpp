/*
 * Runs tweens and sequences on a simulated clock and checks values at moments that can be worked
 * out by hand. Each Tweening test starts them on one object, lets the TestWorld run for some
 * seconds, then reads the object's pose or counts callbacks. Together the tests fix the timing of
 * delays and loops, the order of callbacks, and what ends a tween early.
 */
#include "engine/tween/tweens.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Tweening : public testing::Test {
 protected:
  // Declared before the object, because members are made in this order and the object needs a
  // world to live in.
  TestWorld world;
  Object& object = Object::Create("object");
};

TEST(Easing, CurvesMatchTheirWellKnownValues) {
  // The values follow from the usual formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InSine
  // is 1 - cos(45°) = 0.29289. The Back curves leave the range from 0 to 1 on purpose, so results
  // must not be clamped.
  const struct {
    Ease Curve;
    float At, Value;
  } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
               {Ease::InOutCubic, 0.25f, 0.0625f},
               {Ease::InSine, 0.5f, 0.29289f},
               {Ease::OutBack, 0.5f, 1.0877f},
               {Ease::InOutBack, 0.25f, -0.09968f},
               {Ease::OutBounce, 0.5f, 0.765625f},
               {Ease::OutElastic, 0.5f, 1.015625f},
               {Ease::InOutElastic, 0.25f, 0.01197f},
               {Ease::OutExpo, 1, 1}};
  for (const auto& c : cases) EXPECT_NEAR(Eased(c.Curve, c.At), c.Value, 1e-4) << static_cast<int>(c.Curve);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndLoopsBack) {
  int completions = 0;
  const Tween tween = Tweens::Move(object, {10, 0, 0}, 1)
                          .SetRelative()
                          .SetDelay(0.5f)
                          .SetEase(Ease::Linear)
                          .SetLoops(2, LoopType::Yoyo)
                          .OnComplete(world, [&] { ++completions; });
  world.RunSeconds(0.25);
  // Moved during the delay, so the tween has to start from here and not from where the object
  // stood when it was created.
  object.SetPosition({1, 2, 3});
  world.RunSeconds(1.5);
  // 1.75 s less the delay is 1.25 s, a quarter of the way back: 1 + 10 * 0.75 = 8.5.
  EXPECT_THAT(object.Position(), IsNear(8.5f, 2, 3));
  world.RunSeconds(0.75);
  EXPECT_THAT(object.Position(), IsNear(1, 2, 3));
  EXPECT_FALSE(tween.IsActive());
  // Completing a finished tween must not call back a second time.
  tween.Complete();
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ASequenceKeepsItsOrderEvenWhenAllPassesInOneFrame) {
  std::vector<float> heights;
  const Action note = [&] { heights.push_back(object.Position().y); };
  // The joined scale lasts until 2 and the interval until 3, so the second move runs from 3 to 4.
  // It is relative and must read its start only after the first move has ended: 4 + 1 = 5.
  Sequence{world}
      .AppendCallback(note)
      .Append(Tweens::MoveY(object, 4, 1))
      .Join(Tweens::Scale(object, 3, 2))
      .InsertCallback(1, note)
      .AppendInterval(1)
      .Append(Tweens::MoveY(object, 1, 1).SetRelative())
      .AppendCallback(note)
      .Complete();
  EXPECT_THAT(heights, ElementsAre(0, 4, 5));
  EXPECT_THAT(object.LocalScale(), IsNear(3, 3, 3));
}

TEST_F(Tweening, ALoopingSequenceCallsBackInEveryLoop) {
  int starts = 0, ends = 0;
  Sequence{world}
      .AppendCallback([&] { ++starts; })
      .Append(Tweens::MoveY(object, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++ends; })
      .SetLoops(Forever);
  world.RunSeconds(1.25);
  // Loops begin at 0, 0.5 and 1 s, and two have ended by 1.25 s. The third is then half done, at
  // height 0.5.
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 2);
  EXPECT_THAT(object.Position(), IsNear(0, 0.5f, 0));
}

TEST_F(Tweening, EndsWithItsTargetEvenFromInsideItself) {
  int updates = 0;
  // The object is destroyed by its own tween's first update, so neither the completion nor the
  // delayed call bound to it may follow.
  Tweens::Move(object, {1, 0, 0}, 1)
      .OnUpdate(world,
                [&] {
                  ++updates;
                  Destroy(object);
                })
      .OnComplete(world, [] { FAIL(); });
  Tweens::DelayedCall(object, 0.5f, [] { FAIL(); });
  // The sequence belongs to the world and can outlive the object. If it gets as far as KillAll,
  // the next callback, due at the same moment, must still not run.
  Sequence{world}
      .AppendInterval(0.1f)
      .Append(Tweens::Scale(object, 2, 0.1f))
      .AppendCallback([&] { Tweens::KillAll(world); })
      .AppendCallback([] { FAIL(); });
  world.RunSeconds(2);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(Tweening, OnlyRealTimeTweensRunWhileTheGameStands) {
  Time::SetScale(0);
  Tweens::Scale(object, 2, 1);
  // Half a second of real time at double speed covers the whole second of the move.
  Tweens::MoveY(object, 2, 1).IgnoreTimeScale().SetTimeScale(2);
  world.RunSeconds(0.5);
  EXPECT_THAT(object.LocalScale(), IsNear(1, 1, 1));
  EXPECT_THAT(object.Position(), IsNear(0, 2, 0));
}

TEST_F(Tweening, APathIsWalkedAtItsSpeedFacingAhead) {
  // With SetSpeedBased the 5 is a speed, not a duration. After one second the object has gone 5
  // units: 2 along z and 3 along x.
  Tweens::Path(object, {{0, 0, 0}, {0, 0, 2}, {8, 0, 2}}, 5, {PathType::Linear, 0.01f})
      .SetSpeedBased()
      .SetEase(Ease::Linear);
  world.RunSeconds(1);
  EXPECT_THAT(object.Position(), IsNear(3, 0, 2));
  EXPECT_THAT(object.Forward(), IsNear(1, 0, 0));
}

TEST_F(Tweening, JumpsPunchesAndShakesPeakAndComeToRest) {
  Tweens::Jump(object, {10, 0, 0}, 15, 1, 1);
  Tweens::PunchScale(object, Vec3{1}, 1, 0);
  world.RunSeconds(0.5);
  EXPECT_THAT(object.Position(), IsNear(5, 15, 0));
  EXPECT_THAT(object.LocalScale(), IsNear(2, 2, 2));
  // The jump and the punch must end before the shake begins, since the shake has to come to rest
  // at (10, 0, 0).
  world.RunSeconds(0.5);
  Tweens::ShakePosition(object, {1, 1, 0}, 1);
  world.RunSeconds(0.1);
  // The shake's course is not fixed, so the test asks only that the object has left its place.
  EXPECT_GT(glm::distance(object.Position(), Vec3{10, 0, 0}), 0);
  world.RunSeconds(1);
  EXPECT_THAT(object.Position(), IsNear(10, 0, 0));
  EXPECT_THAT(object.LocalScale(), IsNear(1, 1, 1));
}

}  // namespace
}  // namespace Engine
