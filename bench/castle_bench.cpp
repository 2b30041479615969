// Castle screen costs, headless, each with its rendered frame: the whole
// castle view of a city with all six buildings, and the amount bar, which is
// drawn again on every move of a finger along it.
#include <benchmark/benchmark.h>

#include "built_in_scenario.h"
#include "engine/app.h"
#include "engine/scene.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/data/tables.h"
#include "game/scenario/castle.h"

namespace {

void twinRiversCastle() {
  bvb::startBuiltInScenario("twin_rivers", {0, 3}, {0, 0});
  bv::ScCity& c = bv::G().sc_cities.front();
  c.owner = 1;
  c.buildings = {"m", "1", "2", "3", "4", "5"};
  c.buyable = {18, 12, 10, 6, 4};
  bv::G().maxcount = 18;
  bv::G().count = 9;
}

void BM_CastleScreen(benchmark::State& state) {
  twinRiversCastle();
  const int city = bv::G().sc_cities.front().cityid;
  for (auto _ : state) {
    bv::displayCastleSC(city);
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_CastleScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AmountBar(benchmark::State& state) {
  twinRiversCastle();
  const int city = bv::G().sc_cities.front().cityid;
  int step = 0;
  for (auto _ : state) {
    bv::G().count = step++ % 19;  // the finger moves
    bv::countBar(city, 1);
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_AmountBar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
