#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "shell/effects/particle_effects.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace Engine;

struct ParticleEffectsTest : testing::Test, TestWorld {};

TEST_F(ParticleEffectsTest, APlayedEffectIsHiddenAndPlaysTheNextOfItsKind) {
  ParticleSystem& first = ParticleEffects::PlayAt(ParticleEffects::MuzzleFlash, Vec3{1, 0, 0}, 2);
  first.GetObject().SetRotation(Euler(0, 90, 0));
  const Ref<ParticleSystem> played = first;
  // Another while the first still flies, and another kind: neither may take the first's object.
  ParticleSystem& second = ParticleEffects::PlayAt(ParticleEffects::MuzzleFlash, Vec3{2, 0, 0});
  ParticleSystem& splash = ParticleEffects::PlayAt(ParticleEffects::WaterSplash, Vec3{3, 0, 0});
  EXPECT_NE(&second, &first);
  EXPECT_NE(&splash, &first);

  ASSERT_TRUE(RunUntil([&] { return !played || !played->GetObject().IsActive(); }, first.Duration() + 1));
  ASSERT_TRUE(played) << "the effect was destroyed";
  EXPECT_EQ(first.ParticleCount(), 0);

  ParticleSystem& again = ParticleEffects::PlayAt(ParticleEffects::MuzzleFlash, Vec3{0, 0, 5}, 3);
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(again.GetObject().IsActive());
  EXPECT_EQ(again.GetObject().Position(), (Vec3{0, 0, 5}));
  EXPECT_EQ(again.GetObject().Rotation(), NoRotation);
  EXPECT_EQ(again.GetObject().Scale().y, 3);
  RunFrames(1);
  EXPECT_GT(again.ParticleCount(), 0);
}

TEST_F(ParticleEffectsTest, AnEffectGoneWithItsSceneIsMadeAfresh) {
  const Ref<ParticleSystem> splash = ParticleEffects::PlayAt(ParticleEffects::WaterSplash, Vec3{0});
  RunSeconds(splash->Duration() + 0.5);
  World::Current().ClearScene();
  EXPECT_FALSE(splash);

  ParticleSystem& next = ParticleEffects::PlayAt(ParticleEffects::WaterSplash, Vec3{0});
  RunFrames(1);
  EXPECT_GT(next.ParticleCount(), 0);
}

}  // namespace
}  // namespace Brinehold
