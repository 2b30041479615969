// The four victory rules, eliminations and the result screen.
#include <algorithm>

#include "engine/services.h"
#include "scenario_fixture.h"

namespace {

using bv::G;
using bvt::textMap;

class VictoryTest : public bvt::ScenarioTest {
 protected:
  // Three players; with a capture base in the middle for modes 3 and 4.
  void start(int mode, bv::GameDate hold = {1, 1, 1, 1}) {
    // The X in the fifth row and column is the base that base() reads at [4][4].
    build(textMap({"1...2...3", ".........", ".........", ".........", "....X....",
                   ".........", ".........", ".........", "........."},
                  mode, hold));
  }
  // Takes away heroes and cities but leaves the alive flag alone, so that the rules themselves
  // have to notice the loss. Cities of player 1 go to player 2, those of anyone else to player 1,
  // even if that player has been emptied before.
  void loseEverything(int p) {
    std::erase_if(G().sc_heroes, [p](const bv::ScenarioHero& h) { return h.owner == p; });
    for (auto& c : G().sc_cities)
      if (c.owner == p) c.owner = p == 1 ? 2 : 1;
  }
  bv::MapCell& base() { return G().sc_map[4][4]; }
  std::vector<int> alive() {
    std::vector<int> out;
    for (const auto& p : G().sc_players) out.push_back(p.alive);
    return out;
  }
  void expectResult(const char* mode, const char* who, const char* how) {
    EXPECT_TRUE(bvt::showsText("Results"));
    EXPECT_TRUE(bvt::showsText(mode));
    ASSERT_NE(bvt::findText(mode), nullptr);
    // The line naming the scenario's mode is drawn in green. The null check before it stops the
    // helper here rather than letting it follow a null pointer.
    EXPECT_EQ(bvt::findText(mode)->obj.fill().g, 1);
    EXPECT_EQ(bvt::findText(mode)->obj.fill().r, 0);
    EXPECT_TRUE(bvt::showsText(who)) << who;
    if (how) {
      EXPECT_TRUE(bvt::showsText(std::string("...won by ") + how)) << how;
    }
    EXPECT_TRUE(bvt::showsText("Exit"));
  }
};

TEST_F(VictoryTest, KillOthersEliminatesTheEmptyHandedAndTheLastOneWins) {
  start(1);
  loseEverything(3);
  EXPECT_FALSE(bv::checkGameEnded());
  EXPECT_EQ(alive(), (std::vector<int>{1, 1, 0}));
  // Two players were still alive at the first check, so the game went on. Now only player 1 is
  // left.
  loseEverything(2);
  bv::displayScenario();
  bvt::tap(52, 268);  // the end-turn icon asks the rules
  expectResult("Kill others", "Player 1", "Kill others");
  EXPECT_EQ(alive(), (std::vector<int>{1, 0, 0}));
  bvt::tap(240, 272);
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
}

TEST_F(VictoryTest, KillCommandersCountsOnlyStartingHeroes) {
  start(2);
  // Player 2 lost its commander but keeps a hired hero and its city.
  bv::ScenarioHero hired = G().sc_heroes[1];
  // The copy gets an id of its own and loses the commander mark, so player 2 still has a hero and
  // a city but no commander.
  hired.id = 9;
  hired.commander = 0;
  G().sc_heroes.erase(G().sc_heroes.begin() + 1);
  G().sc_heroes.push_back(hired);
  EXPECT_FALSE(bv::checkGameEnded());
  EXPECT_EQ(alive(), (std::vector<int>{1, 0, 1}));
  // Elimination also removes the hired hero. The city keeps its owner number and only loses its
  // army.
  EXPECT_EQ(bv::heroById(9), nullptr);
  EXPECT_EQ(G().sc_cities[1].owner, 2);
  EXPECT_FALSE(G().sc_cities[1].army[0]);
  // Player 1 without any city still wins by its living commander.
  for (auto& c : G().sc_cities) c.owner = 3;
  std::erase_if(G().sc_heroes, [](const bv::ScenarioHero& h) { return h.owner == 3; });
  EXPECT_TRUE(bv::checkGameEnded());
  expectResult("Kill commanders", "Player 1", "Kill commanders");
}

TEST_F(VictoryTest, NoCommanderLeftEndsWithNobodyWon) {
  start(2);
  // All three players fall in the same check, so the game ends without a winner to name.
  G().sc_heroes.clear();
  EXPECT_TRUE(bv::checkGameEnded());
  EXPECT_EQ(alive(), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(bvt::showsText("Kill commanders"));
  EXPECT_TRUE(bvt::showsText("Nobody won"));
  EXPECT_FALSE(bvt::showsText("Player 1"));
  EXPECT_TRUE(bvt::showsText("Exit"));
  bvt::back();
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
}

TEST_F(VictoryTest, CaptureBaseWinsForItsHolderAtAnyEndOfTurn) {
  start(3);
  EXPECT_FALSE(bv::checkGameEnded());
  // All three players are still alive and no date is involved: holding the base is enough in mode
  // 3.
  base().owner = 2;
  EXPECT_TRUE(bv::checkGameEnded());
  expectResult("Capture base", "Player 2", "Capture base");
}

TEST_F(VictoryTest, CaptureBaseFallsBackToKillOthers) {
  start(3);
  loseEverything(1);
  loseEverything(3);
  // Emptying player 3 handed its castle to player 1, which would keep player 1 alive under the
  // fallback rule. Giving every city to player 2 undoes that.
  for (auto& c : G().sc_cities) c.owner = 2;
  EXPECT_TRUE(bv::checkGameEnded());
  expectResult("Capture base", "Player 2", "Kill others");
}

TEST_F(VictoryTest, AGoneBaseNeverWins) {
  // An edited map keeps its capture mode after the base was painted over.
  for (int mode : {3, 4}) {
    // The default hold date is the first day, the day the scenario starts on, so mode 4 is tried
    // on its deciding date as well.
    start(mode);
    base().code = 0;
    // The cell still records a holder, so the rule has to look at the cell's code too and not at
    // the owner alone.
    base().owner = 2;
    EXPECT_FALSE(bv::checkGameEnded()) << mode;
    EXPECT_EQ(alive(), (std::vector<int>{1, 1, 1}));
  }
}

TEST_F(VictoryTest, HoldBaseLooksAtTheBaseOnlyOnItsDate) {
  start(4, {3, 1, 2, 1});
  base().owner = 3;
  // One day before the hold date the holder does not win yet.
  G().sc_local.date = {2, 1, 2, 1};
  EXPECT_FALSE(bv::checkGameEnded());
  G().sc_local.date = {3, 1, 2, 1};
  base().owner = 0;
  // The log is emptied first, so the message found below can only come from this check.
  eng::clearLog();
  EXPECT_FALSE(bv::checkGameEnded());
  const auto& log = eng::logLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "total failure! nobody holds base"), log.end());
  // The recorded holder wins on the date even after its elimination.
  base().owner = 3;
  bv::killPlayer(3);
  EXPECT_TRUE(bv::checkGameEnded());
  expectResult("Hold base", "Player 3", "Hold base");
}

