// A person plays "Twin Rivers" by touches alone: walks the hero from its
// castle onto the weak neutral army, lets autoplay fight, reads the report
// and returns to the map with the outcome written back.
#include "game/battle/battle.h"
#include "scenario_fixture.h"

namespace {

using bv::G;

class PlayTest : public bvt::ScenarioTest {
 protected:
  static float sx(int x) { return bv::windowX(x - G().sc_local.camera.x + 5); }
  static float sy(int y) { return bv::windowY(y - G().sc_local.camera.y + 5); }
  // Taps the hero on its cell unless it is selected, then the arrow one
  // cell on.
  static void walk(int px, int py) {
    const bv::CellXY at = G().sc_heroes[0].pos;
    if (G().sc_local.selected != at) bvt::tap(sx(at.x), sy(at.y));
    bvt::tap(sx(at.x + px), sy(at.y + py));
    bvt::advance(2);
  }
};

TEST_F(PlayTest, WalkOntoANeutralArmyWinAndComeBack) {
  bvt::tap(95, 124);  // "Play Scenario"
  ASSERT_TRUE(bvt::showsText("Twin Rivers"));
  bvt::tap(458, 22);
  bvt::advance(2);
  ASSERT_TRUE(bvt::findImage("img/turn.png"));
  bv::ScenarioHero& h = G().sc_heroes[0];
  ASSERT_EQ(h.pos, (bv::CellXY{3, 3}));
  // A seasoned army, so that the fight is won whatever autoplay does.
  h.army = {bv::ArmySlot{"polandball", 5, 30}, bv::ArmySlot{"polandball", 4, 30}};

  EXPECT_EQ(bvt::countImages("img/countries/germanball/2.png"), 1);
  for (int i = 0; i < 4; ++i) walk(1, 0);
  EXPECT_EQ(bv::scCell(4, 3)->mineOwner, 1);  // the mine on the way
  walk(0, 1);
  ASSERT_TRUE(G().battle.has_value());
  EXPECT_EQ(h.pos, (bv::CellXY{7, 4}));
  EXPECT_EQ(G().displBl, 1);

  bvt::tap(58, 22);    // autoplay
  bvt::tap(284, 194);  // "yes"
  for (int i = 0; i < 400 && !G().battle->over; ++i) bvt::advance(500);
  ASSERT_TRUE(G().battle->over);
  EXPECT_TRUE(bvt::showsText("Player 1"));
  EXPECT_TRUE(bvt::showsText("Rovoredu"));
  EXPECT_TRUE(bvt::showsText("0 (-3)"));  // the neutral's tier-2 stack
  EXPECT_EQ(G().sc_heroes[0].xp, 54);      // 3 x (3 x 2 + 6 + 6)
  EXPECT_EQ(bv::scCell(7, 4)->code, 0);
  EXPECT_EQ(G().displBl, 0);

  const bvt::Shown* exit = bvt::findImage("img/exit.png");
  ASSERT_NE(exit, nullptr);
  bvt::tap(exit->x, exit->y);
  bvt::advance(5);
  EXPECT_FALSE(G().battle.has_value());
  EXPECT_TRUE(bvt::findImage("img/turn.png"));
  EXPECT_EQ(bvt::countImages("img/countries/germanball/2.png"), 0);  // the army is gone
  EXPECT_TRUE(bvt::showsText("Day 1, Week 1, Month 1, Year 1"));
}

// Fights a battle to its report, each person handing the side to autoplay
// on its turn, and leaves it by the exit.
void autoplayToTheMap() {
  ASSERT_TRUE(G().battle.has_value());
  for (int i = 0; i < 400 && !G().battle->over; ++i) {
    const bv::Battle& b = *G().battle;
    if (b.controller[b.side - 1] == 0 && G().wait == 0) {
      bvt::tap(58, 22);
      bvt::tap(284, 194);
    }
    bvt::advance(500);
  }
  ASSERT_TRUE(G().battle->over);
  const bvt::Shown* exit = bvt::findImage("img/exit.png");
  ASSERT_NE(exit, nullptr);
  bvt::tap(exit->x, exit->y);
  bvt::advance(5);
  ASSERT_TRUE(bvt::findImage("img/turn.png"));
}

TEST_F(PlayTest, TakeTheRivalCastleBeatItsHeroAndWinAtTheEndOfTheTurn) {
  bvt::tap(95, 124);
  bvt::tap(458, 22);
  bvt::advance(2);
  bv::ScenarioHero& h = G().sc_heroes[0];
  h.army = {bv::ArmySlot{"polandball", 5, 40}, bv::ArmySlot{"polandball", 4, 40}};
  h.pos = {12, 14};
  G().sc_local.camera = {12, 14};
  ASSERT_TRUE(bv::displayScenario());

  walk(1, 0);  // towards castle 2: the siege dialog
  ASSERT_TRUE(bvt::showsText("Siege"));
  bvt::advance(bv::kDialogSettleMs);
  bvt::tap(240, bvt::findText("Attack city")->y);
  EXPECT_EQ(G().battle->city[1], 2);
  autoplayToTheMap();
  EXPECT_EQ(bv::cityById(2)->owner, 1);
  EXPECT_EQ(bv::scCell(13, 14)->owner, 1);

  walk(0, 1);
  walk(1, 0);  // the red arrow towards hero 2
  EXPECT_EQ(G().battle->hero, (std::array<int, 2>{1, 2}));
  autoplayToTheMap();
  EXPECT_EQ(bv::heroById(2), nullptr);

  bvt::tap(52, 268);  // the end of the turn decides
  EXPECT_TRUE(bvt::showsText("...won by Kill others"));
  EXPECT_TRUE(bvt::showsText("Player 1"));
}

}  // namespace
