// Moves: which cell touches move the selected stack, the two-hop animation on
// the virtual clock, and whether the turn goes on afterwards.
#include "battle/battle_fixture.h"
#include "game/core/storage.h"

namespace {

using namespace bvt;

// Both tiers differ only in their last number, the speed. The reaches it gives, 2 and 3 columns,
// decide which target cells the cases below may use.
class MoveTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    setUnit("polandball", 1, 5, 5, 5, 6);  // reach 2
    setUnit("polandball", 2, 5, 5, 5, 9);  // reach 3
  }
};

// Each case starts at column 1, so reach n ends at column n + 1. Fractions are dropped: haste
// makes reach 2 into 2.8, which still stops at column 3, while speed 9 with haste gets to column 5
// but not 6.
TEST_F(MoveTest, OnlyEmptyCellsInReachTakeTheSelectedStack) {
  struct Case {
    const char* name;
    std::string mover;
    int col, row;
    bool moves;
  } cases[] = {
      {"speed 6 to column 3", "P1:5", 3, 3, true},
      {"speed 6 to column 4", "P1:5", 4, 1, false},
      {"haste 2.8 still gives 2", "P1:5+8", 4, 1, false},
      {"speed 9 to column 4", "P2:5", 4, 2, true},
      {"speed 9 haste to column 5", "P2:5+8", 5, 1, true},
      {"speed 9 haste not column 6", "P2:5+8", 6, 1, false},
      {"speed 9 slow to column 3", "P2:5+9", 3, 1, true},
      {"speed 9 slow not column 4", "P2:5+9", 4, 1, false},
      {"roots hold it", "P2:5+12", 2, 1, false},
      {"own cell", "P2:5", 1, 1, false},
      {"occupied cell", "P2:5", 2, 2, false},
      {"fast tier over every stack", "P5:5", 11, 1, true},
  };
  for (const Case& c : cases) {
    // Three strings are the three rows, eleven cells each. An entry holds country letter, tier and
    // count, then an optional + and effect; the lowercase r is the enemy side.
    SCOPED_TRACE(c.name);
    buildField({c.mover + " . . . . . . . . . .", ". P1:3 . . . . . . . . .", ". . . . . . . . . . r1:3"});
    bv::displayBattle();
    tapCell(1, 1);
    tapCell(c.col, c.row);
    // Both halves are needed: the occupied target and the stack's own cell hold a stack even when
    // nothing moved, so a filled target alone proves nothing.
    EXPECT_EQ(at(c.col, c.row) != nullptr && at(1, 1) == nullptr, c.moves);
    // The record changes at the tap itself, with the clock not advanced here; the animation only
    // catches up later.
    EXPECT_EQ(bv::G().afterMove, c.moves ? 1 : 0);
    if (c.moves) {
      EXPECT_EQ(bv::G().selectedBall.a, c.col);
      EXPECT_EQ(bv::G().selectedBall.b, c.row);
    }
  }
}

