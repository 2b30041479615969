// The headless engine for benchmarks that may run before or after the menu
// benchmark's own start-up.
#pragma once
#include <cstdlib>
#include <string>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/services.h"
#include "support/process_memory.h"
#include "support/temp_folder.h"

namespace bvb {

// The resident memory of this process; -1 when unknown.
inline long residentKiB() { return bvt::processStatusKiB("VmRSS"); }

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
