// What the player waits for around the hub, leaving out the GL driver.
#include <benchmark/benchmark.h>

#include "app/scenes/scenes.h"
#include "load_scene.h"
#include "run_frame.h"
#include "shell/hud/top_bar.h"
#include "shell/popups/popup_manager.h"
#include "state/data/loading/catalogue_loader.h"
#include "state/util/scene_index.h"

namespace Benchmarks {
namespace {

using namespace Brinehold;
using Engine::TestWorld;

// Budget: 500 ms from nothing to a first frame that is ready to be drawn.
void LaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    TestWorld world;
    // The game reads this once in a process; a launch must pay for it every time.
    const Catalogue catalogue = LoadCatalogue(ReadBundledData);
    benchmark::DoNotOptimize(catalogue);
    Load(SceneIndex::Loading, BuildLoadingScene);
    RunFrame(world);
  }
}

// Budget: 4 ms, for the whole frame of the hub in which it opens, and 10 canvas calls. Its pictures are
// already loaded.
void OpenInHub(benchmark::State& state, const Engine::Action& open, const Engine::Action& close) {
  TestWorld world;
  Load(SceneIndex::Loading, BuildLoadingScene);
  RunFrame(world);
  Load(SceneIndex::Archipelago, BuildArchipelagoScene);
  open();
  RunFrame(world);
  for (auto _ : state) {
    state.PauseTiming();
    close();
    RunFrame(world);
    state.ResumeTiming();
    open();
    RunFrame(world);
  }
  // Wide open, and with the hub's own controls behind it.
  world.RunSeconds(1);
  state.counters["canvas_calls"] = static_cast<double>(RunFrame(world).Calls().size());
}

void OpenSettingsPopup(benchmark::State& state) {
  OpenInHub(state, TopBar::ShowSettings, [] { PopupManager::TryClosePopup(PopupType::Settings); });
}

void OpenShopPopup(benchmark::State& state) {
  OpenInHub(state, TopBar::ShowShop, [] { PopupManager::TryClosePopup(PopupType::Shop); });
}

void OpenRewardsView(benchmark::State& state) {
  const auto open = [] { PopupManager::ShowRewardsView({{RewardType::Gold, 1}}); };
  OpenInHub(state, open, PopupManager::CloseRewardsView);
}

BENCHMARK(LaunchToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSettingsPopup)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenShopPopup)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRewardsView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
