/*
 * Checks a camera's conversions between world and screen, its test of what is in view, and the
 * choice of the main camera. The expected numbers follow from the fixture's screen, half as wide
 * as it is high, and its field of view of 90 degrees.
 */
#include "engine/render/camera.h"

#include "engine/render/render_texture.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Engine {
namespace {

struct CameraTest : testing::Test, TestWorld {
  CameraTest() {
    Screen.PortraitWidth = 500;
    Screen.PortraitHeight = 1000;
    Lens.FieldOfView = 90;
  }

  Camera& Lens = Spawn<Camera>();
};

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeftAndCarryTheirDepth) {
  // The field of view is vertical: at depth 10 half the height is 10 and half the width 5, so (5,
  // 10) is the top right corner.
  EXPECT_THAT(Lens.WorldToScreen({0, 0, 10}), IsNear(250, 500, 10));
  EXPECT_THAT(Lens.WorldToScreen({5, 10, 10}), IsNear(500, 1000, 10, 0.01f));
  // Behind the camera a point is mirrored, and its depth negative.
  EXPECT_THAT(Lens.WorldToViewport({5, 0, -10}), IsNear(0, 0.5f, -10));
  // In the plane of the eye the perspective division would be by zero.
  EXPECT_TRUE(std::isfinite(Lens.WorldToViewport({5, 0, 0}).x));

  Lens.OrthographicSize = 20;
  EXPECT_THAT(Lens.WorldToViewport({5, -20, 300}), IsNear(0.75f, 0, 300));
}

TEST_F(CameraTest, ConversionsRaysAndTheDrawnPictureAgree) {
  Lens.GetObject().SetPosition({30, 80, -60});
  Lens.GetObject().SetRotation(Euler(50, -20, 0));
  const Vec3 buoy(12, 0, 15);

  for (const std::optional<float> size : {std::optional<float>(), std::optional<float>(90)}) {
    Lens.OrthographicSize = size;
    const Vec3 onScreen = Lens.WorldToScreen(buoy);
    EXPECT_THAT(Lens.ScreenToWorld(onScreen), IsNear(12, 0, 15, 0.01f));
    // The buoy stands at height 0, so the ray must meet the level plane at the buoy itself.
    EXPECT_THAT(Lens.ScreenPointToRay(onScreen).HitLevel().value(), IsNear(12, 0, 15, 0.01f));

    const Vec4 drawn = Lens.GetView().ViewProjection * Vec4(buoy, 1);
    const Vec2 pixel = (Vec2(drawn) / drawn.w * 0.5f + 0.5f) * Lens.PixelSize();
    EXPECT_THAT(Vec3(pixel, 0), IsNear(onScreen.x, onScreen.y, 0, 0.01f));
  }
}

TEST_F(CameraTest, SeesWhatIsPartlyInView) {
  // Boxes reach 1 unit each way. At their far side, z = 21, the view is 10.5 wide to either side,
  // so a box from x = 10 is seen and one from x = 11 is not.
  const struct {
    Vec3 Centre;
    bool IsSeen;
  } cases[] = {{{0, 0, 20}, true},   {{11, 0, 20}, true}, {{12, 0, 20}, false}, {{0, -21.5f, 20}, true},
               {{0, 23, 20}, false}, {{0, 0, -5}, false}, {{0, 0, 6000}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Lens.Sees({c.Centre - 1.0f, c.Centre + 1.0f}), c.IsSeen)
        << c.Centre.x << ' ' << c.Centre.y << ' ' << c.Centre.z;
  }
}

TEST_F(CameraTest, TheMainCameraIsNeverOneThatDrawsIntoATexture) {
  auto& preview = Spawn<Camera>();
  preview.TargetTexture = std::make_shared<RenderTexture>(64, 32);
  EXPECT_EQ(Camera::Main().Get(), &Lens);
  EXPECT_EQ(preview.PixelSize(), Vec2(64, 32));

  Destroy(Lens.GetObject());
  RunFrames();
  // The preview is still alive, yet does not step in.
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace Engine
