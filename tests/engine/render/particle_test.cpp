/*
 * Checks when an effect ends, how many particles a steady flow holds, and that particles draw
 * nothing from the game's random source. Further layers are particle systems spawned as children
 * of the first.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "support/test_world.h"

namespace Engine {
namespace {

struct ParticleTest : testing::Test, TestWorld {};

TEST_F(ParticleTest, AnEffectRemovesItselfOnlyAfterItsLongestLayer) {
  const Ref<ParticleSystem> flash =
      Spawn<ParticleSystem>(nullptr, ParticleStyle{.Burst = 3, .Lifetime = {0.2f}});
  Spawn<ParticleSystem>(&flash->GetObject(), ParticleStyle{.Rate = 30, .Duration = 1, .Lifetime = {1}});
  flash->WhenDone = ParticleSystem::Done::Destroys;
  // The child emits for 1 second and its last particle lives for 1 more, well beyond the burst's
  // 0.2.
  EXPECT_EQ(flash->Duration(), 2);

  RunSeconds(1.8);
  EXPECT_TRUE(flash);
  RunSeconds(0.3);
  EXPECT_FALSE(flash);
}

// What is said to the first layer of an effect goes for all of its layers.
TEST_F(ParticleTest, ALoopFlowsAtItsRateAndStoppingLetsTheRestLiveOn) {
  const ParticleStyle flow{.Rate = 10, .Loops = true, .Lifetime = {2}};
  auto& foam = Spawn<ParticleSystem>(nullptr, flow);
  auto& spray = Spawn<ParticleSystem>(&foam.GetObject(), flow);
  RunSeconds(5);
  // Ten a second, each living 2 seconds, level off at 20; a second after the flow stops, half are
  // left.
  EXPECT_NEAR(foam.ParticleCount(), 20, 1);

  foam.SetEmitting(false);
  RunSeconds(1);
  EXPECT_NEAR(foam.ParticleCount(), 10, 1);
  EXPECT_NEAR(spray.ParticleCount(), 10, 1);
  foam.SetEmitting(true);
  RunSeconds(2);
  EXPECT_NEAR(foam.ParticleCount(), 20, 1);

  foam.Stop();
  RunSeconds(1);
  EXPECT_TRUE(foam.IsAlive());
  RunSeconds(1.1);
  EXPECT_FALSE(foam.IsAlive());
  EXPECT_EQ(spray.ParticleCount(), 0u);
}

TEST_F(ParticleTest, ParticlesLeaveTheGamesLuckAlone) {
  // A copy that runs on by itself: equal bits later mean that the particles' speeds left the
  // shared source where it was.
  RandomSource untouched = Random();
  Spawn<ParticleSystem>(nullptr, ParticleStyle{.Burst = 10, .Speed = {1, 2}});
  RunFrames(2);
  EXPECT_EQ(Random().NextBits(), untouched.NextBits());
}

}  // namespace
}  // namespace Engine
