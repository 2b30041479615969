// The battle computer player: pick ranking, targets, moves and the timed
// touches on the virtual clock.
#include <string>
#include <vector>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "game/data/tables.h"
#include "support/harness.h"

namespace {

using bv::AiEntry;
using bv::G;

AiEntry entry(int tier, int count, char kind = 'o') {
  AiEntry e;
  e.tier = tier;
  e.count = count;
  e.ranged = kind == 'r';
  e.fast = kind == 'f';
  e.reach = kind == 'w' ? 11 : 1;  // 'w': an ordinary stack that reaches the whole field
  return e;
}

TEST(AiPick, Ranking) {
  struct {
    const char* why;
    std::vector<AiEntry> own;
    int pick;
  } cases[] = {
      {"nothing to pick", {}, -1},
      {"ranged before ordinary", {entry(3, 10), entry(2, 5, 'r')}, 1},
      {"ranged: the larger count of one tier", {entry(4, 5, 'r'), entry(4, 8, 'r')}, 1},
      {"ranged: the higher tier first", {entry(4, 9, 'r'), entry(3, 20, 'r')}, 0},
      {"fast of a higher tier displaces ranged", {entry(3, 5, 'r'), entry(5, 2, 'f')}, 1},
      {"fast of the same tier keeps ranged", {entry(4, 5, 'r'), entry(4, 9, 'f')}, 0},
      {"fast of the same tier, larger, over ordinary", {entry(4, 5), entry(4, 9, 'f')}, 1},
      {"whole-field reach counts as fast", {entry(1, 5), entry(1, 9, 'w')}, 1},
      {"ordinary larger in both", {entry(2, 5), entry(3, 6)}, 1},
      {"ordinary larger in one only", {entry(2, 5), entry(3, 4)}, 0},
      {"ordinary never over fast", {entry(3, 5, 'f'), entry(5, 20)}, 0},
  };
  for (auto& c : cases) EXPECT_EQ(bv::aiPickIndex(c.own), c.pick) << c.why;
}

// Fields for the planner: polandball tier 1 is ordinary (speed set per case),
// tier 4 ranged, tier 5 fast.
class AiTest : public bvt::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (auto& [id, rec] : bv::tablesMut().countries)
      if (id == "polandball" && !rec.units.empty()) unit_ = &rec.units[0];
    ASSERT_NE(unit_, nullptr);
    savedSp_ = unit_->sp;
    ASSERT_TRUE(bv::isArcher("polandball", 4));
    ASSERT_TRUE(bv::isFast("polandball", 5));
    ASSERT_FALSE(bv::isArcher("polandball", 1) || bv::isFast("polandball", 1));
    clear();
  }
  void TearDown() override {
    unit_->sp = savedSp_;
    GameTest::TearDown();
  }
  void clear() {
    bv::Battle b = bv::freshBattle();
    b.mode = 1;
    b.ground = "desert";
    G().battle = b;
  }
  void reach(int r) { unit_->sp = 3 * r; }
  void put(int col, int row, int side, int tier, int count = 5) {
    bv::BattleStack s;
    s.country = "polandball";
    s.tier = tier;
    s.side = side;
    s.facing = side == 1 ? 1 : -1;
    s.count = s.startCount = count;
    G().battle->cell(row, col) = s;
  }
  bv::UnitType* unit_ = nullptr;
  int savedSp_ = 0;
};

struct Cell {
  int col, row, side, tier, count;
};
struct PlanCase {
  const char* why;
  int side;  // side to move
  int reach; // reach of the ordinary tier
  std::vector<Cell> cells;
  int pickCol, moveCol, moveRow, targetCol, targetRow;  // target {0, 0}: none
};

