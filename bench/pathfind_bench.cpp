// One grid path search on a 64 x 64 grid: open ground corner to corner, a
// maze whose only path winds through most of its corridors, and a grid cut
// in two by a wall with the goal on the far side.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/pathfind.h"

namespace {

const eng::Walkable kOpen = [](int code) { return code == 0; };

// A perfect maze dug from (1, 1): rooms on odd cells, walls between them.
eng::Grid maze64() {
  eng::Grid g(64, 64, 1);
  std::mt19937 rng(7);
  std::vector<eng::GridPoint> stack{{1, 1}};
  g.at(1, 1) = 0;
  while (!stack.empty()) {
    eng::GridPoint p = stack.back();
    eng::GridPoint options[4];
    int n = 0;
    const int d[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    for (auto& s : d) {
      int x = p.x + s[0], y = p.y + s[1];
      if (x >= 1 && x <= 63 && y >= 1 && y <= 63 && g.at(x, y) == 1) options[n++] = {x, y};
    }
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    eng::GridPoint q = options[rng() % n];
    g.at((p.x + q.x) / 2, (p.y + q.y) / 2) = 0;
    g.at(q.x, q.y) = 0;
    stack.push_back(q);
  }
  return g;
}

// One search from start to goal, again and again on the same grid.
void timeSearch(benchmark::State& state, const eng::Grid& g, eng::GridPoint start, eng::GridPoint goal) {
  eng::Pathfinder pf;
  size_t cells = 0;
  for (auto _ : state) {
    auto path = pf.findPath(g, kOpen, start, goal);
    cells = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["cells"] = (double)cells;
  state.counters["expanded"] = pf.expanded();
}

void BM_PathOpen64(benchmark::State& state) { timeSearch(state, eng::Grid(64, 64), {1, 1}, {64, 64}); }
BENCHMARK(BM_PathOpen64)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PathMaze64(benchmark::State& state) { timeSearch(state, maze64(), {1, 1}, {63, 63}); }
BENCHMARK(BM_PathMaze64)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A wall down column 32: the first search finds no path, the others are
// refused by the areas it labelled.
void BM_PathNone64(benchmark::State& state) {
  eng::Grid g(64, 64);
  for (int y = 1; y <= 64; ++y) g.at(32, y) = 1;
  timeSearch(state, g, {1, 1}, {64, 64});
}
BENCHMARK(BM_PathNone64)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
