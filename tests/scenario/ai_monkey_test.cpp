// A restless person beside four computer players: seeded taps on the map,
// the lists and the end-turn icon, long holds, battle and report touches
// and the back key, between the computer's queued steps. No step may move
// another player's hero, nothing may break, and no stored file changes.
#include <map>
#include <random>

#include "scenario_fixture.h"
#include "support/computer_scenario.h"

namespace {

using bv::G;

class AiMonkeyTest : public bvt::ScenarioTest {
 protected:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  std::mt19937_64 rng_{20240612};
};

TEST_F(AiMonkeyTest, APersonsTouchesBetweenTheQueuedSteps) {
  const auto files = bvt::docsSnapshot(dir_);
  ASSERT_TRUE(bvt::startComputerScenario(77, "heart_of_continent"));
  int restarts = 0, battleTurns = 0, days = 0;
  long lastDay = 1;
  std::map<int, bv::CellXY> seen;  // hero id: its cell at the last look
  int seenTurn = 0, seenSerial = -1;
  for (int step = 0; step < 6000; ++step) {
    const int what = pick(0, 99);
    if (what < 4) {
      bvt::tap(52, 268);  // the end-turn icon
    } else if (what < 5 && pick(0, 3) == 0) {
      bvt::back();
      bvt::advance(5);
      ASSERT_TRUE(bvt::showsText("Play Scenario"));
      ASSERT_TRUE(bvt::startComputerScenario(77 + (++restarts), "heart_of_continent"));
      seen.clear();
      lastDay = 1;
    } else if (what < 10) {
      const float x = (float)pick(196, 479), y = (float)pick(0, 287);
      bvt::press(x, y);
      bvt::advance(pick(0, 700));
      bvt::release(x, y);
    } else if (what < 20) {
      bvt::tap((float)pick(0, 479), (float)pick(0, 319));
    } else if (what < 40) {
      bvt::tap((float)pick(196, 479), (float)pick(0, 287));  // the map
    }
    bvt::advance(pick(0, 3) == 0 ? pick(100, 3000) : pick(0, 60));
    if (G().battle && G().battle->over) bvt::tap(240, 176);

    // Within one turn and without a battle in between, only the heroes of
    // the player to move may change their cells.
    const int turn = G().sc_local.turn;
    if (G().battleSerial != seenSerial || turn != seenTurn) {
      battleTurns += G().battleSerial != seenSerial;
      seen.clear();
    }
    for (const bv::ScenarioHero& h : G().sc_heroes) {
      auto it = seen.find(h.id);
      if (it != seen.end() && h.owner != turn) {
        ASSERT_EQ(it->second, h.pos) << "hero " << h.id << " of player " << h.owner << " moved in the turn of "
                                      << turn;
      }
      seen[h.id] = h.pos;
    }
    days += (int)(G().sc_local.date.dayNumber() - lastDay);
    lastDay = G().sc_local.date.dayNumber();
    seenTurn = turn;
    seenSerial = G().battleSerial;
    const auto faults = bvt::scenarioFaults();
    ASSERT_TRUE(faults.empty()) << faults.front();
  }
  EXPECT_GT(restarts, 0);
  EXPECT_GT(battleTurns, 0);
  EXPECT_GT(days, 30);
  bvt::back();
  bvt::advance(5);
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
  EXPECT_EQ(bvt::docsSnapshot(dir_), files);
}

}  // namespace
