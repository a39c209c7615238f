/*
 * Poses characters one at a time and writes a PNG for each camera of a setting. Start hides them
 * all, then photographs each in one setting picked at random, while
 * TakeAllScreenshotsInAllSettings goes through each pairing. Photograph shows its character and
 * hides it again, so the next picture does not include it.
 */
#include "screens/avatar/avatars_screenshot_maker.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "platform/device.h"
#include "state/util/randomizer.h"

namespace Brinehold {
namespace {

constexpr int PictureSide = 2048;

}  // namespace

void ScreenshotSetting::Photograph(Engine::Object& character) {
  // The example object is itself hidden in Awake and serves only to mark the place and the
  // direction.
  character.SetPosition(_exampleCharacterPosition->Position());
  character.SetRotation(_exampleCharacterPosition->Rotation());
  character.SetActive(true);
  for (const auto& camera : _cameras) {
    // The camera draws into a texture of its own for this capture, and is given back its empty
    // target afterwards.
    camera->TargetTexture = std::make_shared<Engine::RenderTexture>(PictureSide, PictureSide);
    const Engine::Pixels picture = Engine::World::Get<Engine::Renderer>().Capture(*camera);
    camera->TargetTexture = nullptr;

    // A character "Hero" and a camera "Front" give screen_Hero_Front_2048x2048.png.
    const std::string path = fmt::format("automated_screenshots/avatars/screen_{0}_{1}_{2}x{2}.png",
                                         character.Name(), camera->GetObject().Name(), PictureSide);
    Engine::CurrentDevice().Files.Write(path, Engine::EncodePng(picture));
    Engine::Console::Info("Took screenshot to: {0}", path);
  }
  character.SetActive(false);
}

void AvatarsScreenshotMaker::Start() {
  for (const auto& character : _characters) character->SetActive(false);
  // A random pick needs at least one setting.
  if (_screenshotSettings.empty()) return;
  for (const auto& character : _characters) {
    Randomizer::GetRandomElement(_screenshotSettings)->Photograph(*character);
  }
}

void AvatarsScreenshotMaker::TakeAllScreenshotsInAllSettings() {
  for (const auto& character : _characters) {
    for (const auto& setting : _screenshotSettings) setting->Photograph(*character);
  }
}

}  // namespace Brinehold
