// Main menu cost, headless: a full redraw (clear, draw, render), the time
// from start-up to the first menu frame, and resident memory on the menu.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/shell/menu.h"
#include "game/core/state.h"
#include "headless.h"

namespace {

const bvt::TempFolder& documents() {
  static const bvt::TempFolder docs("brv-bench");
  return docs;
}

// Starts the game on the full menu (tutorial declined) and returns the time
// from the engine's start to the first rendered menu frame.
double startToFirstMenuFrameMs() {
  auto t0 = std::chrono::steady_clock::now();
  eng::AppConfig cfg;
  cfg.headless = true;
  if (!eng::initApp(cfg)) return -1;
  eng::useVirtualClock();
  const std::string& docs = documents().path();
  if (docs.empty()) return -1;
  eng::setDocumentsDir(docs);
  const char* assets = std::getenv("BRV_ASSETS");
  eng::setAssetDir(assets ? assets : BRV_ASSET_DIR);
  eng::settings().simulator = true;
  eng::settings().newsUrl = "http://127.0.0.1:9/brv_xml.xml";
  std::ofstream(docs + "/cfg") << R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})";
  bv::resetGameState();
  bv::startUp();
  eng::fireAppStart();
  eng::renderFrame();
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void BM_MenuRedraw(benchmark::State& state) {
  for (auto _ : state) {
    bv::cleanImg();
    bv::menuDs();
    eng::renderFrame();
  }
  state.counters["objects"] = static_cast<double>(eng::liveCount());
}
BENCHMARK(BM_MenuRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The developer log stays in memory: only the benchmarks' own figures are printed.
  eng::setLogEcho(false);
  double startMs = startToFirstMenuFrameMs();
  long rss = bvb::residentKiB();
  std::printf("start to first menu frame: %.1f ms\n", startMs);
  std::printf("resident memory on the menu: %ld KiB\n", rss);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("resident memory after the redraws: %ld KiB\n", bvb::residentKiB());
  return 0;
}
