// Stack touches: the guards and the one-second debounce, selection with its
// reach on the shades, and the striking distance.
#include <functional>

#include "battle/battle_fixture.h"

namespace {

using namespace bvt;

// Each test lays out its own field before touching it, because the touches act on state shared
// through bv::G(). Where only the outcome of a touch matters, the tests go through the fixture's
// taps; touchOn is for calling bv::ballTouch directly.
class TouchTest : public BattleTest {
 protected:
  // Gives a finished touch on the centre of a cell, with the cell number and the coordinates
  // agreeing. The target is set only when a stack stands there. A caller that changes posx
  // afterwards leaves x, y and target on the old cell.
  static bv::BattleTouch touchOn(int col, int row, const std::string& type = "") {
    bv::BattleTouch e;
    e.phase = eng::Phase::Ended;
    e.posx = col;
    e.posy = row;
    e.x = bv::cellX(col);
    e.y = bv::cellY(row);
    e.touchType = type;
    if (auto* s = at(col, row)) e.target = s->area;
    return e;
  }
  // Cells whose shade is lit green after a selection.
  static int litCells(std::function<bool(int, int)> expected) {
    // Checks every cell against the expected pattern and also returns the number lit, so a caller
    // states both the shape and its size; a predicate that is wrong in the same way as the code
    // would still miss the count.
    int lit = 0;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 11; ++c) {
        eng::Obj sh = bv::G().sh[r - 1][c - 1];
        bool green = sh.fill().g > 0.5f && sh.fill().r < 0.1f;
        EXPECT_EQ(green, expected(c, r)) << "column " << c << " row " << r;
        // A lit shade is also more opaque than the others, so colour and alpha have to change
        // together.
        EXPECT_FLOAT_EQ(sh.alpha(), green ? 0.6f : 0.4f);
        lit += green;
      }
    return lit;
  }
};

// A row is eleven tokens parted by spaces, with a dot for an empty cell. P1:10 is a tier 1 stack
// of ten on the left side, r1:10 one of its enemies at column 11.
const std::vector<std::string> kField = {"P1:10 . . . . . . . . . r1:10",
                                         ". . . . . . . . . . .",
                                         ". . . . . . . . . . ."};