// The first row passes every guard and the rows up to the computer side each spoil one condition.
// Touch type and controller must match: an "AI" touch is refused on controller 0 but accepted on
// 4, autoplay.
TEST_F(MoveTest, CellTouchGuards) {
  struct Case {
    const char* name;
    eng::Phase phase;
    std::string type;
    int controller, wait, inSpells, afterMove;
    bool moves;
  } cases[] = {
      {"person on a person's side", eng::Phase::Ended, "", 0, 0, 0, 0, true},
      {"touch begins", eng::Phase::Began, "", 0, 0, 0, 0, false},
      {"animation", eng::Phase::Ended, "", 0, 1, 0, 0, false},
      {"spell list", eng::Phase::Ended, "", 0, 0, 1, 0, false},
      {"after a move", eng::Phase::Ended, "", 0, 0, 0, 1, false},
      {"computer touch on a person's side", eng::Phase::Ended, "AI", 0, 0, 0, 0, false},
      {"person on a computer side", eng::Phase::Ended, "", 2, 0, 0, 0, false},
      {"computer touch on autoplay", eng::Phase::Ended, "AI", 4, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildField({"P2:5 . . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . . r1:3"});
    auto& g = bv::G();
    // The selection is set by hand and the handler called directly, so no earlier tap can
    // influence the result. Cell (2, 1) is empty and within reach 3, which leaves the guards as
    // the sole reason to refuse.
    g.selectedBall = {1, 1, {}, 0};
    g.battle->controller[0] = c.controller;
    g.wait = c.wait;
    g.inSpells = c.inSpells;
    g.afterMove = c.afterMove;
    bv::BattleTouch e;
    e.phase = c.phase;
    e.touchType = c.type;
    e.posx = 2;
    e.posy = 1;
    bv::shadeTouch(e);
    EXPECT_EQ(at(2, 1) != nullptr, c.moves);
  }
}

TEST_F(MoveTest, TheStackHopsTwiceAndLandsOnItsNewCell) {
  buildField({"P2:5 . . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . . r1:3"});
  bv::displayBattle();
  tapCell(1, 1);
  // Handles and start positions are taken before the move, because the offsets below are relative
  // to the resting place.
  eng::Obj pic = at(1, 1)->area.refs("b")[0];
  eng::Obj count = at(1, 1)->area.refs("aa")[2];
  const float x0 = pic.x(), y0 = pic.y(), cx0 = count.x(), cy0 = count.y();
  advance(200);  // the selection fade is done
  tapCell(3, 2);  // two columns right, one row down
  // Times count from the second tap. A hop has 12 keyframes of 25 ms and covers 36 across and 19
  // down, half the trip; the first starts after 25 ms, so landings fall at 325 and 625 ms. The
  // negative term in dy is the lift of the jump: at 175 ms it is -8 + 9.5 = 1.5.
  struct Key {
    int ms;
    float dx, dy;
  } keys[] = {
      {50, 1 * 2, -1 + 19.0f / 12},       // first hop, keyframe 1
      {175, 9 * 2, -8 + 19.0f * 6 / 12},  // first hop, keyframe 6
      {325, 18 * 2, 19},                  // first landing
      {475, (18 + 9) * 2, -8 + 19 + 19.0f * 6 / 12},
      {600, (18 + 17) * 2, -3 + 19 + 19.0f * 11 / 12},  // just before the second landing
  };
  int now = 0;
  for (const Key& k : keys) {
    advance(k.ms - now);
    now = k.ms;
    EXPECT_NEAR(pic.x(), x0 + k.dx, 0.01) << k.ms << " ms";
    EXPECT_NEAR(pic.y(), y0 + k.dy, 0.01) << k.ms << " ms";
    EXPECT_NEAR(count.x(), cx0 + k.dx, 0.01) << "the count travels along";
    EXPECT_NEAR(count.y(), cy0 + k.dy, 0.01);
  }
  // at 625 ms the stack has landed: the turn ends and the next draw shows it
  // on its new cell
  advance(25);
  EXPECT_EQ(bv::G().battle->side, 2);
  // The stack is looked up again here, since the draw after the turn end shows it at its new cell:
  // two columns of 36 and one row of 38.
  EXPECT_FLOAT_EQ(at(3, 2)->area.refs("b")[0].x(), x0 + 72);
  EXPECT_FLOAT_EQ(at(3, 2)->area.refs("b")[0].y(), y0 + 38);
}

TEST_F(MoveTest, WhatFollowsAMove) {
  setUnit("greeceball", 4, 5, 5, 5, 9);
  struct Case {
    const char* name;
    std::string mover;
    int col, row;
    bool turnGoesOn;
  } cases[] = {
      {"melee ends diagonally next to an enemy", "P2:5", 4, 2, true},
      {"melee ends two cells from every enemy", "P2:5", 3, 2, false},
      {"ranged keeps the turn anywhere", "G4:5", 2, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildField({"P2:5 . . . . . . . . . .", ". . . . . . . . . . .", ". . . . r1:3 . . . . . ."});
    auto& g = bv::G();
    *at(1, 1) = stackFrom(c.mover, 1);
    bv::displayBattle();
    tapCell(1, 1);
    tapCell(c.col, c.row);
    // This stops 5 ms before the landing at 625 ms, so the input must still be held; the 10 ms
    // further down carry the clock past it.
    advance(620);
    EXPECT_EQ(g.wait, 1) << "the move owns the input";
    tap(bv::cellX(6), bv::cellY(1));  // a second cell touch does nothing
    advance(10);
    EXPECT_EQ(g.battle->side, c.turnGoesOn ? 1 : 2);
    EXPECT_EQ(g.wait, 0);
    if (c.turnGoesOn) {
      EXPECT_EQ(g.afterMove, 1);
      EXPECT_FLOAT_EQ(at(c.col, c.row)->area.refs("b")[0].alpha(), 0.75f) << "still selected";
      // With the animation long over, wait no longer blocks the tap. For the melee stack at column
      // 4, column 6 is within reach, so the spent move is what refuses it.
      advance(1000);
      tap(bv::cellX(6), bv::cellY(1));
      EXPECT_EQ(at(6, 1), nullptr) << "no second move";
    }
    EXPECT_EQ(at(6, 1), nullptr);
  }
  // after a ground spell the turn always ends
  buildField({"P2:5 r1:3 . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  // The enemy stands right beside the stack, which would otherwise keep the turn going; the spell
  // id has to override that.
  bv::G().spellid = 11;
  bv::G().selectedBall = {1, 1, {}, 0};
  bv::endMove();
  EXPECT_EQ(bv::G().battle->side, 2);
}

TEST_F(MoveTest, TheHeaviestUnitShakesTheDeviceOnEachLanding) {
  bv::G().config["Vibrations"] = 1;
  setUnit("russiaball", 5, 5, 5, 5, 6);
  buildField({"R5:5 . . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . . p1:3"});
  bv::displayBattle();
  tapCell(1, 1);
  // The counter is compared with its value before the move, not with zero. Even a one-column move
  // makes two hops, so the checks at 320, 330 and 630 ms bracket the first landing and follow the
  // second.
  const int before = eng::vibrationCount();
  tapCell(2, 1);
  advance(320);
  EXPECT_EQ(eng::vibrationCount(), before);
  advance(10);
  EXPECT_EQ(eng::vibrationCount(), before + 1);
  advance(300);
  EXPECT_EQ(eng::vibrationCount(), before + 2);
}

}  // namespace
