// Tutorial cost, headless: one step drawn with its overlay and rendered, on
// the fast-battle copy (step 0) and on the scripted battle (step 10).
#include <benchmark/benchmark.h>

#include "engine/scene.h"
#include "engine/scheduler.h"
#include "game/core/state.h"
#include "game/data/tables.h"
#include "game/tutorial/tutorial.h"
#include "headless.h"

namespace {

void tutorialFromScratch() {
  bvb::ensureHeadless();
  eng::resetScheduler();
  eng::clearScene();
  bv::resetGameState();
  bv::G().heroes = bv::tables().heroes__;
}

void BM_TutorialSetupLesson(benchmark::State& state) {
  tutorialFromScratch();
  for (auto _ : state) {
    bv::G().tutorialStep = 0;
    bv::startTutorial();
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_TutorialSetupLesson)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TutorialBattleLesson(benchmark::State& state) {
  tutorialFromScratch();
  bv::G().tutorialStep = 7;
  bv::startTutorial();  // the scripted battle, the person to move
  eng::cancelAllGroups();
  for (auto _ : state) {
    bv::G().tutorialStep = 10;
    bv::startTutorial();
    eng::renderFrame();
  }
  state.counters["objects"] = (double)eng::liveCount();
}
BENCHMARK(BM_TutorialBattleLesson)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
