/*
 * Checks that asset loads and the instances they make end with their owner or with an explicit
 * release, and that failures are reported. Loads finish in later frames, so what a test does
 * before running the world decides whether they complete.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "support/test_world.h"

namespace Engine {
namespace {

class AssetLoading : public testing::Test {
 protected:
  TestWorld world;
  Object& stage = Object::Create("stage");
};

TEST_F(AssetLoading, ALoadThatWouldEndAfterItsOwnerOrItsReleaseMakesNothing) {
  auto owner = std::make_unique<Tracked>();
  // Neither callback may run: this load loses its owner, and the next is released in the same
  // statement.
  Assets::InstantiateModel(*owner, "ships/sloop", stage).OnCompleted([](auto) { FAIL(); });
  Assets::InstantiateModel(world, "ships/sloop", stage).OnCompleted([](auto) { FAIL(); }).Release();
  owner.reset();
  world.RunFrames(2);
  EXPECT_THAT(stage.Children(), testing::IsEmpty());
  EXPECT_EQ(Assets::HandleCount(), 0);
}

TEST_F(AssetLoading, AnInstanceGoesWithItsReleaseOrItsOwner) {
  auto owner = std::make_unique<Tracked>();
  const InstanceHandle kept = Assets::InstantiateModel(*owner, "ships/sloop", stage);
  const InstanceHandle released = Assets::Instantiate(world, "thing", stage, [](Object&) {});
  // Nothing is done before a frame has run.
  EXPECT_FALSE(kept.IsDone());
  world.RunFrames();
  EXPECT_EQ(stage.Children().size(), 2u);

  released.Release();
  world.RunFrames();
  EXPECT_THAT(stage.Children(), testing::ElementsAre(kept.Result().Get()));
  owner.reset();
  world.RunFrames();
  EXPECT_THAT(stage.Children(), testing::IsEmpty());
}

TEST_F(AssetLoading, AMissingAssetFailsAndIsNamed) {
  int failures = 0;
  Assets::InstantiateModel(world, "ships/ghost", stage).OnCompleted([&](Ref<Object> ship) {
    // A failed load still completes, with an empty reference.
    failures += !ship;
  });
  const auto ghosts = Assets::LoadLabel(world, "ghosts"), currency = Assets::LoadLabel(world, "currency");
  world.RunFrames();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(ghosts.IsDone() && !ghosts.Succeeded());
  // One entry is for the missing model and one for the label without assets.
  EXPECT_EQ(world.Logged.Take("ghost"), 2);
  EXPECT_THAT(currency.Result(), testing::Contains("currency/gold"));
}

}  // namespace
}  // namespace Engine