TEST_F(TouchTest, GuardsRefuseInOrderAndOnlyAcceptedTouchesUseTheSecond) {
  struct Case {
    const char* name;
    // Runs after the touch is built and before it is sent, so a case can spoil either the touch or
    // the battle state.
    std::function<void(bv::BattleTouch&)> setup;
    bool selects;   // the touch selects the stack at column 1
    bool consumes;  // the second is used up
  } cases[] = {
      {"accepted", [](bv::BattleTouch&) {}, true, true},
      {"no battle", [](bv::BattleTouch&) { bv::G().battle.reset(); }, false, false},
      {"result screen", [](bv::BattleTouch&) { bv::G().battle->shortForm = true; }, false, false},
      {"touch begins", [](bv::BattleTouch& e) { e.phase = eng::Phase::Began; }, false, false},
      {"empty cell", [](bv::BattleTouch& e) { e.posx = 2; }, false, false},
      {"animation", [](bv::BattleTouch&) { bv::G().wait = 1; }, false, false},
      {"spell list", [](bv::BattleTouch&) { bv::G().inSpells = 1; }, false, false},
      {"same second", [](bv::BattleTouch&) { bv::G().llll = eng::wallSeconds(); }, false, false},
      {"computer touch on a person's side", [](bv::BattleTouch& e) { e.touchType = "AI"; }, false, false},
      {"person on a computer side", [](bv::BattleTouch&) { bv::G().battle->controller[0] = 1; }, false, false},
      {"computer touch on autoplay", [](bv::BattleTouch& e) {
         // The AI touch refused in the case on a person's side is accepted here, so the guard
         // weighs the touch type against the side's controller, not the type alone.
         bv::G().battle->controller[0] = 4;
         e.touchType = "AI";
       }, true, true},
      {"accepted but does nothing: enemy without selection", [](bv::BattleTouch& e) { e.posx = 11; }, false, true},
      {"accepted but does nothing: after a move", [](bv::BattleTouch&) { bv::G().afterMove = 1; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildField(kField);
    bv::displayBattle();
    advance(1000);
    // No second counts as used at the start of a case, so only the case that sets llll itself
    // meets the debounce.
    bv::G().llll = 0;
    // Built after the drawing, since a redraw gives the stacks new touch areas and the target must
    // be a current one.
    bv::BattleTouch e = touchOn(1, 1);
    c.setup(e);
    // Read after setup, because the same-second case changes llll there; an earlier reading would
    // take that change for an accepted touch.
    const long long before = bv::G().llll;
    bv::ballTouch(e);
    EXPECT_EQ(bv::G().selectedBall.a == 1 && bv::G().selectedBall.b == 1, c.selects);
    EXPECT_EQ(bv::G().llll != before, c.consumes);
  }
}

TEST_F(TouchTest, ASecondTouchWithinTheSameSecondIsLost) {
  buildField({"P1:10 . . . . . . . . . r1:10", "P1:5 . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  tapCell(1, 1);
  EXPECT_EQ(bv::G().selectedBall.b, 1);
  advance(10);
  // A bare tap so soon after an accepted touch falls into the same second. The tapCell that
  // follows does get through, so tests not about the debounce use tapCell.
  tap(bv::cellX(1), bv::cellY(2));
  EXPECT_EQ(bv::G().selectedBall.b, 1) << "lost to the debounce";
  tapCell(1, 2);
  EXPECT_EQ(bv::G().selectedBall.b, 2);
  // the earlier pick fades back, the new one fades to 0.7
  advance(200);
  EXPECT_FLOAT_EQ(at(1, 1)->area.refs("b")[0].alpha(), 1.0f);
  EXPECT_FLOAT_EQ(at(1, 2)->area.refs("b")[0].alpha(), 0.7f);
  // after a redraw (the spell list's exit) the earlier pick, now drawn
  // highlighted on a new touch area, still fades back
  bv::displayBattle();
  // A redraw shows the selected stack at 0.75, while a fade ends at 0.7, so the two values tell
  // which path set the alpha.
  EXPECT_FLOAT_EQ(at(1, 2)->area.refs("b")[0].alpha(), 0.75f);
  tapCell(1, 1);
  advance(200);
  EXPECT_FLOAT_EQ(at(1, 2)->area.refs("b")[0].alpha(), 1.0f);
  EXPECT_FLOAT_EQ(at(1, 1)->area.refs("b")[0].alpha(), 0.7f);
}

// The expected reach is never below 1. Plain is a third of the speed rounded down; haste is the
// largest whole number below half of it, slow the largest below a quarter. Speed 12 thus gives 4,
// 5 and 2, not 6 and 3 for the last two.
TEST_F(TouchTest, ReachFollowsSpeedAndStatuses) {
  struct Case {
    int sp;
    int plain, haste, slow;
  } cases[] = {{0, 1, 1, 1},   {1, 1, 1, 1},   {2, 1, 1, 1},  {3, 1, 1, 1},
               {4, 1, 1, 1},   {5, 1, 2, 1},   {6, 2, 2, 1},  {7, 2, 3, 1},
               {8, 2, 3, 1},   {9, 3, 4, 2},   {10, 3, 4, 2}, {11, 3, 5, 2},
               {12, 4, 5, 2},  {15, 5, 7, 3},  {30, 10, 14, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.sp));
    setUnit("polandball", 1, 5, 5, 5, c.sp);
    bv::BattleStack s;
    s.country = "polandball";
    s.tier = 1;
    EXPECT_EQ(bv::reachOf(s), c.plain);
    // Status 9 is slow and 8 is haste. Slow stands first in the list, so haste cannot win merely
    // by being found first.
    s.effects = {{9, 3}, {8, 3}};  // haste wins over slow
    EXPECT_EQ(bv::reachOf(s), c.haste);
    s.effects = {{9, 3}};
    EXPECT_EQ(bv::reachOf(s), c.slow);
  }
}

TEST_F(TouchTest, SelectionLightsTheCellsInReach) {
  setUnit("polandball", 1, 5, 5, 5, 6);
  buildField({". . . . . . . . . . r1:10", "P1:10 . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  tapCell(1, 2);
  // Speed 6 gives a reach of 2, so from column 1 the light covers columns 1 to 3 in all three
  // rows: 9 cells, the stack's own included.
  EXPECT_EQ(litCells([](int c, int) { return c <= 3; }), 9);

  // The +9 puts the slow status on the stack, which cuts the reach at speed 6 from 2 to 1 and
  // leaves 2 columns of 3 rows.
  buildField({". . . . . . . . . . r1:10", "P1:10+9 . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  tapCell(1, 2);
  EXPECT_EQ(litCells([](int c, int) { return c <= 2; }), 6);

  // a fast tier reaches the whole field
  ASSERT_TRUE(bv::isFast("polandball", 5));
  buildField({". . . . . . . . . . r1:10", "P5:10 . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  tapCell(1, 2);
  EXPECT_EQ(litCells([](int, int) { return true; }), 33);
}

TEST_F(TouchTest, MeleeStrikesOnlyItsNeighboursAndRangedStrikesAnywhere) {
  // The cases rest on the unit tables: tier 1 must be melee and tier 4 ranged, or the expected
  // strikes mean nothing.
  ASSERT_FALSE(bv::isArcher("greeceball", 1));
  ASSERT_TRUE(bv::isArcher("greeceball", 4));
  struct Case {
    const char* attacker;
    int ecol, erow;
    bool strikes;
  } cases[] = {
      {"G1:10", 4, 1, true}, {"G1:10", 4, 2, true}, {"G1:10", 4, 3, true}, {"G1:10", 2, 2, true},
      {"G1:10", 5, 2, false}, {"G1:10", 11, 2, false}, {"G4:10", 11, 1, true}, {"G4:10", 5, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attacker) + " on column " + std::to_string(c.ecol) + " row " +
                 std::to_string(c.erow));
    std::vector<std::string> rows(3, "");
    for (int r = 1; r <= 3; ++r)
      for (int col = 1; col <= 11; ++col) {
        std::string tok = ".";
        if (col == 3 && r == 2) tok = c.attacker;
        if (col == c.ecol && r == c.erow) tok = "r1:50";
        rows[r - 1] += tok + " ";
      }
    buildField(rows);
    bv::displayBattle();
    tapCell(3, 2);
    tapCell(c.ecol, c.erow);
    // A started strike holds wait at 1. The melee cases show that a diagonal neighbour counts, as
    // does one behind, but a distance of two columns does not.
    EXPECT_EQ(bv::G().wait == 1, c.strikes);
  }
}

TEST_F(TouchTest, AfterAMoveOnlyTheMovedStackActs) {
  buildField({"G1:10 . . . . . . . . . r1:10", "G1:10 . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  auto& g = bv::G();
  tapCell(1, 1);
  // Set by hand in place of a real move, so the selected stack never leaves column 1.
  g.afterMove = 1;
  tapCell(1, 2);
  EXPECT_EQ(g.selectedBall.b, 1) << "no other own stack can be selected";

  // the moved stack still strikes: a melee one its neighbour, a ranged one
  // anything on the field
  setUnit("greeceball", 1, 5, 5, 5, 9);
  setUnit("greeceball", 4, 5, 5, 5, 9);
  struct Case {
    const char* mover;
    int tcol, trow, ecol, erow;
    bool strikes;
  } cases[] = {
      {"G1:10", 3, 2, 4, 3, true},
      {"G1:10", 3, 2, 11, 1, false},
      {"G4:10", 2, 3, 11, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mover) + " on column " + std::to_string(c.ecol));
    // The enemy at column 4, row 3 touches column 3, row 2 diagonally, so the melee mover has a
    // neighbour to strike once it arrives.
    buildField({c.mover + std::string(" . . . . . . . . . r1:10"), ". . . . . . . . . . .",
                ". . . r1:10 . . . . . . ."});
    bv::displayBattle();
    tapCell(1, 1);
    tapCell(c.tcol, c.trow);
    advance(700);
    // Had the move ended the turn, the refused case would pass for the wrong reason, so the turn
    // and the finished animation are checked before the strike.
    ASSERT_EQ(g.afterMove, 1) << "the turn goes on";
    ASSERT_EQ(g.wait, 0);
    tapCell(c.ecol, c.erow);
    EXPECT_EQ(g.wait == 1, c.strikes);
  }
}

}  // namespace
