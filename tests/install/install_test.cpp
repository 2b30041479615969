// The desktop install: this build installed into a temporary prefix gives a
// game that starts from there, finding its assets and settings from the
// binary's own place (not from the build tree, and with no help from the
// environment).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "install/child.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using bvi::Child;
using bvi::slurp;
using bvi::waitFor;

// No DISPLAY and no asset folder: the game runs on SDL's dummy video and
// audio drivers and must find everything itself.
Child spawn(const std::vector<std::string>& argv, const fs::path& logs, const std::string& name) {
  return bvi::spawn(argv, logs, name, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
}

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    fs::create_directories(root_ / "home");
  }
  bvt::TempFolder temp_{"brv-install"};
  const fs::path root_ = temp_.path();
};

TEST_F(InstallTest, TheInstalledGameStartsFromItsOwnPlace) {
  const fs::path prefix = root_ / "prefix";
  Child install = spawn({BRV_CMAKE, "--install", BRV_BUILD_DIR, "--prefix", prefix.string()}, root_, "install");
  ASSERT_GT(install.pid, 0);
  ASSERT_EQ(waitFor(install, 120000), 0) << slurp(install.err);

  // The standard places.
  const fs::path bin = prefix / "bin" / "brimvale", data = prefix / "share" / "brimvale";
  for (const fs::path& p : {bin, data / "brimvale.cfg", data / "img" / "icon.png", data / "img" / "arrow.png",
                            data / "fonts" / "Zurevava.ttf", data / "sounds" / "m_buff.wav",
                            prefix / "share" / "applications" / "brimvale.desktop",
                            prefix / "share" / "icons" / "hicolor" / "128x128" / "apps" / "brimvale.png",
                            prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / "brimvale.png"})
    EXPECT_TRUE(fs::is_regular_file(p)) << p;
  EXPECT_FALSE(fs::exists(data / ".stamp"));
  const std::string desktop = slurp(prefix / "share" / "applications" / "brimvale.desktop");
  for (const char* line : {"[Desktop Entry]", "Name=Brimvale", "Exec=brimvale", "Icon=brimvale", "Type=Application"})
    EXPECT_NE(desktop.find(line), std::string::npos) << line;

  // --version reads the installed settings file.
  {
    std::ofstream cfg(data / "brimvale.cfg", std::ios::app);
    cfg << "version = 7.7.7-installed\n";
  }
  Child version = spawn({bin.string(), "--version"}, root_, "version");
  ASSERT_EQ(waitFor(version, 30000), 0) << slurp(version.err);
  EXPECT_EQ(slurp(version.out), "Brimvale 7.7.7-installed\n");

  // Once on the menu: the full menu writes the built-in maps into the
  // documents folder; then the game is asked to quit, as a desktop would.
  const fs::path docs = root_ / "docs";
  fs::create_directories(docs);
  std::ofstream(docs / "cfg") << R"({"Music":1,"Sounds":0,"Vibrations":0,"Tutorial":26})";
  Child game = spawn({bin.string(), "--simulator", "--data-dir", docs.string(), "--news-url",
                      "http://127.0.0.1:9/brv_xml.xml", "--window", "480x320"},
                     root_, "game");
  ASSERT_GT(game.pid, 0);
  bool onMenu = false;
  for (int waited = 0; waited < 60000 && !onMenu; waited += 50) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    onMenu = fs::exists(docs / "maps") || fs::exists(docs / "map_three_crowns");
    int status = 0;
    if (waitpid(game.pid, &status, WNOHANG) == game.pid) FAIL() << "the game ended early:\n" << slurp(game.err);
  }
  EXPECT_TRUE(onMenu) << slurp(game.err);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // a few frames on the menu
  kill(game.pid, SIGTERM);
  EXPECT_EQ(waitFor(game, 30000), 0) << slurp(game.err);
  const std::string log = slurp(game.err);
  EXPECT_EQ(log.find("image not found"), std::string::npos) << log;
  EXPECT_EQ(log.find("font not found"), std::string::npos) << log;
  EXPECT_EQ(log.find("settings file"), std::string::npos) << log;
}

}  // namespace
