// A restless pair of players: seeded taps, presses and releases on the
// scenario screen, the end-turn icon now and then, the back key and a new
// start from the menu, for 30 days of play. The camera stays in the map, the
// input is never held, and no stored file changes.
#include <random>

#include "scenario_fixture.h"

namespace {

using bv::G;

class ScenarioMonkeyTest : public bvt::ScenarioTest {
 protected:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool onScenarioScreen() { return bvt::showsText("Player " + std::to_string(G().sc_local.turn)) && bvt::findImage("img/turn.png"); }
  void startFromMenu() {
    bvt::tap(95, 124);
    bvt::tap(458, 22);
    bvt::advance(2);
  }
  std::mt19937_64 rng_{20240611};
};

TEST_F(ScenarioMonkeyTest, ThirtyDaysOfTapsAndBackKeys) {
  const auto files = bvt::docsSnapshot(dir_);
  startFromMenu();
  ASSERT_TRUE(onScenarioScreen());
  long lastDay = G().sc_local.date.dayNumber();
  int days = 0, restarts = 0;
  int64_t waitSince = -1, now = 0;
  for (int step = 0; days < 30 && step < 6000; ++step) {
    const int what = pick(0, 99);
    if (what < 12) {
      bvt::tap(52, 268);  // end of turn
    } else if (what < 14) {
      bvt::back();
      bvt::advance(5);
      ASSERT_TRUE(bvt::showsText("Play Scenario"));
      EXPECT_EQ(bvt::docsSnapshot(dir_), files);
      startFromMenu();
      ++restarts;
      lastDay = G().sc_local.date.dayNumber();
    } else if (what < 24) {
      const float lists[][2] = {{52, 78}, {52, 238}, {146, 78}, {146, 238}, {52, 116}, {146, 116}, {146, 268}};
      auto p = lists[pick(0, 6)];
      bvt::tap(p[0], p[1]);
    } else if (what < 30) {
      float x = (float)pick(0, 479), y = (float)pick(0, 319);
      pick(0, 1) ? bvt::press(x, y) : bvt::release(x, y);
    } else {
      bvt::tap((float)pick(196, 479), (float)pick(0, 287));  // the map
    }
    int64_t dt = pick(0, 3) == 0 ? pick(0, 40) : 0;
    bvt::advance(dt);
    now += dt;

    ASSERT_FALSE(G().sc_players.empty());
    const bv::CellXY cam = G().sc_local.camera;
    if (G().wait == 0) {
      ASSERT_GE(cam.x, 5);
      ASSERT_GE(cam.y, 5);
      ASSERT_LE(cam.x, bv::mapW() - 4);
      ASSERT_LE(cam.y, bv::mapH() - 4);
      waitSince = -1;
    } else if (waitSince < 0) {
      waitSince = now;
    } else {
      ASSERT_LE(now - waitSince, 50) << "the input stays held";
    }
    long day = G().sc_local.date.dayNumber();
    ASSERT_GE(day, lastDay);
    days += (int)(day - lastDay);
    lastDay = day;
    ASSERT_LE(eng::pendingCount(), 20u);
  }
  bvt::advance(10);
  EXPECT_GE(days, 30);
  EXPECT_GT(restarts, 0);
  EXPECT_EQ(G().wait, 0);
  EXPECT_TRUE(onScenarioScreen());
  EXPECT_TRUE(eng::renderFrame());
  bvt::back();
  bvt::advance(5);
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
  EXPECT_EQ(bvt::docsSnapshot(dir_), files);
}

}  // namespace
