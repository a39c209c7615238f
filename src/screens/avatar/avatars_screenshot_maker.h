#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Brinehold {

// A spot to pose in, and the cameras that look at it.
class ScreenshotSetting final : public Engine::Component {
 public:
  ScreenshotSetting(Engine::Object& exampleCharacterPosition,
                    std::vector<Engine::Ref<Engine::Camera>> cameras)
      : _exampleCharacterPosition(exampleCharacterPosition), _cameras(std::move(cameras)) {}

  // Writes one picture for each camera into the data folder, and hides the character again.
  void Photograph(Engine::Object& character);

 private:
  void Awake() override { _exampleCharacterPosition->SetActive(false); }

  Engine::Ref<Engine::Object> _exampleCharacterPosition;
  std::vector<Engine::Ref<Engine::Camera>> _cameras;
};

// A developer's tool, in no scene of the game: once started, it photographs each character in any setting.
class AvatarsScreenshotMaker final : public Engine::Component {
 public:
  AvatarsScreenshotMaker(std::vector<Engine::Ref<Engine::Object>> characters,
                         std::vector<Engine::Ref<ScreenshotSetting>> screenshotSettings)
      : _characters(std::move(characters)), _screenshotSettings(std::move(screenshotSettings)) {}

  void TakeAllScreenshotsInAllSettings();

 private:
  void Start() override;

  std::vector<Engine::Ref<Engine::Object>> _characters;
  std::vector<Engine::Ref<ScreenshotSetting>> _screenshotSettings;
};

}  // namespace Brinehold
