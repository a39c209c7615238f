/*
 * Limits the log to warnings and worse, then asks for 60 frames a second and a screen that stays
 * awake.
 */
#include "shell/launch/game_settings_initializer.h"

#include "engine/core/log.h"
#include "platform/device.h"

namespace Brinehold {
namespace {

constexpr int FramesPerSecond = 60;

}  // namespace

void GameSettingsInitializer::Start() {
  Engine::Log::Configure(Engine::LogLevel::Warning, "[Brinehold][{Level}] {Message}");
  Engine::IScreen& screen = Engine::CurrentDevice().Screen;
  screen.SetTargetFrameRate(FramesPerSecond);
  screen.KeepAwake(true);
}

}  // namespace Brinehold
