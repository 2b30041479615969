// Restless players on "Twin Rivers": seeded taps and holds on heroes, move
// arrows, the map and every dialog (hero info, equipment, spell tower,
// siege), battles played by taps and autoplay, their reports, the end-turn
// icon and the back key. No hero leaves the map, no hero wears two items of
// one slot, no stored file changes.
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "game/battle/battle.h"
#include "game/data/tables.h"
#include "scenario_fixture.h"

namespace {

namespace fs = std::filesystem;
using bv::G;

std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    out[e.path().filename().string()] = ss.str();
  }
  return out;
}

class HeroMonkeyTest : public bvt::ScenarioTest {
 protected:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  void start() {
    bvt::tap(95, 124);
    bvt::tap(458, 22);
    bvt::advance(2);
    for (auto& h : G().sc_heroes)
      for (int i = 0; i < 6; ++i) h.pocket.push_back(pick(1, (int)bv::tables().items.size()));
    // Hero 1 starts beside something that happens: a neutral army, a spell
    // tower, the rival castle, a chest or the rival hero.
    const bv::CellXY near[] = {{6, 4}, {12, 5}, {12, 14}, {4, 7}, {10, 10}};
    const bv::CellXY at = near[pick(0, 4)];
    G().sc_heroes[0].pos = at;
    if (at == bv::CellXY{10, 10}) G().sc_heroes[1].pos = {11, 10};
    G().sc_local.camera = at;
    bv::displayScenario();
  }
  // A random picture that takes a touch of the given kind on the map.
  // tinted: only those tinted (the arrows towards something to meet).
  bool tapSome(const char* field, bool tinted = false) {
    std::vector<bvt::Shown> c;
    for (const bvt::Shown& s : bvt::images())
      if (s.obj.hasNum(field) && s.obj.hasHandler() && (!tinted || s.obj.fill().b < 1)) c.push_back(s);
    if (c.empty()) return false;
    const bvt::Shown& s = c[pick(0, (int)c.size() - 1)];
    bvt::tap(s.x, s.y);
    return true;
  }
  void holdSomeHero() {
    for (const bvt::Shown& s : bvt::images())
      if (s.obj.hasNum("hid") && s.obj.hasHandler()) {
        bvt::press(s.x, s.y);
        bvt::advance(pick(0, 1) ? 600 : 100);
        bvt::release(s.x, s.y);
        return;
      }
  }
  void onMap() {
    const int what = pick(0, 99);
    if (what < 20) {
      tapSome("hid");
    } else if (what < 50) {
      if (!tapSome("px", pick(0, 1) == 0)) tapSome("hid");
    } else if (what < 55) {
      holdSomeHero();
    } else if (what < 62) {
      tapSome("number");  // pocket boxes
    } else if (what < 66) {
      tapSome("spell");
    } else if (what < 74) {
      const float dialog[][2] = {{336, 258}, {336, 166}, {376, 56}, {442, 56}, {376, 122}, {442, 122},
                                 {240, 200}, {240, 244}, {214, 206}, {458, 206}};
      auto p = dialog[pick(0, 9)];
      bvt::tap(p[0], p[1]);
    } else if (what < 77) {
      bvt::tap(52, 268);  // end of turn
    } else {
      bvt::tap((float)pick(0, 479), (float)pick(0, 319));
    }
  }
  void inBattle() {
    const int what = pick(0, 99);
    if (what < 10) {
      bvt::tap(58, 22);
      bvt::tap(284, 194);  // autoplay on
    } else if (what < 14) {
      bvt::tap(22, 22);
      bvt::tap(284, 194);  // skip the turn
    } else if (what < 60) {
      bvt::tap(bv::cellX(pick(1, 11)), bv::cellY(pick(1, 3)));
    } else {
      bvt::tap((float)pick(0, 479), (float)pick(0, 319));
    }
    bvt::advance(pick(100, 1500));
  }
  void onReport() {
    const bvt::Shown* exit = bvt::findImage("img/exit.png");
    if (pick(0, 2) == 0 || !exit) {
      bvt::tap((float)pick(0, 479), (float)pick(0, 319));
    } else {
      bvt::tap(exit->x, exit->y);
      if (pick(0, 1)) bvt::tap(exit->x, exit->y);
    }
  }
  std::mt19937_64 rng_{77031};
};

TEST_F(HeroMonkeyTest, MapDialogsBattlesReportsAndBackKeys) {
  const auto files = snapshot(dir_);
  start();
  ASSERT_TRUE(bvt::findImage("img/turn.png"));
  int battles = 0, reports = 0, restarts = 0, infos = 0;
  for (int step = 0; step < 2000; ++step) {
    if (pick(0, 299) == 0) {
      bvt::back();
      bvt::advance(5);
      ASSERT_TRUE(bvt::showsText("Play Scenario"));
      start();
      ASSERT_EQ(G().displBl, 0);
      ++restarts;
      continue;
    }
    const bool hadBattle = G().battle.has_value();
    if (G().battle && G().battle->over) {
      ++reports;
      onReport();
    } else if (G().battle) {
      inBattle();
    } else {
      if (bvt::showsText("Hero Info")) ++infos;
      if (!bvt::findImage("img/turn.png") && !bvt::showsText("Siege") && !bvt::showsText("Results")) {
        bvt::advance(5);  // a redraw on its way
      }
      if (bvt::showsText("Results")) {  // somebody won: a new game
        bvt::back();
        start();
        continue;
      }
      onMap();
    }
    battles += !hadBattle && G().battle.has_value();
    bvt::advance(pick(0, 3) == 0 ? pick(1, 40) : 0);

    for (const bv::ScenarioHero& h : G().sc_heroes) {
      ASSERT_GE(h.pos.x, 1);
      ASSERT_GE(h.pos.y, 1);
      ASSERT_LE(h.pos.x, bv::mapW());
      ASSERT_LE(h.pos.y, bv::mapH());
      std::vector<std::string> slots;
      for (int id : h.items) {
        const bv::ItemRecord* r = bv::item(id);
        ASSERT_NE(r, nullptr);
        ASSERT_FALSE(bv::isInArray(r->slot, slots)) << "two items in " << r->slot;
        slots.push_back(r->slot);
      }
    }
    ASSERT_LE(eng::pendingCount(), G().battle ? 200u : 40u) << step << " battle " << G().battle.has_value() << " over " << (G().battle && G().battle->over) << " wait " << G().wait;
  }
  EXPECT_GT(battles, 0);
  EXPECT_GT(reports, 0);
  EXPECT_GT(infos, 0);
  EXPECT_GT(restarts, 0);
  EXPECT_TRUE(eng::renderFrame());
  bvt::back();
  bvt::advance(5);
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
  EXPECT_EQ(snapshot(dir_), files);
}

}  // namespace
