// One grid path search on a 64 x 64 grid: open ground corner to corner, and
// a maze whose only path winds through most of its corridors.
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

void BM_PathOpen64(benchmark::State& state) {
  eng::Grid g(64, 64);
  eng::Pathfinder pf;
  size_t cells = 0;
  for (auto _ : state) {
    auto path = pf.findPath(g, kOpen, {1, 1}, {64, 64});
    cells = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["cells"] = (double)cells;
  state.counters["expanded"] = pf.expanded();
}
BENCHMARK(BM_PathOpen64)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PathMaze64(benchmark::State& state) {
  eng::Grid g = maze64();
  eng::Pathfinder pf;
  size_t cells = 0;
  for (auto _ : state) {
    auto path = pf.findPath(g, kOpen, {1, 1}, {63, 63});
    cells = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["cells"] = (double)cells;
  state.counters["expanded"] = pf.expanded();
}
BENCHMARK(BM_PathMaze64)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
