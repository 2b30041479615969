// Texts, headless: names measured from a warm cache, names measured for the
// first time, and screens of new names rasterised and drawn; each in plain
// Latin letters and in Cyrillic, which the game's font lacks.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app.h"
#include "engine/scene.h"
#include "headless.h"

namespace {

const char* const kNames[] = {"Stonebridge", "Карта"};

// A name no earlier iteration measured or drew.
std::string freshName(int script, long n) { return kNames[script] + std::string(" ") + std::to_string(n); }

void BM_TextMeasureCached(benchmark::State& state) {
  bvb::ensureHeadless();
  std::string name = freshName(int(state.range(0)), 0);
  float w = 0, h = 0;
  for (auto _ : state) {
    eng::measureText(name, 16, &w, &h);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_TextMeasureCached)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_TextMeasureFresh(benchmark::State& state) {
  bvb::ensureHeadless();
  static long n = 0;
  float w = 0, h = 0;
  for (auto _ : state) {
    eng::measureText(freshName(int(state.range(0)), ++n), 16, &w, &h);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_TextMeasureFresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Twenty new names a frame, as a list screen full of them.
void BM_TextDrawFresh(benchmark::State& state) {
  bvb::ensureHeadless();
  static long n = 0;
  for (auto _ : state) {
    eng::clearScene();
    for (int i = 0; i < 20; ++i) eng::newText(freshName(int(state.range(0)), ++n), 240, 12 + 15 * i, 14);
    eng::renderFrame();
  }
  eng::clearScene();
}
BENCHMARK(BM_TextDrawFresh)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
