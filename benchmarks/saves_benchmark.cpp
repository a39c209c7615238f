#include <benchmark/benchmark.h>

#include "support/seasoned_player.h"

// The argument is the number of islands. The files are in memory, so the disk is not measured.
namespace Brinehold {
namespace {

// The budget is 8 ms for 500 islands, and twelve times that figure for ten times the islands.
void SaveAllRecords(benchmark::State& state) {
  TestGame game;
  SeasonPlayer(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SaveManager::Instance().Save(true);
    game.Logged.Entries.clear();
  }
}
BENCHMARK(SaveAllRecords)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The budget is 15 ms for 500 islands, and twelve times that figure for ten times the islands.
void LoadAllRecords(benchmark::State& state) {
  TestGame game;
  SeasonPlayer(static_cast<int>(state.range(0)));
  SaveManager::Instance().Save(true);
  for (auto _ : state) {
    for (SaveableService* service : AllSavedServices()) service->LoadData();
  }
}
BENCHMARK(LoadAllRecords)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// A minute in which the player does nothing. It must write no file.
void IdleMinute(benchmark::State& state) {
  TestGame game;
  SeasonPlayer(static_cast<int>(state.range(0)));
  game.MapSagas().AddEnergy(1);  // Energy coming back would be a change.
  game.WaitForSave();
  game.Files.WriteCount = 0;
  for (auto _ : state) game.RunSeconds(60);
  state.counters["writes"] = game.Files.WriteCount;
}
BENCHMARK(IdleMinute)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brinehold
