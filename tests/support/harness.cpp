// The headless game for tests: fresh engine state, a temporary documents
// folder and a virtual clock for every test.
#include "support/harness.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>

#include "game/battle/battle.h"
#include "game/shell/menu.h"

namespace bvt {

namespace {

// Everything here works through process-wide state: the fixture resets the engine and game globals
// around each test, and the free functions act on whatever is current. Searches copy matches out
// of the draw list, while document helpers use the folder SetUp stores in gDir, so a test must
// derive from GameTest before calling them.
std::string gDir;
// Results handed out by findText/findImage stay valid for the whole test.
std::list<Shown> gFound;

// A box is a centre with half extents, so an object partly outside still counts, even one that
// only touches an edge.
bool onScreen(const eng::Obj& o) {
  eng::Box b = eng::boxOf(o);
  return b.cx + b.hw >= 0 && b.cx - b.hw <= eng::kLogicalW && b.cy + b.hh >= 0 &&
         b.cy - b.hh <= eng::kLogicalH;
}

std::vector<Shown> shown(eng::Kind kind) {
  std::vector<Shown> out;
  for (const eng::Obj& o : eng::drawList()) {
    if (o.kind() != kind || o.alpha() <= 0 || !onScreen(o)) continue;
    out.push_back({o, o.text(), o.path(), o.x(), o.y(), o.alpha()});
  }
  return out;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  // The length test comes first because the unsigned subtraction would wrap for a suffix longer
  // than the string.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::vector<Shown> texts() { return shown(eng::Kind::Text); }
std::vector<Shown> images() { return shown(eng::Kind::Image); }

bool showsText(const std::string& s) { return findText(s) != nullptr; }

const Shown* findText(const std::string& s) {
  // The match must be whole: "2" does not find "12". texts() returns a temporary, so the hit is
  // copied into gFound, a list whose elements stay put as it grows.
  for (const Shown& t : texts())
    if (t.text == s) return &gFound.emplace_back(t);
  return nullptr;
}

const Shown* findImage(const std::string& pathSuffix) {
  for (const Shown& i : images())
    if (endsWith(i.path, pathSuffix)) return &gFound.emplace_back(i);
  return nullptr;
}

int countImages(const std::string& pathSuffix) {
  int n = 0;
  for (const Shown& i : images())
    if (endsWith(i.path, pathSuffix)) ++n;
  return n;
}

void tap(float x, float y) { eng::tap(x, y); }
void press(float x, float y) { eng::injectTouch(eng::Phase::Began, x, y); }
void release(float x, float y) { eng::injectTouch(eng::Phase::Ended, x, y); }
// One press of the back key: the device reports it going down and up.
void back() {
  eng::injectKey("back", eng::KeyPhase::Down);
  eng::injectKey("back", eng::KeyPhase::Up);
}
void advance(int64_t ms) { eng::advance(ms); }

std::string docPath(const std::string& name) { return gDir + "/" + name; }

void writeDoc(const std::string& name, const std::string& content) {
  std::ofstream f(docPath(name), std::ios::binary | std::ios::trunc);
  f << content;
}

std::string readDoc(const std::string& name) {
  // A missing file reads as an empty string, just like an empty one.
  std::ifstream f(docPath(name), std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void recordStorageSteps(std::vector<std::string>* steps, std::function<void(const std::string&)> before) {
  // The probe keeps the raw pointer, so the vector must outlive it. Returning true lets the step
  // go ahead.
  eng::setStorageProbe([steps, before](const std::string& step, const std::string& name) {
    steps->push_back(step + " " + name);
    if (before) before(steps->back());
    return true;
  });
}

void refuseStorageStep(size_t n) {
  // The counter lives in the lambda and is compared before it grows: n = 2 passes two steps,
  // refuses the third and passes all later ones.
  eng::setStorageProbe([n, at = size_t(0)](const std::string&, const std::string&) mutable {
    return at++ != n;
  });
}

void GameTest::SetUp() {
  // The engine starts once per process; later tests reuse it and rely on the resets below.
  static bool started = false;
  if (!started) {
    eng::AppConfig cfg;
    cfg.headless = true;
    started = eng::initApp(cfg);
    ASSERT_TRUE(started) << "headless engine did not start";
  }
  eng::useVirtualClock();
  eng::resetScheduler();
  eng::clearScene();
  gFound.clear();
  char tmpl[] = "/tmp/brv-test-XXXXXX";
  char* made = mkdtemp(tmpl);
  ASSERT_NE(made, nullptr);
  dir_ = made;
  gDir = dir_;
  eng::setDocumentsDir(dir_);
  const char* assets = std::getenv("BRV_ASSETS");
  eng::setAssetDir(assets ? assets : BRV_ASSET_DIR);
  // Replaces all settings, so overrides such as the news address must come after it.
  eng::settings() = eng::Settings{};
  // Tests never reach out to the real news host.
  eng::settings().newsUrl = "http://127.0.0.1:9/brv_xml.xml";
  eng::seedRandom(1234);
  eng::clearRandomScript();
  eng::clearPlayedSounds();
  eng::clearLog();
  bv::resetGameState();
  bv::battleHooks() = bv::BattleHooks{};
}

void GameTest::TearDown() {
  // Goes first because a recording probe may point at a vector local to the finished test body.
  eng::setStorageProbe({});
  eng::resetScheduler();
  eng::clearScene();
  gFound.clear();
  // TearDown also runs after a failed SetUp, when no folder may exist yet.
  if (!dir_.empty()) {
    std::error_code ec;
    // A test may have taken rights off the folder; without them the removal could fail.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
}

void GameTest::startGame(bool simulator) {
  eng::settings().simulator = simulator;
  bv::startUp();
  eng::fireAppStart();
}

}  // namespace bvt
