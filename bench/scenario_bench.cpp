// Scenario redraw costs, headless: the map view alone and the whole scenario
// screen, each with its rendered frame, on the four-player built-in map with
// four heroes and a selected hero's arrows in view.
#include <benchmark/benchmark.h>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"
#include "built_in_scenario.h"

namespace {

void heartOfTheContinent() {
  bvb::startBuiltInScenario("heart_of_continent", {0, 3, 7, 9}, {1, 0, 1, 0});
  auto& g = bv::G();
  const bv::CellXY around[4] = {{9, 9}, {13, 9}, {9, 13}, {13, 13}};
  for (int i = 0; i < 4; ++i) g.sc_heroes[i].pos = around[i];
  g.sc_local.camera = {11, 11};
  g.sc_local.selected = around[0];
}

void BM_ScenarioMapRedraw(benchmark::State& state) {
  heartOfTheContinent();
  for (auto _ : state) {
    bv::cleanImg();
    bv::displayScenarioMap();
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_ScenarioMapRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ScenarioScreenRedraw(benchmark::State& state) {
  heartOfTheContinent();
  for (auto _ : state) {
    bv::displayScenario();
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_ScenarioScreenRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
