/*
 * Runs the screenshot maker on one model with one camera and checks that the picture file exists
 * and that the model ends up inactive. The picture's content is not examined.
 */
#include "screens/avatar/avatars_screenshot_maker.h"

#include "engine/render/model_instance.h"
#include "platform/device.h"
#include "support/played_game.h"

namespace Brinehold {
namespace {

using namespace Engine;
using ScreenshotTool = PlayedGame;

TEST_F(ScreenshotTool, WritesAPictureNamedAfterTheModelAndTheCamera) {
  Object& model = SpawnModel("props/buoy");
  auto& camera = Spawn<Camera>();
  camera.GetObject().SetName("Front");
  camera.Background = Colors::Black;
  camera.CullingMask = MaskOf(LayerCount - 1);
  auto& setting = Spawn<ScreenshotSetting>(nullptr, Object::Create("Pose"), std::vector<Ref<Camera>>{camera});
  Spawn<AvatarsScreenshotMaker>(nullptr, std::vector<Ref<Object>>{model},
                                std::vector<Ref<ScreenshotSetting>>{setting});
  // Gives the maker time to run before its results are checked.
  Driver.Wait(0.1);

  // "buoy" is the last part of the model's path and "Front" the name given to the camera's object.
  EXPECT_TRUE(CurrentDevice().Files.Exists("automated_screenshots/avatars/screen_buoy_Front_2048x2048.png"));
  EXPECT_FALSE(model.IsActive());
}

}  // namespace
}  // namespace Brinehold
