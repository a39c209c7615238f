// The land battle's searches, decisions and frames, leaving out the GL driver.
#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

#include "allocation_counter.h"
#include "grid/test_board.h"
#include "missions/grid/ai/ai_action.h"
#include "run_frame.h"
#include "support/test_land_battle.h"

namespace Benchmarks {
namespace {

using namespace Brinehold;
using namespace Engine;

// The largest map, with every place filled.
class CrowdedBattle : public TestLandBattle {
 public:
  CrowdedBattle() {
    HireSeekers(DecorationTier::Gray);
    HireSeekers(DecorationTier::Blue);
    HireSeekers(DecorationTier::Yellow);
    const auto isSmaller = [](const auto& a, const auto& b) { return a.Cells.size() < b.Cells.size(); };
    Begin(*std::max_element(Maps().begin(), Maps().end(), isSmaller),
          {MissionObjective::DestroyMainTarget, MissionObjective::DefeatBoss,
           MissionObjective::FindHiddenChest},
          FullCrowd());
  }
};

// Budget: 2 ms for the graph and the ways to all cells.
void SearchFiftyByFifty(benchmark::State& state) {
  constexpr int Side = 50;
  TestWorld world;
  Hexmarch::TestBoard board{Side, Side};
  for (Hexmarch::Cell* cell : board.Cells) cell->MovementCost = static_cast<float>(Random().Range(1, 4));
  Hexmarch::Unit& unit = board.Place(0, Side / 2, Side / 2);
  board.Start();
  for (auto _ : state) unit.CachePaths(board.Cells);
}

// Budget: 2 ms to choose where to go and whom to strike.
void DecideForOneUnit(benchmark::State& state) {
  CrowdedBattle battle;
  Hexmarch::CellGrid& grid = *battle.Grid;
  Hexmarch::Player& player = *grid.CurrentPlayer();
  Hexmarch::Unit& unit = *grid.Units().front();
  const auto actions = unit.GetObject().GetAllInChildren<Hexmarch::AIAction>();
  for (auto _ : state) {
    for (const auto& action : actions) {
      action->InitializeAction(player, unit, grid);
      if (action->ShouldExecute(player, unit, grid)) action->Precalculate(player, unit, grid);
      action->CleanUp(player, unit, grid);
    }
  }
}

// Budget: 2 ms at the 99th percentile and 100 draw calls, over a minute of fighting.
void LandBattleFrame(benchmark::State& state) {
  CrowdedBattle battle;
  battle.HandOverToComputer();
  Ui::CanvasSystem& canvases = World::Get<Ui::CanvasSystem>();
  std::vector<double> milliseconds;
  std::vector<int64_t> allocations;
  size_t drawCalls = 0;
  for (auto _ : state) {
    const int64_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    size_t canvasCalls = RunFrame(battle).Calls().size();
    canvasCalls += canvases.Collect(canvases.WorldCanvases(Camera::Main()->GetView())).Calls().size();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(elapsed.count());
    allocations.push_back(AllocationCount() - allocationsBefore);
    drawCalls = std::max(drawCalls, canvasCalls + WorldCalls());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  // The fighting's decisions allocate too; the effects of its blows should not.
  std::sort(allocations.begin(), allocations.end());
  state.counters["allocations"] =
      static_cast<double>(std::accumulate(allocations.begin(), allocations.end(), 0LL)) /
      static_cast<double>(allocations.size());
  state.counters["p99_allocations"] = static_cast<double>(allocations[allocations.size() * 99 / 100]);
}

BENCHMARK(SearchFiftyByFifty)->Unit(benchmark::kMillisecond);
BENCHMARK(DecideForOneUnit)->Unit(benchmark::kMillisecond);
BENCHMARK(LandBattleFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