TEST_F(AiTest, TargetsAndMoves) {
  const PlanCase cases[] = {
      // ranged picks stay and prefer ranged targets, then larger in tier and count
      {"ranged: shoots the ranged", 1, 1, {{1, 2, 1, 4, 5}, {11, 1, 2, 3, 10}, {11, 2, 2, 4, 3}},
       1, 0, 0, 11, 2},
      {"ranged: the larger in both", 1, 1, {{1, 2, 1, 4, 5}, {11, 1, 2, 1, 5}, {11, 2, 2, 2, 9}},
       1, 0, 0, 11, 2},
      {"ranged: not larger in both", 1, 1, {{1, 2, 1, 4, 5}, {11, 1, 2, 2, 5}, {11, 2, 2, 1, 9}},
       1, 0, 0, 11, 1},
      // fast picks go next to their target; an enclosed one is passed over
      {"fast: enclosed ranged skipped", 1, 1,
       {{1, 2, 1, 5, 5}, {10, 1, 2, 1, 5}, {11, 1, 2, 4, 5}, {10, 2, 2, 2, 5}, {11, 2, 2, 2, 5}},
       1, 9, 2, 10, 1},
      {"fast: open ranged taken", 1, 1,
       {{1, 2, 1, 5, 5}, {10, 1, 2, 1, 5}, {11, 1, 2, 4, 5}, {10, 2, 2, 2, 5}},
       1, 11, 2, 11, 1},
      // ordinary picks
      {"next to an enemy: strike, no move", 1, 2, {{3, 2, 1, 1, 5}, {4, 3, 2, 1, 5}},
       3, 0, 0, 4, 3},
      {"reach 1: one column toward, row 2", 1, 1, {{1, 1, 1, 1, 5}, {5, 1, 2, 1, 5}},
       1, 2, 2, 0, 0},
      {"reach 1: row 2 taken, own row", 1, 1,
       {{1, 1, 1, 1, 9}, {2, 2, 1, 1, 2}, {5, 1, 2, 1, 5}}, 1, 2, 1, 0, 0},
      {"reach 2 at column 11, enemies in column 1", 2, 2,
       {{11, 2, 2, 1, 5}, {1, 1, 1, 1, 5}, {1, 2, 1, 1, 5}, {1, 3, 1, 1, 5}}, 11, 9, 2, 0, 0},
      {"reach 3: next to the enemy, then strike", 2, 3, {{10, 2, 2, 1, 5}, {8, 2, 1, 1, 5}},
       10, 9, 2, 8, 2},
      {"reach 2: toward a far row", 1, 2, {{1, 1, 1, 1, 5}, {2, 3, 2, 1, 5}}, 1, 1, 3, 2, 3},
      {"reach 2: step column off the field", 1, 2, {{1, 1, 1, 1, 5}, {1, 3, 2, 1, 5}},
       1, 0, 0, 0, 0},
      {"reach 10: across the field", 2, 10, {{11, 1, 2, 1, 5}, {1, 1, 1, 1, 5}}, 11, 2, 1, 1, 1},
      {"reach 11: stays", 1, 11, {{1, 2, 1, 1, 5}, {5, 2, 2, 1, 5}}, 1, 0, 0, 0, 0},
      {"fast: a fast enemy displaces an ordinary one", 1, 1,
       {{1, 2, 1, 5, 5}, {11, 1, 2, 1, 5}, {11, 3, 2, 5, 5}}, 1, 11, 2, 11, 3},
      {"fast: an ordinary enemy never displaces a ranged one", 1, 1,
       {{1, 2, 1, 5, 5}, {10, 1, 2, 4, 5}, {11, 2, 2, 3, 20}}, 1, 11, 1, 10, 1},
      {"fast: every enemy enclosed, nothing planned beyond the pick", 1, 1,
       {{1, 2, 1, 5, 5}, {11, 1, 2, 1, 5}, {10, 1, 1, 1, 1}, {10, 2, 1, 1, 1}, {11, 2, 1, 1, 1}},
       1, 0, 0, 0, 0},
      {"reach 1: leftward toward the enemy", 2, 1, {{11, 1, 2, 1, 5}, {5, 3, 1, 1, 5}},
       11, 10, 2, 0, 0},
      {"reach 1: enemy in the own column at the edge, no move", 1, 1,
       {{1, 1, 1, 1, 5}, {1, 3, 2, 1, 5}}, 1, 0, 0, 0, 0},
      {"reach 1: step column full, no move", 1, 1,
       {{1, 1, 1, 1, 9}, {2, 1, 1, 1, 2}, {2, 2, 1, 1, 2}, {2, 3, 1, 1, 2}, {5, 1, 2, 1, 5}},
       1, 0, 0, 0, 0},
      {"after the move: the first enemy in neighbour order, not list order", 1, 1,
       {{1, 2, 1, 1, 5}, {3, 1, 2, 1, 5}, {3, 3, 2, 1, 5}}, 1, 2, 2, 3, 3},
      {"reach 2: c in the own column, the column left of it", 1, 2,
       {{5, 1, 1, 1, 5}, {5, 3, 2, 1, 5}}, 5, 4, 3, 5, 3},
      {"reach 2: c's row taken, a row within one of c", 1, 2,
       {{1, 1, 1, 1, 9}, {2, 3, 1, 1, 2}, {3, 3, 2, 1, 5}}, 1, 2, 2, 3, 3},
      {"reach 2: no row near c free, the pick's row", 1, 2,
       {{1, 1, 1, 1, 9}, {2, 2, 1, 1, 2}, {2, 3, 1, 1, 2}, {3, 3, 2, 1, 5}}, 1, 2, 1, 0, 0},
      {"reach 2: far, own row taken, the first free row", 1, 2,
       {{1, 2, 1, 1, 9}, {3, 2, 1, 1, 2}, {11, 2, 2, 1, 5}}, 1, 3, 1, 0, 0},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.why);
    clear();
    reach(c.reach);
    G().battle->side = c.side;
    for (const Cell& k : c.cells) put(k.col, k.row, k.side, k.tier, k.count);
    bv::AiPlan p = bv::planAiMove(*G().battle);
    ASSERT_GE(p.pick, 0);
    EXPECT_EQ(p.own[p.pick].col, c.pickCol);
    EXPECT_EQ(p.moveCol, c.moveCol);
    EXPECT_EQ(p.moveRow, c.moveRow);
    int tc = p.target < 0 ? 0 : p.enemy[p.target].col;
    int tr = p.target < 0 ? 0 : p.enemy[p.target].row;
    EXPECT_EQ(tc, c.targetCol);
    EXPECT_EQ(tr, c.targetRow);
  }
}

