// The desktop install: this build installed into a temporary prefix gives a
// game that starts from there, finding its assets and settings from the
// binary's own place (not from the build tree, and with no help from the
// environment).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A started program: output into files, an environment of its own.
struct Child {
  pid_t pid = -1;
  fs::path out, err;
};

Child spawn(const std::vector<std::string>& argv, const fs::path& logs, const std::string& name) {
  Child c;
  c.out = logs / (name + ".out");
  c.err = logs / (name + ".err");
  // No DISPLAY and no asset folder: the game runs on SDL's dummy video and
  // audio drivers and must find everything itself.
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "HOME=" + (logs / "home").string(),
                                  "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
  std::vector<char*> args, envp;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, c.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, c.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (posix_spawn(&c.pid, args[0], &fa, nullptr, args.data(), envp.data()) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return c;
}

// Exit code, or -1 when it did not exit by itself (killed after timeoutMs).
int waitFor(const Child& c, int timeoutMs) {
  int status = 0;
  for (int waited = 0; waited < timeoutMs; waited += 20) {
    if (waitpid(c.pid, &status, WNOHANG) == c.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(c.pid, SIGKILL);
  waitpid(c.pid, &status, 0);
  return -1;
}

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/brv-install-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    fs::create_directories(root_ / "home");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_;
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