TEST_F(VictoryTest, KillPlayerRemovesExactlyItsHeroesAndKeepsTheOthersIds) {
  start(1);
  auto& hs = G().sc_heroes;
  // Player 2 now has the first and third entries, with ids 5 and 7, around player 1's hero. A
  // removal that stops at the first match, or goes by list position instead of owner, would fail
  // here.
  hs = {hs[1], hs[0], hs[1], hs[2]};
  hs[0].id = 5;
  hs[2].id = 7;
  bv::killPlayer(2);
  ASSERT_EQ(hs.size(), 2u);
  // The remaining heroes keep ids 1 and 3. They are not renumbered to their new places in the
  // list.
  EXPECT_EQ(hs[0].id, 1);
  EXPECT_EQ(hs[1].id, 3);
  EXPECT_EQ(G().sc_players[1].alive, 0);
  EXPECT_EQ(G().sc_cities[1].owner, 2);
  EXPECT_EQ(G().sc_cities[1].army, bv::Army{});
}

TEST_F(VictoryTest, EliminatedPlayersAreSkippedByTheTurn) {
  start(1);
  // Player 2 is still marked alive when the icon is tapped. The tap has to apply the rules before
  // it passes the turn, or the turn would go to player 2.
  loseEverything(2);
  bv::displayScenario();
  bvt::tap(52, 268);
  EXPECT_EQ(G().sc_local.turn, 3);
  EXPECT_TRUE(bvt::showsText("Player 3"));
}

}  // namespace
