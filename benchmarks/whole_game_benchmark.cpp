// The whole game on the headless device, which draws nothing: the frames of the scenes that the other
// benchmarks leave out, and a long stretch of play against the clock.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hosts/headless/drive/script.h"
#include "hosts/targets/failure.h"
#include "measure_frames.h"

namespace Benchmarks {
namespace {

using namespace Brinehold;

const std::filesystem::path Here = BRINEHOLD_BENCHMARK_DIR;
constexpr int FramesPerSecond = 60;

// Includes are looked for beside this file, as if the script were in it.
Drive::Script ScriptFrom(std::string_view text, const std::filesystem::path& file = Here / "script") {
  return Drive::Script{text, file.string()};
}

Drive::Script ReadScript(const std::filesystem::path& file) {
  std::ifstream stream{file};
  std::stringstream text;
  text << stream.rdbuf();
  if (!stream) Drive::Fail("cannot read {}", file.string());
  return ScriptFrom(text.str(), file);
}

// The most memory that the process has held since ForgetPeakMemory, in megabytes.
double PeakMegabytes() {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
  }
  Drive::Fail("the system tells no peak of the memory");
}

// From here on, the peak starts from what the process holds now, after giving back what earlier benchmarks
// left free. Where the system refuses, it stays the peak of the whole run, which errs only on the high side.
void ForgetPeakMemory() {
  malloc_trim(0);
  std::ofstream{"/proc/self/clear_refs"} << "5";
}

// Budget: 2 ms at the 99th percentile and 100 draw calls, over 20 seconds in the scene that the script
// leads to.
void SceneFrame(benchmark::State& state, const char* toScene) {
  try {
    Drive::Driver driver;
    ScriptFrom(toScene).Play(driver);
    MeasureFrames(state, driver);
  } catch (const Drive::Failure& failure) {
    state.SkipWithError(failure.what());
  }
}

// Budget: 20 ms on the wall clock for each second of the game, which is 50 times as fast as real time, and
// 100 MB at the most. Everything that the game does is in it but drawing: the launch, the saves, the
// network and the computer's play.
void VoyageWithoutDrawing(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  try {
    const Drive::Script voyage = ReadScript(Here / "voyage.play");
    ForgetPeakMemory();
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      Drive::Driver driver;
      voyage.Play(driver);
      driver.Quit();
      wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      gameSeconds += driver.Device().Clock.SteadySeconds();
    }
    state.counters["peak_mb"] = PeakMegabytes();
  } catch (const Drive::Failure& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  state.counters["game_seconds"] = gameSeconds;
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
  state.counters["ms_per_game_second"] = 1000 * wallSeconds / gameSeconds;
}

BENCHMARK_CAPTURE(SceneFrame, hub, "include ../tests/plays/parts/to_hub.play\nwait 8")
    ->Iterations(20 * FramesPerSecond)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrame, tutorial, "include ../tests/plays/parts/to_tutorial.play\nwait 8")
    ->Iterations(20 * FramesPerSecond)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrame, saga,
                  "include ../tests/plays/parts/to_hub.play\n"
                  "include ../tests/plays/parts/to_first_island.play\nwait 8")
    ->Iterations(20 * FramesPerSecond)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(VoyageWithoutDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
