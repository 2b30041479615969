// Hero editor screens, headless: the browser and the one-screen editor, each
// drawn from scratch and rendered as one frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app.h"
#include "engine/scene.h"
#include "game/core/catalogue.h"
#include "game/core/state.h"
#include "game/data/tables.h"
#include "game/editors/herocreator.h"
#include "headless.h"

namespace {

// The catalogue with a few player's heroes, the browser on the last one.
void prepare() {
  bvb::ensureHeadless();
  eng::clearScene();
  bv::resetGameState();
  bv::reloadHeroes();
  bv::G().arrows.assign(129, 0);
  const auto countries = bv::editorCountries();
  for (int i = 0; i < 5; ++i)
    bv::G().heroes.push_back(bv::HeroType{"Mine" + std::to_string(i), countries[i % countries.size()],
                                          1 + i, {1 + i % 5}, 10, 8, 6, std::nullopt});
  bv::G().hcc.pos = (int)bv::G().heroes.size() - 1;
  bv::G().hcc.attr = {2, 4};
}

void BM_HeroBrowserFrame(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    bv::heroCreator0();
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_HeroBrowserFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HeroEditorFrame(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    bv::heroCreatorNew();
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_HeroEditorFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);


}  // namespace
