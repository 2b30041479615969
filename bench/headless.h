// The headless engine for benchmarks that may run before or after the menu
// benchmark's own start-up.
#pragma once
#include <cstdlib>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/services.h"

namespace bvb {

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
