// Credits and balance tools, headless: one frame of the scrolling credits
// (the 16 ms clock step with its climbs and recycles, alone and with the
// software-rendered frame), the tier-5 matrix drawn and rendered, and the
// full balance report.
#include <benchmark/benchmark.h>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/core/state.h"
#include "game/credits/credits.h"
#include "headless.h"

namespace {

void BM_CreditsFrame(benchmark::State& state) {
  bvb::ensureHeadless();
  bv::credits();
  eng::advance(6000);  // rows on the whole screen
  eng::renderFrame();
  for (auto _ : state) {
    eng::advance(16);
    eng::renderFrame();
  }
  state.counters["objects"] = static_cast<double>(eng::liveCount());
  eng::cancelAllGroups();
}
BENCHMARK(BM_CreditsFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CreditsStep(benchmark::State& state) {
  bvb::ensureHeadless();
  bv::credits();
  eng::advance(6000);
  for (auto _ : state) eng::advance(16);
  state.counters["objects"] = static_cast<double>(eng::liveCount());
  eng::cancelAllGroups();
}
BENCHMARK(BM_CreditsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CompareAllTier5(benchmark::State& state) {
  bvb::ensureHeadless();
  bv::G().choose[2] = 5;
  for (auto _ : state) {
    bv::compareall();
    eng::renderFrame();
  }
  state.counters["objects"] = static_cast<double>(eng::liveCount());
}
BENCHMARK(BM_CompareAllTier5)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BalanceCheckFull(benchmark::State& state) {
  for (auto _ : state) {
    eng::clearLog();
    bv::balanceCheckFull();
  }
  state.counters["lines"] = static_cast<double>(eng::logLines().size());
}
BENCHMARK(BM_BalanceCheckFull)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
