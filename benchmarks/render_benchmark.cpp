/*
 * Measures how long the renderer takes to collect an unmoving board for one camera, at 120 and at
 * 640 tiles, and reports the objects and batches.
 */
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/model_instance.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace Engine {
namespace {

// Culling, sorting and batching a board of tiles with a character on every tenth.
void CollectBoard(benchmark::State& state) {
  constexpr int Columns = 20;
  TestWorld world;
  for (int tile = 0; tile < state.range(0); ++tile) {
    // Columns are centred on x = 0 and rows run along z from 0: tile 45 gives (5 - 10, 0, 2) * 2 =
    // (-10, 0, 4).
    const Vec3 place = Vec3(tile % Columns - Columns / 2, 0, tile / Columns) * 2.0f;
    SpawnModel(tile % 3 ? "tiles/grass" : "tiles/sand").SetPosition(place);
    if (tile % 10 == 0) SpawnModel("characters/pirate_warrior").SetPosition(place);
  }
  auto& camera = Spawn<Camera>();
  camera.GetObject().SetPosition({0, 60, -40});
  camera.GetObject().LookAt({0, 0, 20});

  size_t batches = 0;
  for (auto _ : state) batches = World::Get<Renderer>().Collect(camera).Batches().size();
  state.counters["objects"] = World::Current().ObjectCount();
  state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(CollectBoard)->Arg(120)->Arg(640)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
