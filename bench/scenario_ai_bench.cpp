// The scenario's computer player, headless: one whole run (its immediate
// phases, all planning and queueing, no playback) on "Heart of the
// Continent" with four computer players at a mid-game state and on scattered
// square maps of three sizes before any mine is taken, the soak's pace in
// simulated days a second on that map, the largest built-in one, and the
// resident memory of a long game there (a frame drawn after every turn, as
// the window would).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/scenario/scenario.h"
#include "headless.h"
#include "support/computer_scenario.h"
#include "support/text_map.h"

namespace {

constexpr const char* kMap = "heart_of_continent";

// Stored files for the scenario start, in a folder of the benchmark's own.
void ensureDocuments() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  static const bvt::TempFolder docs("brv-bench-ai");
  if (!docs.path().empty()) eng::setDocumentsDir(docs.path());
  eng::settings().newsUrl = "http://127.0.0.1:9/brv_xml.xml";
}

// One run from the state as it is now, again and again, the players taking
// their runs in turn.
void timeTurns(benchmark::State& state, const std::vector<int>& players) {
  eng::resetScheduler();
  const bv::GameState saved = bv::G();
  size_t queued = 0, next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bv::G() = saved;
    bv::G().sc_local.turn = players[next++ % players.size()];
    eng::resetScheduler();
    state.ResumeTiming();
    bv::aiTurn();
    queued = eng::pendingCount();
  }
  state.counters["queued"] = (double)queued;
  state.counters["heroes"] = (double)saved.sc_heroes.size();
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
  timeTurns(state, {bv::G().sc_local.turn});
}
BENCHMARK(BM_AiTurnMidGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A scattered map of state.range(0) cells a side in the capture-base mode,
// four computer players with two heroes each, no mine owned: every hero
// seeks a mine, the weak ones go home and the strong ones to the base. The
// players take their runs in turn.
void BM_AiTurnNoMine(benchmark::State& state) {
  bvb::ensureHeadless();
  ensureDocuments();
  const int size = (int)state.range(0);
  std::vector<std::string> rows = bvt::scatteredRows(size, 21);
  rows[size / 2][size / 2] = 'X';
  eng::resetScheduler();
  eng::clearScene();
  bv::resetGameState();
  bv::G().battle.reset();
  bv::reloadHeroes();
  if (!bv::buildScenario(bvt::textMap(rows, 3), {}, {}, {1, 1, 1, 1})) {
    state.SkipWithError("the scenario did not start");
    return;
  }
  // A second hero for each player on a free cell; one of each pair strong.
  std::mt19937 rng(3);
  auto& heroes = bv::G().sc_heroes;
  for (int p = 1; p <= 4; ++p) {
    bv::ScenarioHero h = heroes[p - 1];
    h.id = 100 + p;
    h.army[0] = bv::ArmySlot{h.army[0]->country, 3, 40};
    do h.pos = {1 + (int)(rng() % size), 1 + (int)(rng() % size)};
    while (bv::scCell(h.pos.x, h.pos.y)->env != 0 || bv::scCell(h.pos.x, h.pos.y)->code != 0 ||
           bv::heroAt(h.pos.x, h.pos.y) >= 0);
    heroes.push_back(h);
  }
  timeTurns(state, {1, 2, 3, 4});
}
BENCHMARK(BM_AiTurnNoMine)
    ->Arg(15)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
