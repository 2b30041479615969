// Main menu cost, headless: a full redraw (clear, draw, render), the time
// from start-up to the first menu frame, and resident memory on the menu.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/shell/menu.h"
#include "game/core/state.h"

namespace {

std::string gDocs;

long residentKiB() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Starts the game on the full menu (tutorial declined) and returns the time
// from the engine's start to the first rendered menu frame.
double startToFirstMenuFrameMs() {
  auto t0 = std::chrono::steady_clock::now();
  eng::AppConfig cfg;
  cfg.headless = true;
  if (!eng::initApp(cfg)) return -1;
  eng::useVirtualClock();
  char tmpl[] = "/tmp/brv-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return -1;
  gDocs = tmpl;
  eng::setDocumentsDir(gDocs);
  const char* assets = std::getenv("BRV_ASSETS");
  eng::setAssetDir(assets ? assets : BRV_ASSET_DIR);
  eng::settings().simulator = true;
  eng::settings().newsUrl = "http://127.0.0.1:9/brv_xml.xml";
  std::ofstream(gDocs + "/cfg") << R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})";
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
  double startMs = startToFirstMenuFrameMs();
  long rss = residentKiB();
  std::printf("start to first menu frame: %.1f ms\n", startMs);
  std::printf("resident memory on the menu: %ld KiB\n", rss);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("resident memory after the redraws: %ld KiB\n", residentKiB());
  std::error_code ec;
  if (!gDocs.empty()) std::filesystem::remove_all(gDocs, ec);
  return 0;
}
