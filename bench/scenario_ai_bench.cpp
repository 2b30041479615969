// The scenario's computer player, headless: one whole run (its immediate
// phases, all planning and queueing, no playback) on "Heart of the
// Continent" with four computer players at a mid-game state, the soak's
// pace in simulated days a second on that map, the largest built-in one,
// and the resident memory of a long game there (a frame drawn after every
// turn, as the window would).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/app.h"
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
  static const bvb::TempFolder docs("brv-bench-ai");
  if (!docs.path().empty()) eng::setDocumentsDir(docs.path());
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

// Resident memory after 10 and after 60 days of one computer-only game: a
// long game must not grow once its pictures are loaded.
void BM_SoakMemory(benchmark::State& state) {
  bvb::ensureHeadless();
  ensureDocuments();
  double day10 = 0, day60 = 0;
  for (auto _ : state) {
    if (!bvt::startComputerScenario(7, kMap)) {
      state.SkipWithError("the scenario did not start");
      return;
    }
    auto frame = [] { eng::renderFrame(); };
    bvt::playComputerScenario(10, frame);
    day10 = bvb::residentKiB() / 1024.0;
    bvt::ScenarioPlay play = bvt::playComputerScenario(60, frame);
    day60 = bvb::residentKiB() / 1024.0;
    state.counters["ended"] = play.ended;
    state.counters["day"] = (double)bv::G().sc_local.date.dayNumber();
  }
  state.counters["rss_day10_MB"] = day10;
  state.counters["rss_day60_MB"] = day60;
}
BENCHMARK(BM_SoakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
