// A game that cannot show itself says why in one line and stops: without a
// display, and as a lone binary with no pictures beside it or installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "install/child.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(StartTest, WhatIsMissingIsNamedAndTheGameStops) {
  bvt::TempFolder temp("brv-install");
  ASSERT_FALSE(temp.path().empty());
  const fs::path root = temp.path(), lone = root / "bin" / "brimvale";
  fs::create_directories(lone.parent_path());
  fs::copy_file(fs::path(BRV_BUILD_DIR) / "brimvale", lone);
  std::string noPictures = "brimvale: the pictures are missing: no folder ";
  noPictures += (root / "bin" / "assets" / "img").string();
  noPictures += " nor ";
  noPictures += (root / "share" / "brimvale" / "img").string();
  noPictures += "\n";
  struct Case {
    const char* what;
    std::string binary;
    std::vector<std::string> env;
    std::string line;
  };
  const Case cases[] = {
      {"no display", BRV_BUILD_DIR "/brimvale", {"SDL_AUDIODRIVER=dummy"},
       "brimvale: no display to open the window on (DISPLAY is not set, WAYLAND_DISPLAY is not set): "},
      {"no pictures", lone.string(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, noPictures},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bvi::Child game = bvi::spawn({c.binary, "--data-dir", (root / "docs").string()}, root, "game",
                                 c.env);
    ASSERT_GT(game.pid, 0);
    EXPECT_EQ(bvi::waitFor(game, 30000), 1);
    const std::string err = bvi::slurp(game.err);
    EXPECT_EQ(err.rfind(c.line, 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // that one line only
    EXPECT_FALSE(fs::exists(root / "docs"));  // nothing stored
  }
}

}  // namespace
