#include "app/app.h"

#include "app/showcase/showcase.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_system.h"

namespace Brinehold {

using Engine::World;

namespace {
constexpr int LaunchScene = 0;
}

App::App(Engine::Device& device, AppOptions options) : _options(std::move(options)), _world(device) {
  World::Get<Engine::Ui::PointerSystem>();  // Takes the input even in a scene with no canvas.
  RegisterScenes();
  World::Get<Engine::Scenes>().LoadNow(LaunchScene);
}

void App::Frame(float seconds) {
  if (!_isPaused) _world.Step(seconds);
}

void App::Draw() { World::Get<Engine::Renderer>().Draw(); }

void App::ForgetGraphics() { World::Get<Engine::Renderer>().ContextLost(); }

void App::RegisterScenes() {
  auto& scenes = World::Get<Engine::Scenes>();
  scenes.Register(LaunchScene, _options.FirstScene ? _options.FirstScene : BuildShowcase);
}

void App::SetPaused(bool paused) {
  _isPaused = paused;
  _world.SetPaused(paused);
}

}  // namespace Brinehold
