// Battle costs, headless: one decision of the computer player, whole
// computer-against-computer fast battles on the virtual clock (scene built,
// never rasterised), and a battle redraw with its rendered frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/battle/battle.h"
#include "game/core/state.h"
#include "game/data/tables.h"
#include "support/computer_battle.h"
#include "headless.h"

namespace {

using bvb::ensureHeadless;

void startComputerBattle(uint64_t seed, int type, int tier) {
  bvt::startComputerBattle(seed, type, tier);
}

void BM_AiDecision(benchmark::State& state) {
  ensureHeadless();
  startComputerBattle(42, 1, 5);
  eng::cancelAllGroups();
  // The position is copied out of the global state once, so each iteration plans from the same
  // const battle and the timings compare like with like.
  const bv::Battle b = *bv::G().battle;
  for (auto _ : state) {
    bv::AiPlan p = bv::planAiMove(b);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_AiDecision)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The seed starts at 1 on each call, so a run with more iterations replays the same battles before
// adding new ones.
void BM_ComputerBattle(benchmark::State& state) {
  ensureHeadless();
  uint64_t seed = 1;
  int64_t turns = 0;
  for (auto _ : state) {
    // Type and tier follow from the seed and repeat every ten battles: seed 1 gives type 1, tier
    // 2; seed 10 gives type 0, tier 1.
    int type = (int)(seed % 2), tier = 1 + (int)(seed % 5);
    startComputerBattle(seed++, type, tier);
    // Time moves in steps of 10 virtual seconds until the battle ends; the cap of three virtual
    // hours, 1080 steps, keeps an endless battle from hanging the benchmark.
    for (int64_t t = 0; bv::battleLive() && t < 3 * 3600 * 1000; t += 10000) eng::advance(10000);
    turns += bv::G().battleSerial;
  }
  state.counters["battles/s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
  state.counters["turns/battle"] = (double)turns / (double)state.iterations();
}
BENCHMARK(BM_ComputerBattle)->Unit(benchmark::kMillisecond);

void BM_BattleRedraw(benchmark::State& state) {
  ensureHeadless();
  startComputerBattle(7, 1, 5);
  eng::cancelAllGroups();
  // The clock is not advanced here, so only drawing is timed.
  for (auto _ : state) {
    bv::displayBattle();
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_BattleRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
