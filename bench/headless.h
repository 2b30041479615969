// The headless engine for benchmarks that may run before or after the menu
// benchmark's own start-up.
#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/services.h"

namespace bvb {

// The resident memory of this process; -1 when unknown.
inline long residentKiB() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// A folder of a benchmark's own under /tmp, removed with its contents when
// the object goes (a static one: when the program ends).
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) {
    std::string tmpl = "/tmp/" + prefix + "-XXXXXX";
    if (mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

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
