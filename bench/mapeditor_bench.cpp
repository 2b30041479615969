// Map editor costs, headless: a full redraw of the editor with its rendered
// frame, and the map window's redraw that every cell of a drag pays.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "headless.h"
#include "game/core/basic.h"
#include "game/core/state.h"
#include "game/editors/mapeditor.h"

namespace {

using bvb::ensureHeadless;

// A working map with something of every kind in the window.
void openBusyEditor() {
  ensureHeadless();
  eng::cancelAllGroups();
  eng::clearScene();
  bv::resetGameState();
  bv::mapGen(9, 9);
  eng::advance(5);
  auto& grid = bv::G().me_map;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      bv::MapCell& c = grid[x][y];
      c.ground = 1 + (x + y) % 4;
      switch ((x * 9 + y) % 6) {
        case 0: c.env = 1 + x % 5; break;
        case 1: c.code = 1; c.data = 1.0; c.owner = 1 + y % 4; break;
        case 2: c.code = 843; c.data = bv::WildArmy{"polandball", 2 + x % 4, 1, 35, 1}; break;
        case 3: c.code = 10; c.data = 1.0; c.owner = 1 + x; break;
        case 4: c.code = 3 + 3 * (y % 3); break;
        default: break;
      }
    }
  bv::G().me = {3, 1};
}

void BM_MapEditorRedraw(benchmark::State& state) {
  openBusyEditor();
  for (auto _ : state) {
    bv::displayMapEditor(true);
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
  eng::cancelAllGroups();
}
BENCHMARK(BM_MapEditorRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MapWindowInADrag(benchmark::State& state) {
  openBusyEditor();
  int k = 0;
  for (auto _ : state) {
    // One cell of a drag: a cell painted and the window drawn again.
    bv::cellAt(2 + k % 7, 3).ground = 1 + k % 4;
    bv::displayMap();
    ++k;
  }
  state.counters["objects"] = (double)eng::liveCount();
  eng::cancelAllGroups();
}
BENCHMARK(BM_MapWindowInADrag)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
