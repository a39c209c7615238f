#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "run_frame.h"

namespace Benchmarks {

// Runs one frame of a TestWorld or of the whole game to an iteration, and reports p99_ms, worst_ms and
// draw_calls. `beforeFrame` gets the frame's number, and counts in none of them.
template <typename Game>
void MeasureFrames(benchmark::State& state, Game& game, const std::function<void(int)>& beforeFrame = {}) {
  std::vector<double> milliseconds;
  size_t drawCalls = 0;
  for (auto _ : state) {
    if (beforeFrame) beforeFrame(static_cast<int>(milliseconds.size()));

    const auto start = std::chrono::steady_clock::now();
    const size_t canvasCalls = RunFrame(game).Calls().size();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(elapsed.count());
    drawCalls = std::max(drawCalls, canvasCalls + WorldCalls());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds.back();
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

}  // namespace Benchmarks
