// The game's entry: reads the command line and the build settings, opens the
// window and hands over to the start-up.
#include <ctime>
#include <random>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/services.h"
#include "game/credits/credits.h"
#include "game/shell/menu.h"
#include "game/core/state.h"

namespace {

struct CommandLine {
  std::optional<std::string> dataDir, newsUrl, settingsFile;
  std::optional<bv::DevTool> dev;
  bool simulator = false;
  bool version = false;
  int windowW = 960, windowH = 640;
  bool ok = true;
  std::string error;
};

bool parseWindow(const std::string& s, int* w, int* h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  try {
    size_t used = 0;
    int ww = std::stoi(s.substr(0, x), &used);
    if (used != x) return false;
    int hh = std::stoi(s.substr(x + 1), &used);
    if (used != s.size() - x - 1) return false;
    if (ww < 160 || hh < 100 || ww > 16384 || hh > 16384) return false;
    *w = ww;
    *h = hh;
    return true;
  } catch (...) {
    return false;
  }
}

CommandLine parse(int argc, char** argv) {
  CommandLine cl;
  for (int i = 1; i < argc && cl.ok; ++i) {
    std::string a = argv[i];
    auto value = [&](std::optional<std::string>& into) {
      if (i + 1 >= argc) {
        cl.ok = false;
        cl.error = a + " needs a value";
        return;
      }
      into = argv[++i];
    };
    if (a == "--data-dir") {
      value(cl.dataDir);
    } else if (a == "--news-url") {
      value(cl.newsUrl);
    } else if (a == "--settings") {
      value(cl.settingsFile);
    } else if (a == "--dev") {
      std::optional<std::string> v;
      value(v);
      if (v && !(cl.dev = bv::parseDevTool(*v, &cl.error))) cl.ok = false;
    } else if (a == "--simulator") {
      cl.simulator = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--window") {
      std::optional<std::string> v;
      value(v);
      if (v && !parseWindow(*v, &cl.windowW, &cl.windowH)) {
        cl.ok = false;
        cl.error = "--window wants WxH, for example 960x640";
      }
    } else {
      cl.ok = false;
      cl.error = "unknown option " + a;
    }
  }
  return cl;
}

std::string exeDir() {
  char* base = SDL_GetBasePath();
  std::string dir = base ? base : "./";
  SDL_free(base);
  return dir;
}

// The player's documents folder: the one chosen, else "brimvale" in the
// desktop's data folder, where the folder of earlier versions moves on the
// first start. Created when missing. When it cannot be used the game still
// runs: saving then fails quietly and defaults apply.
std::string documentsDir(const std::optional<std::string>& chosen) {
  std::string dir;
  if (chosen) {
    dir = *chosen;
  } else {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string home = eng::userHome();
    dir = eng::userDataFolder(xdg, home, "brimvale");
    if (dir.empty()) dir = ".";
    else dir = eng::takeOverOldFolder(eng::userDataFolder(xdg, home, "Brimvale/Brimvale"), dir);
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec))
    eng::logLine("documents folder not usable, settings will not be kept: " + dir);
  return dir;
}

#ifndef BRV_INSTALLED_DATA
#define BRV_INSTALLED_DATA "../share/brimvale"
#endif

// Where an installed game keeps its assets and settings, from the binary's
// own folder.
std::string installedData(const std::string& exe) { return exe + BRV_INSTALLED_DATA; }

// The build tree's assets beside the binary, else the installed ones.
std::string assetDir(const std::string& exe) {
  if (const char* env = std::getenv("BRV_ASSETS")) return env;
  std::error_code ec;
  if (std::filesystem::is_directory(exe + "assets", ec)) return exe + "assets";
  return installedData(exe);
}

// Why the game cannot draw itself from these assets (no pictures, no font),
// naming where it looked; "" when all is there.
std::string missingAssets(const std::string& exe, const std::string& assets) {
  std::error_code ec;
  if (!std::filesystem::is_directory(assets + "/img", ec)) {
    if (std::getenv("BRV_ASSETS")) return "the pictures are missing: no folder " + assets + "/img (from BRV_ASSETS)";
    std::string installed = std::filesystem::path(installedData(exe) + "/img").lexically_normal().string();
    return "the pictures are missing: no folder " + exe + "assets/img nor " + installed;
  }
  std::string places;
  for (const std::string& font : eng::fontPlaces()) {
    if (std::filesystem::is_regular_file(font, ec)) return "";
    places += places.empty() ? font : " nor " + font;
  }
  return "the font is missing: no " + places;
}

std::string defaultSettingsFile(const std::string& exe) {
  std::error_code ec;
  if (std::filesystem::exists(exe + "brimvale.cfg", ec)) return exe + "brimvale.cfg";
  return installedData(exe) + "/brimvale.cfg";
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl = parse(argc, argv);
  if (!cl.ok) {
    std::fprintf(stderr,
                 "brimvale: %s\nusage: brimvale [--data-dir DIR] [--simulator] [--news-url URL]"
                 " [--window WxH] [--settings FILE] [--version]\n"
                 "       brimvale --dev compare | --dev showoff=COUNTRY | --dev balance\n",
                 cl.error.c_str());
    return 2;
  }
  std::string exe = exeDir();
  std::string settingsFile = cl.settingsFile.value_or(defaultSettingsFile(exe));
  std::error_code ec;
  if (cl.settingsFile || std::filesystem::exists(settingsFile, ec)) {
    if (!eng::loadSettingsFile(settingsFile))
      std::fprintf(stderr, "brimvale: settings file %s not readable, using defaults\n",
                   settingsFile.c_str());
  }
  if (cl.version) {
    std::printf("Brimvale %s\n", eng::settings().version.c_str());
    return 0;
  }
  if (cl.dev && cl.dev->kind == bv::DevTool::Balance) {
    // The reports need no window: the log and standard output.
    eng::clearLog();
    bv::balanceCheckFull();
    for (const std::string& line : eng::logLines()) std::printf("%s\n", line.c_str());
    return 0;
  }
  if (cl.simulator) eng::settings().simulator = true;
  if (cl.newsUrl) eng::settings().newsUrl = *cl.newsUrl;

  // Nothing to show the player without pictures, a font and a display: say
  // which is missing before any window opens.
  eng::setAssetDir(assetDir(exe));
  if (std::string missing = missingAssets(exe, eng::assetDir()); !missing.empty()) {
    std::fprintf(stderr, "brimvale: %s\n", missing.c_str());
    return 1;
  }
  eng::AppConfig app;
  app.windowW = cl.windowW;
  app.windowH = cl.windowH;
  std::string why;
  if (!eng::initApp(app, &why)) {
    std::fprintf(stderr, "brimvale: %s\n", why.c_str());
    return 1;
  }
  eng::setDocumentsDir(documentsDir(cl.dataDir));
  eng::setWindowIcon("img/icon.png");
  // Every run rolls its own battles.
  eng::seedRandom(std::random_device{}() ^ (uint64_t(std::time(nullptr)) << 20));
  bv::resetGameState();
  bv::startUp();
  if (cl.dev) {
    // The developer's screen in place of the menu; the back key still leads there.
    bv::DevTool tool = *cl.dev;
    eng::onAppStart([tool] { bv::showDevTool(tool); });
  }
  eng::runMainLoop();
  eng::shutdownApp();
  return 0;
}