TEST_F(AiTest, NothingToPlanWithoutStacksOrEnemies) {
  bv::AiPlan p = bv::planAiMove(*G().battle);
  EXPECT_TRUE(p.empty());
  put(1, 1, 1, 1);  // own stack, no enemy
  p = bv::planAiMove(*G().battle);
  EXPECT_EQ(p.pick, 0);
  EXPECT_EQ(p.target, -1);
  EXPECT_EQ(p.moveCol, 0);
}

// A ranged pick among three is selected at 150 ms and shoots the enemy's
// ranged stack at 1200 ms without moving; autoplay plays like "AI (Easy)".
TEST_F(AiTest, RangedPickShootsWithoutMoving) {
  for (int d : {1, 4}) {
    SCOPED_TRACE(d);
    clear();
    reach(3);
    G().battle->side = 2;
    G().battle->controller = {0, d};
    put(11, 1, 2, 1, 9);
    put(11, 2, 2, 4, 5);  // the ranged pick
    put(11, 3, 2, 2, 9);
    put(1, 1, 1, 1, 5);
    put(1, 3, 1, 4, 3);   // the enemy's ranged stack
    put(2, 2, 1, 3, 20);
    bv::displayBattle();
    bv::aiMove();
    bvt::advance(150);
    EXPECT_EQ(G().selectedBall.a, 11);
    EXPECT_EQ(G().selectedBall.b, 2);
    bvt::advance(1049);
    EXPECT_EQ(G().wait, 0);
    EXPECT_EQ(G().afterMove, 0);
    bvt::advance(1);
    EXPECT_EQ(G().wait, 1);
    ASSERT_TRUE(G().battle->cell(2, 11).has_value());  // never moved
    bvt::advance(300);
    bool atTarget = false;
    for (auto& t : bvt::texts())
      atTarget |= t.x == bv::cellX(1) && t.y == bv::cellY(3);
    EXPECT_TRUE(atTarget) << "the strike's text belongs on the ranged enemy";
    bvt::advance(3000);
    EXPECT_EQ(G().battle->side, 1);
  }
}

