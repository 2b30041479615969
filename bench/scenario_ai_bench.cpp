// The scenario's computer player, headless: one whole run (its immediate
// phases, all planning and queueing, no playback) on "Heart of the
// Continent" with four computer players at a mid-game state, and the soak's
// pace in simulated days a second on that map, the largest built-in one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/scenario/scenario.h"
#include "headless.h"
#include "support/computer_scenario.h"

namespace {

constexpr const char* kMap = "heart_of_continent";

// Stored files for the scenario start, in a folder of the benchmark's own.
void ensureDocuments() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  char tmpl[] = "/tmp/brv-bench-ai-XXXXXX";
  if (mkdtemp(tmpl)) eng::setDocumentsDir(tmpl);
  eng::settings().newsUrl = "http://127.0.0.1:9/brv_xml.xml";
}

void BM_AiTurnMidGame(benchmark::State& state) {
  bvb::ensureHeadless();
  ensureDocuments();
  if (!bvt::startComputerScenario(11, kMap)) {
    state.SkipWithError("the scenario did not start");
    return;
  }
  bvt::playComputerScenario(15);  // to the end of day 15: four heroes on the way to the base
  bv::passTurn();                 // the next computer player's turn begins
  eng::resetScheduler();
  const bv::GameState saved = bv::G();
  size_t queued = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bv::G() = saved;
    eng::resetScheduler();
    state.ResumeTiming();
    bv::aiTurn();
    queued = eng::pendingCount();
  }
  state.counters["queued"] = (double)queued;
  state.counters["heroes"] = (double)saved.sc_heroes.size();
}
BENCHMARK(BM_AiTurnMidGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SoakDaysPerSecond(benchmark::State& state) {
  bvb::ensureHeadless();
  ensureDocuments();
  uint64_t seed = 100;
  double days = 0;
  for (auto _ : state) {
    if (!bvt::startComputerScenario(seed++, kMap)) {
      state.SkipWithError("the scenario did not start");
      return;
    }
    bvt::playComputerScenario(60);
    days += (double)bv::G().sc_local.date.dayNumber() - 1;
  }
  state.counters["days_per_s"] = benchmark::Counter(days, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoakDaysPerSecond)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
