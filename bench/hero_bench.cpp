// Scenario hero costs, headless: the "Hero Info" dialog over the scenario
// screen with a full pocket and worn items, and the start of a scenario
// battle against a neutral army, each with its rendered frame.
#include <benchmark/benchmark.h>

#include "engine/scene.h"
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"
#include "built_in_scenario.h"

namespace {

void twinRivers() {
  bvb::startBuiltInScenario("twin_rivers", {0, 4}, {0, 0});
  bv::ScenarioHero& h = bv::G().sc_heroes[0];
  h.items = {1, 5, 9, 13};
  for (int i = 0; i < 12; ++i) h.pocket.push_back(i % 16 + 1);
  h.level = 4;
}

void BM_HeroInfo(benchmark::State& state) {
  twinRivers();
  bv::G().jdsajd2 = 1;  // the comparison panel too
  for (auto _ : state) {
    bv::heroInfo(0);
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_HeroInfo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrepareBattle2(benchmark::State& state) {
  twinRivers();
  const bv::WildArmy wild{"germanball", 3, 1, 35, 1};
  for (auto _ : state) {
    bv::prepareBattle2(1, 0, "desert", 0, 0, wild);
    eng::renderFrame();
    state.PauseTiming();
    eng::resetScheduler();  // the computer's queued touches of this start
    state.ResumeTiming();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_PrepareBattle2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
