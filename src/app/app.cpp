/*
 * Runs one launch of the game: the constructor makes the world on the given device, registers a
 * builder for each scene index and loads the loading scene at once. After that the host drives it:
 * Frame steps the world, Draw and ForgetGraphics go to the renderer. Builders run later, when a
 * scene is loaded, and read the options kept in the app.
 */
#include "app/app.h"

#include "app/debug/test_ui.h"
#include "app/scenes/scenes.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_system.h"
#include "shell/hud/top_bar.h"
#include "shell/online/cloud_services_init.h"
#include "state/util/scene_index.h"

namespace Brinehold {

using Engine::World;

App::App(Engine::Device& device, AppOptions options) : _options(std::move(options)), _world(device) {
  World::Get<Engine::Ui::PointerSystem>();  // Takes the input even in a scene with no canvas.
  RegisterScenes();
  World::Get<Engine::Scenes>().LoadNow(SceneIndex::Loading);
}

void App::Frame(float seconds) {
  if (_isPaused) return;
  try {
    _world.Step(seconds);
  } catch (const std::exception& failure) {
    // Reported here, then thrown on, so the host still sees the failure and decides how to end.
    CloudServicesInit::ReportFatal(failure);
    throw;
  }
}

void App::Draw() { World::Get<Engine::Renderer>().Draw(); }

void App::ForgetGraphics() { World::Get<Engine::Renderer>().ContextLost(); }

void App::RegisterScenes() {
  auto& scenes = World::Get<Engine::Scenes>();
  const auto add = [&](int index, void (*build)(const AppOptions&)) {
    scenes.Register(index, [this, build] {
      build(_options);
      // Looked for after the build, since only then can the scene's top bar exist; a scene without
      // one gets no panel.
      if (_options.HasDebugPanel && Engine::FindFirst<TopBar>()) TestUI::Create();
    });
  };
  // A scene given by the options is registered bare, so it gets neither BuildLoadingScene's
  // managers nor the debug panel.
  if (_options.FirstScene) {
    scenes.Register(SceneIndex::Loading, _options.FirstScene);
  } else {
    add(SceneIndex::Loading, BuildLoadingScene);
  }
  add(SceneIndex::Archipelago, BuildArchipelagoScene);
  add(SceneIndex::MapSaga, BuildMapSagaScene);
  add(SceneIndex::Game, BuildExplorationScene);
  add(SceneIndex::MissionSeaBattle, BuildSeaBattleScene);
  add(SceneIndex::MissionLandBattle, BuildLandBattleScene);
  add(SceneIndex::Tutorial, BuildTutorialScene);
}

void App::SetPaused(bool paused) {
  _isPaused = paused;
  _world.SetPaused(paused);
}

}  // namespace Brinehold
