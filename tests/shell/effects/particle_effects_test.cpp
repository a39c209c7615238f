#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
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

// Where the particles of a splash are drawn a moment after it starts, in a world of its own in which so many
// splashes were stocked first.
std::vector<Vec3> SplashAfterStocking(int stocked) {
  TestWorld world;
  Camera& lens = Spawn<Camera>();
  lens.GetObject().SetPosition({0, 10, -10});
  lens.GetObject().LookAt(Vec3{0});
  ParticleEffects::Stock(ParticleEffects::WaterSplash, stocked);
  world.RunFrames(3);
  const int objects = World::Current().ObjectCount();
  ParticleEffects::PlayAt(ParticleEffects::WaterSplash, Vec3{1, 0, 2}, 3);
  if (stocked > 0) EXPECT_EQ(World::Current().ObjectCount(), objects) << "the splash was made anew";
  world.RunFrames(10);
  std::vector<Vec3> drawn;
  for (const EffectVertex& vertex : World::Get<Renderer>().Collect(lens).EffectVertices()) {
    drawn.push_back(vertex.Position);
  }
  return drawn;
}

// Nothing of a stocked effect shows or draws its luck until it plays, and then it plays as one made then
// would.
TEST(ParticleEffectsStockTest, AStockedEffectPlaysAsOneMadeOnTheSpot) {
  const std::vector<Vec3> madeOnTheSpot = SplashAfterStocking(0);
  ASSERT_FALSE(madeOnTheSpot.empty());
  EXPECT_EQ(SplashAfterStocking(2), madeOnTheSpot);
}

}  // namespace
}  // namespace Brinehold
