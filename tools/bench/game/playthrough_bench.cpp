#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "bench/game/measured_game.h"
#include "engine/app/scenes.h"
#include "engine/time/clock.h"

namespace dravok::bench {
namespace {

constexpr double kMebibyte = 1 << 20;

std::string RouteTo(std::int64_t ending) { return fmt::format("include ending-{:02}.route", ending); }

double ResidentBytes() {
  long all = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> all >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE));
}

// The own work of each frame on the way to an ending, painting included. Only the first in a process pays for what is
// loaded on first use. With DRAVOK_FRAMES set, that file gets each frame's milliseconds, a scene load as 0.
void PlaythroughFrames(benchmark::State& state) {
  std::vector<float> costs;
  MeasuredGame game;
  Handle<Node> scene_part;
  game.hand.run_frame = [&](float seconds) {
    const double start = CpuMilliseconds();
    game.Frame(seconds);
    const double cost = CpuMilliseconds() - start;
    costs.push_back(scene_part ? static_cast<float>(cost) : 0);
    if (!scene_part) scene_part = scenes::Root().AddChild("EndsWithTheScene");
  };
  for (auto _ : state) game.Play(RouteTo(state.range(0)));

  if (const char* file = std::getenv("DRAVOK_FRAMES")) {
    std::ofstream out(file);
    for (const float cost : costs) out << cost << '\n';
  }
  state.counters["frames"] = static_cast<double>(costs.size());
  state.counters["worst_ms"] = std::ranges::max(costs);
}
BENCHMARK(PlaythroughFrames)->DenseRange(1, 10)->Iterations(1)->Unit(benchmark::kMillisecond);

// A whole game as the driver plays it: looking, but not painting.
void DriverSpeed(benchmark::State& state) {
  MeasuredGame game;
  for (auto _ : state) game.Play(RouteTo(1));
  state.counters["game_seconds"] = clock::Now();
}
BENCHMARK(DriverSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same game ten times over, from the menu and back to it, painting included.
void TenGames(benchmark::State& state) {
  MeasuredGame game;
  game.hand.run_frame = [&](float seconds) { game.Frame(seconds); };
  int played = 0;
  for (auto _ : state) {
    game.Play(RouteTo(7) + "\npress @BackToMenu\nexpect scene menu\nwait 5");
    if (++played != 2 && played != 10) continue;
    game.FinishPictures();
    const auto heap = mallinfo2();
    state.counters[fmt::format("heap_mib_{}", played)] = static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
    state.counters[fmt::format("resident_mib_{}", played)] = ResidentBytes() / kMebibyte;
  }
}
BENCHMARK(TenGames)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravok::bench
