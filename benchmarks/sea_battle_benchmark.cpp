// The sea battle at its fullest, leaving out the GL driver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "allocation_counter.h"
#include "app/scenes/scenes.h"
#include "engine/render/mesh.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/picking.h"
#include "load_scene.h"
#include "missions/sea/hud/sea_battle_tutorial.h"
#include "missions/sea/sea_battle_manager.h"
#include "missions/sea/ships/mini_game_enemy_ship.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "missions/sea/ships/ship_cannons.h"
#include "missions/sea/ships/ship_controls.h"
#include "run_frame.h"
#include "shell/online/house/house_consent.h"
#include "state/util/scene_index.h"

namespace Benchmarks {
namespace {

using namespace Brinehold;
using namespace Engine;

constexpr int Frames = 1800;
constexpr int FramesPerVolley = 30;
constexpr int BallsPerVolley = 8;
// The finger of a held pull wanders this many pixels either way, so that every frame moves it.
constexpr float FingerWobble = 6;

// What is seen, and once more what casts a shadow.
size_t WorldTriangles() {
  const DrawList& list = World::Get<Renderer>().Collect(*Camera::Main());
  size_t indices = list.EffectIndices().size();
  for (const DrawBatch& batch : list.Batches()) {
    if (!batch.State.Shape) continue;
    const size_t passes = batch.State.IsSeen + batch.State.CastsShadow;
    const auto instances = static_cast<size_t>(batch.Count / batch.State.Shape->PartCount());
    indices += batch.State.Shape->GetGeometry().Indices.size() * instances * passes;
  }
  return indices / 3;
}

// Holds the ship in the middle of the arena with every pirate in range, all of them smoking and none sinking.
void KeepTheFightClose(SeaBattleManager& battle) {
  MiniGamePlayerShip& ship = battle.PlayerShip();
  ship.GetObject().SetPosition(Vec3{0});
  ship.GetHeal(static_cast<int>(ship.MaxHealth() / 2 - ship.Health()));
  float bearing = 0;
  for (const auto& pirate : battle.EnemyShips()) {
    pirate->GetObject().SetPosition(Euler(0, bearing += 90, 0) * Vec3{0, 0, 90});
    pirate->GetDamage(static_cast<int>(pirate->Health() - pirate->MaxHealth() / 2));
  }
}

// Where the finger of a held pull is in one frame: pulled back from the middle of the screen, aiming between
// two pirates.
Vec2 PullingFinger(size_t frame) {
  const Vec2 middle = Ui::ScreenSize() / 2.0f;
  const float wobble = frame % 2 == 0 ? FingerWobble : -FingerWobble;
  return middle + Vec2{-120 + wobble, -120 - wobble};
}

void PutFinger(TestWorld& world, InputEvent::Kind kind, Vec2 point) {
  world.Inputs.push_back({.Type = kind, .X = point.x, .Y = point.y});
}

// Budget: 2 ms at the 99th percentile, 100 draw calls and 150,000 triangles, with the view at its widest. The
// player holds a pull all along, and the finger moves in every frame, so that the interface picks the world
// under it each time as it does on a phone.
void FullestSeaBattleFrame(benchmark::State& state) {
  TestWorld world;
  world.Preferences.SetInt(SeaBattleTutorial::CountKey, SeaBattleTutorial::TimesShown);
  // Or the question about adverts would stand over the battle, and the finger would pull at it.
  HouseConsent::PresumeGiven(world.Preferences);
  Load(SceneIndex::Loading, BuildLoadingScene);
  world.RunFrames();
  world.Screen.SetOrientation(Orientation::Landscape);
  Load(SceneIndex::MissionSeaBattle, BuildSeaBattleScene);
  world.RunFrames(2);
  SeaBattleManager& battle = *FindFirst<SeaBattleManager>();
  ShipCannons& cannons = *FindFirst<ShipCannons>();
  PutFinger(world, InputEvent::Kind::PointerDown, Ui::ScreenSize() / 2.0f);
  world.RunSeconds(ShipControls::HeldThreshold);
  PutFinger(world, InputEvent::Kind::PointerMove, PullingFinger(1));
  world.RunFrames();
  if (!cannons.IsAiming()) state.SkipWithError("The pull did not aim the cannons");
  if (Ui::IsOverInterface(PullingFinger(0)))
    state.SkipWithError("The finger is over the interface, not the sea");

  std::vector<double> milliseconds;
  size_t drawCalls = 0, triangles = 0;
  int64_t steadyAllocations = 0, volleyAllocations = 0, shotAllocations = 0;
  for (auto _ : state) {
    const bool fires = milliseconds.size() % FramesPerVolley == 0;
    if (fires) KeepTheFightClose(battle);
    const int64_t allocationsBefore = AllocationCount();

    const auto start = std::chrono::steady_clock::now();
    if (fires) cannons.FireBall(BallsPerVolley);
    if (fires) shotAllocations += AllocationCount() - allocationsBefore;
    PutFinger(world, InputEvent::Kind::PointerMove, PullingFinger(milliseconds.size()));
    const size_t canvasCalls = RunFrame(world).Calls().size();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(elapsed.count());
    (fires ? volleyAllocations : steadyAllocations) += AllocationCount() - allocationsBefore;
    drawCalls = std::max(drawCalls, canvasCalls + WorldCalls());
    triangles = std::max(triangles, WorldTriangles());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  state.counters["triangles"] = static_cast<double>(triangles);
  // Between volleys, where nothing new comes into the battle.
  state.counters["allocations"] =
      static_cast<double>(steadyAllocations) / static_cast<double>(Frames - Frames / FramesPerVolley);
  // A volley's own frame, in which its balls are fired and an earlier volley's land.
  state.counters["volley_allocations"] =
      static_cast<double>(volleyAllocations) / static_cast<double>(Frames / FramesPerVolley);
  // Of those, the firing's own: the balls loaded, set off and heard.
  state.counters["shot_allocations"] =
      static_cast<double>(shotAllocations) / static_cast<double>(Frames / FramesPerVolley);
  state.counters["pirates_left"] = static_cast<double>(battle.EnemyShips().size());
}

BENCHMARK(FullestSeaBattleFrame)->Iterations(Frames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