// ---- the schedule on the virtual clock ----------------------------------------------
class AiTurnTest : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    reach(3);
    G().battle->controller = {1, 1};
    put(2, 2, 1, 1, 9);  // side 1 reaches column 3 and then strikes the enemy at 4
    put(4, 2, 2, 1, 9);
    put(11, 3, 2, 1, 4);
    bv::displayBattle();
  }
};

TEST_F(AiTurnTest, SelectMoveAttackAtTheirTimes) {
  bv::aiMove();
  bvt::advance(149);
  EXPECT_EQ(G().selectedBall.a, 0);
  bvt::advance(1);
  EXPECT_EQ(G().selectedBall.a, 2);
  bvt::advance(99);
  EXPECT_EQ(G().afterMove, 0);
  bvt::advance(1);
  EXPECT_EQ(G().afterMove, 1);
  EXPECT_TRUE(G().battle->cell(2, 3).has_value());
  bvt::advance(949);  // 1199 ms: the move kept the turn, nothing struck yet
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(G().battle->side, 1);
  bvt::advance(1);
  EXPECT_EQ(G().wait, 1);  // the strike's text runs
  bvt::advance(1500);
  EXPECT_EQ(G().battle->side, 2);
}

TEST_F(AiTurnTest, ARefusedSelectIsPlannedOnceMore) {
  // A touch accepted after the plan puts the select in its second, so the
  // select is refused.
  bvt::advance(800);
  G().battle->controller = {1, 1};
  bv::aiMove();
  G().llll = eng::wallSeconds();  // a touch taken just before the select
  bvt::advance(bv::kAiFallbackMs - 1);
  EXPECT_EQ(G().selectedBall.a, 0);
  EXPECT_EQ(G().battle->side, 1);
  // The side keeps its turn: it plans again, and this select is taken.
  bvt::advance(1 + 150);
  EXPECT_EQ(G().battle->side, 1);
  EXPECT_EQ(G().selectedBall.a, 2);
  bvt::advance(1200 + 1500);
  EXPECT_EQ(G().battle->side, 2);  // it moved, struck, and the turn ended
}

TEST_F(AiTurnTest, RefusedTouchesStillEndTheTurn) {
  // Both the first and the second plan's selects are refused: the turn
  // still ends, once, at the second plan's fallback.
  bvt::advance(800);
  G().battle->controller = {1, 1};
  bv::aiMove();
  G().llll = eng::wallSeconds();
  bvt::advance(bv::kAiFallbackMs);
  G().llll = eng::wallSeconds();  // the second plan's select is refused too
  bvt::advance(bv::kAiFallbackMs - 1);
  EXPECT_EQ(G().selectedBall.a, 0);
  EXPECT_EQ(G().battle->side, 1);
  bvt::advance(1);
  EXPECT_EQ(G().battle->side, 2);
  // The next computer turn's select does not fall in a refused second.
  bvt::advance(150);
  const auto& sel = G().selectedBall;
  ASSERT_TRUE(bv::Battle::onField(sel.b, sel.a));
  EXPECT_EQ(G().battle->cell(sel.b, sel.a)->side, 2);
}

