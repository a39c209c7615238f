/*
 * Checks small helpers for scenes: distance tests, billboards, canvas scaling and an object pool.
 * Each test spawns what it needs in a fresh test world and runs frames where a result depends on
 * them, as with a billboard's turn or a destroyed object. Coin is the pool's sample object and
 * passes the pool's calls on to its own activation and destruction.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "state/util/base_pool.h"
#include "state/util/billboard.h"
#include "state/util/canvas_setup.h"
#include "state/util/scenebit_extensions.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace Engine;

struct SceneHelpers : testing::Test, TestWorld {};

TEST_F(SceneHelpers, ATargetAtExactlyTheDistanceIsNeitherCloseNorFar) {
  using namespace ScenebitExtensions;
  const Object& ship = Object::Create("Ship");
  // 600 and 800 are the short sides of a right triangle with the long side 1000, the exact
  // distance from the origin. Both comparisons are strict, so at 1000 neither holds.
  const Vec3 island{600, 0, 800};
  EXPECT_FALSE(IsCloseEnoughToTarget(ship, island, 1000));
  EXPECT_FALSE(IsFarEnoughToTarget(ship, island, 1000));
  EXPECT_TRUE(IsCloseEnoughToTarget(ship, island, 1001));
  EXPECT_TRUE(IsFarEnoughToTarget(ship, island, 999));
}

TEST_F(SceneHelpers, OnlyAMoveableBillboardFollowsTheCamera) {
  const Object& fixed = Spawn<Billboard>().GetObject();
  const Object& moveable = Spawn<MoveableBillboard>().GetObject();
  Object& camera = Spawn<Camera>().GetObject();
  // Turned before the first frame, so both billboards first face along x as the camera does. After
  // the second turn the fixed one keeps that direction.
  camera.SetRotation(Euler(0, 90, 0));
  RunFrames();
  camera.SetRotation(Euler(0, 180, 0));
  RunFrames();
  EXPECT_THAT(fixed.Forward(), IsNear(1, 0, 0));
  EXPECT_THAT(moveable.Forward(), IsNear(0, 0, -1));
}

TEST_F(SceneHelpers, AScreenWiderThanTheReferenceScalesByItsHeight) {
  for (const auto& [width, match] : {std::pair{500, 0.0f}, std::pair{900, 1.0f}}) {
    Screen.PortraitWidth = width;
    Ui::Canvas& canvas = Spawn<Ui::Canvas>();
    // The match is set as soon as the component is added, without a frame: 0 scales by width, 1 by
    // height.
    canvas.GetObject().Add<CanvasScalerRatioSetup>();
    EXPECT_EQ(canvas.Scaler.MatchWidthOrHeight, match) << width;
  }
}

// Remembers its pool in OnCreate, so that a holder can release it without knowing the pool. The
// pool answers with OnReturnedToPool, or destroys what it has no room for.
struct Coin : Component, IPooledObject {
  void OnCreate(ObjectPool& pool) override { Home = pool; }
  void Release() override { Home->Release(this); }
  void OnTakeFromPool() override { SetActive(true); }
  void OnReturnedToPool() override { SetActive(false); }
  void OnDestroyPoolObject() override { Destroy(GetObject()); }

  Ref<ObjectPool> Home;
};

TEST_F(SceneHelpers, APoolReusesWhatFitsAndDestroysTheRest) {
  // The pool keeps one object, so the order of the releases decides which one stays.
  ObjectPool pool([] { return Ref<IPooledObject>(Spawn<Coin>()); }, 1, true);
  const Ref<IPooledObject> kept = pool.Get();
  const Ref<IPooledObject> surplus = pool.Get();
  kept->Release();
  surplus->Release();
  // The object already lies in the pool; a second release would otherwise let it be handed out
  // twice.
  EXPECT_THROW(kept->Release(), std::logic_error);
  // The surplus coin is gone only after a frame has run.
  RunFrames();
  EXPECT_FALSE(surplus);
  EXPECT_TRUE(pool.Get() == kept);
}

}  // namespace
}  // namespace Brinehold
