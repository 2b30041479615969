// The headless engine for benchmarks that may run before or after the menu
// benchmark's own start-up.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/services.h"
#include "support/temp_folder.h"

namespace bvb {

// The resident memory of this process; -1 when unknown.
inline long residentKiB() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

inline void ensureHeadless() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  if (!eng::headless()) {
    eng::AppConfig cfg;
    cfg.headless = true;
    eng::initApp(cfg);
  }
  const char* assets = std::getenv("BRV_ASSETS");
  eng::setAssetDir(assets ? assets : BRV_ASSET_DIR);
  eng::useVirtualClock();
}

}  // namespace bvb