// A person's action that ends the turn early in a wall-clock second (a spell
// on an own stack): the computer's select waits for the next second instead
// of being refused, so it comes within about a second of the turn passing.
TEST_F(AiTurnTest, TheComputerSelectsWithinASecondOfAPersonsEarlyTurnEnd) {
  G().battle->controller = {0, 1};
  bv::displayBattle();
  for (int offset : {0, 1, 150, 400, 700, 849, 850, 990, 999}) {
    SCOPED_TRACE(offset);
    G().selectedBall = {};
    bvt::advance(eng::msUntilWallSecond(eng::wallSeconds() + 1) + offset);
    ASSERT_EQ(G().battle->side, 1);
    bvt::tap(bv::cellX(2), bv::cellY(2));  // the person's touch on an own stack
    ASSERT_EQ(G().selectedBall.a, 2);
    bv::endTurn();
    ASSERT_EQ(G().battle->side, 2);
    const int64_t passed = eng::nowMs();
    while (G().selectedBall.a != 4 && eng::nowMs() - passed < 3000) bvt::advance(10);
    EXPECT_EQ(G().selectedBall.a, 4) << "side 2's stack was selected";
    EXPECT_LE(eng::nowMs() - passed, 1100);
    // Back to side 1 for the next offset, without any further stack touch.
    bv::cancelTimers(bv::kGroupAI);
    bvt::advance(2000);
    G().battle->side = 1;
    G().wait = 0;
    G().afterMove = 0;
    bv::displayBattle();
  }
}

TEST_F(AiTurnTest, TouchesOfAnEndedTurnAreDropped) {
  bv::aiMove();
  bvt::advance(100);
  bv::endTurn();  // skipped early: side 2 (computer) plans at once
  bvt::advance(150);
  // Side 1's select at 150 was dropped, so side 2's select at 250 was not
  // lost to the one-second debounce.
  const auto& sel = G().selectedBall;
  ASSERT_TRUE(bv::Battle::onField(sel.b, sel.a));
  ASSERT_TRUE(G().battle->cell(sel.b, sel.a).has_value());
  EXPECT_EQ(G().battle->cell(sel.b, sel.a)->side, 2);
}

TEST_F(AiTurnTest, TheBackKeysGroupHoldsEveryTouch) {
  bv::aiMove();
  bv::cancelTimers(bv::kGroupAI);
  bvt::advance(5000);
  EXPECT_EQ(G().selectedBall.a, 0);
  EXPECT_EQ(G().afterMove, 0);
  EXPECT_EQ(G().battle->side, 1);
}

// Odd fields never crash or hang: a side without stacks, a side without an
// enemy, a field with every cell taken. The computer's turn still ends.
TEST_F(AiTest, OddFieldsNeitherCrashNorStall) {
  struct {
    const char* why;
    std::vector<Cell> cells;
  } cases[] = {
      {"no own stack", {{5, 2, 2, 1, 5}}},
      {"no enemy", {{5, 2, 1, 1, 5}}},
      {"full field", {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    clear();
    reach(2);
    G().battle->controller = {1, 0};
    if (c.cells.empty())
      for (int col = 1; col <= 11; ++col)
        for (int row = 1; row <= 3; ++row) put(col, row, col <= 5 ? 1 : 2, 1 + (col + row) % 5, 5);
    for (const Cell& k : c.cells) put(k.col, k.row, k.side, k.tier, k.count);
    bv::displayBattle();
    bv::aiMove();
    bvt::advance(bv::kAiFallbackMs + 3000);
    const bool over = !bv::battleLive();
    EXPECT_TRUE(over || G().battle->side == 2);
  }
}

TEST_F(AiTurnTest, OtherControllersPlanNothing) {
  for (int d : {0, 2, 3}) {
    SCOPED_TRACE(d);
    eng::clearLog();
    G().battle->controller[0] = d;
    bv::aiMove();
    bvt::advance(3000);
    EXPECT_EQ(G().selectedBall.a, 0);
    EXPECT_EQ(G().battle->side, 1);  // waits for the skip control
    bool logged = false;
    for (auto& l : eng::logLines()) logged |= l == "[AI] Fatal error! No action taken!";
    EXPECT_EQ(logged, d != 0);
  }
}

}  // namespace
