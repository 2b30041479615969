// Turn end: side change, mana, ageing of statuses and cooldowns once per
// round, the end of the battle, stale completions, and one whole battle
// played by touches.
#include <algorithm>
#include <cmath>

#include "battle/battle_fixture.h"

namespace {

using namespace bvt;

class TurnTest : public BattleTest {};

const std::vector<std::string> kDuel = {"P1:10 . . . . . . . . . r1:10",
                                        ". . . . . . . . . . .",
                                        ". . . . . . . . . . ."};

TEST_F(TurnTest, TurnEndClearsInputAndPassesTheMove) {
  buildField(kDuel);
  auto& g = bv::G();
  g.afterMove = 1;
  g.wait = 1;
  g.spellid = 3;
  g.selectedBall = {1, 1, {}, 0};
  bv::endTurn();
  EXPECT_EQ(g.battle->side, 2);
  EXPECT_EQ(g.afterMove, 0);
  EXPECT_EQ(g.wait, 0);
  EXPECT_EQ(g.spellid, 0);
  EXPECT_EQ(g.selectedBall.a, 0);
  EXPECT_EQ(g.selectedBall.b, 0);
  EXPECT_EQ(countImages("img/shade.png"), 33) << "the next turn is drawn";
  bv::endTurn();
  EXPECT_EQ(g.battle->side, 1);
}

TEST_F(TurnTest, BothHeroesRegainManaAtEveryTurnEndUpToTheCap) {
  auto& g = bv::G();
  g.heroes[0].intel = 10;
  g.heroes[1].intel = 10;
  buildField(kDuel, {.mana = 240});
  bv::endTurn();
  EXPECT_EQ(g.heroes_[0].mana, 249);
  EXPECT_EQ(g.heroes_[1].mana, 249);
  bv::endTurn();
  EXPECT_EQ(g.heroes_[0].mana, 250);
  EXPECT_EQ(g.heroes_[1].mana, 250);
}

TEST_F(TurnTest, EffectsAndCooldownsAgeOncePerRound) {
  buildField({"P1:10 . . . . . . . . . r1:10", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  auto& g = bv::G();
  at(1, 1)->effects = {{2, 2}, {14, 0}, {8, 1}, {17, 1, 1, 2}};
  at(11, 1)->effects = {{3, 2}};
  g.battle->cooldowns[0][13] = 2;
  g.battle->cooldowns[1][14] = 1;

  bv::endTurn();  // side 1 -> 2: no ageing
  EXPECT_EQ(at(1, 1)->effects.size(), 4u);
  EXPECT_EQ(g.battle->cooldowns[1][14], 1);

  bv::endTurn();  // round 1 done
  ASSERT_EQ(at(1, 1)->effects.size(), 2u);
  EXPECT_EQ(at(1, 1)->effects[0], (bv::StackEffect{2, 1}));
  EXPECT_EQ(at(1, 1)->effects[1], (bv::StackEffect{14, -1}));
  EXPECT_EQ(at(11, 1)->effects, (std::vector<bv::StackEffect>{{3, 1}}));
  EXPECT_EQ(g.battle->cooldowns[0].at(13), 1);
  EXPECT_EQ(g.battle->cooldowns[1].count(14), 0u);

  bv::endTurn();
  bv::endTurn();  // round 2 done
  EXPECT_EQ(at(1, 1)->effects, (std::vector<bv::StackEffect>{{14, -2}}));
  EXPECT_TRUE(at(11, 1)->effects.empty());
  EXPECT_TRUE(g.battle->cooldowns[0].empty());
}

TEST_F(TurnTest, PoisonBitesByTierAndNeverKills) {
  struct Case {
    std::string stack;
    int p;
    int left;
  } cases[] = {{"P1:3", 6, 1}, {"P1:10", 2, 8}, {"P2:10", 5, 7}, {"P3:10", 4, 8},
               {"P5:10", 6, 8}, {"P5:10", 2, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stack + " p " + std::to_string(c.p));
    buildField({". . . . . . . . . . r1:10", c.stack + " . . . . . . . . . .", ". . . . . . . . . . ."},
               {.side = 2});
    at(1, 2)->effects = {{15, 3}};
    eng::scriptRandom({c.p});
    bv::endTurn();
    EXPECT_EQ(at(1, 2)->count, c.left);
  }
}

TEST_F(TurnTest, ASideWithoutStacksLosesAtTheTurnEnd) {
  buildField({"P1:10 . . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::endTurn();
  EXPECT_FALSE(bv::battleLive()) << "the result replaces the battle";
  // nothing acts on an ended battle
  bv::endTurn();
  bv::displayBattle();
  EXPECT_EQ(countImages("img/shade.png"), 0);
}

TEST_F(TurnTest, AKillEndsTheBattleOnlyWhenItsTextHasFadedAndNothingActsAfter) {
  setUnit("polandball", 1, 25, 0, 10, 3);
  buildField({". . . . . . . . . . .", ". . P1:100+4 r1:5 . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  tapCell(3, 2);
  tapCell(4, 2);
  // a move of the same turn left pending (as a stale completion would be)
  bv::afterInTurn(1600, bv::endMove);
  ASSERT_EQ(at(4, 2), nullptr) << "killed at once";
  advance(1400);
  EXPECT_TRUE(bv::battleLive()) << "the battle ends at the turn end";
  advance(200);
  ASSERT_FALSE(bv::battleLive());
  const size_t shown = eng::drawList().size();
  // no touch, move, strike or completion acts on the ended battle
  bv::BattleTouch e;
  e.posx = 3;
  e.posy = 2;
  bv::ballTouch(e);
  bv::shadeTouch(e);
  bv::moveBall(4, 2);
  bv::strike(3, 2, 4, 2, 100, 100);
  bv::endMove();
  bv::endTurn();
  advance(3000);
  EXPECT_EQ(eng::drawList().size(), shown);
  EXPECT_TRUE(bv::G().battle->shortForm);
  EXPECT_EQ(bv::G().wait, 0);
}

TEST_F(TurnTest, ACompletionFromAnEarlierTurnNeverEndsALaterOne) {
  buildField(kDuel);
  bv::displayBattle();
  auto& g = bv::G();
  bv::actionText("-3", 100, 100, {0, 0, 0}, false, true);
  static int calls = 0;
  calls = 0;
  bv::afterInTurn(700, [] { ++calls; });
  bv::endTurn();  // the turn ends some other way first
  EXPECT_EQ(g.battle->side, 2);
  advance(2000);
  EXPECT_EQ(g.battle->side, 2);
  EXPECT_EQ(calls, 0);
  // within its own turn it does act
  bv::afterInTurn(700, [] { ++calls; });
  advance(800);
  EXPECT_EQ(calls, 1);
}

// A person-versus-person fast battle, started from the setup screen and
// played only by touches at cell centres until one side has no stack.
TEST_F(TurnTest, AWholeFastBattlePlayedByTouches) {
  auto& g = bv::G();
  eng::seedRandom(7);
  bv::rollFastBattle();
  tap(458, 22);
  ASSERT_TRUE(bv::battleLive());
  ASSERT_EQ(g.battle->mode, 1);

  auto nearestEnemy = [&](int col, int row, int& ec, int& er) {
    int best = 1000;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 11; ++c) {
        auto* s = at(c, r);
        if (!s || s->side == g.battle->side) continue;
        int d = std::max(std::abs(c - col), std::abs(r - row));
        if (d < best) best = d, ec = c, er = r;
      }
    return best;
  };
  int turns = 0;
  while (bv::battleLive() && turns < 400) {
    ++turns;
    const int side = g.battle->side;
    // the first stack of the side to move
    int col = 0, row = 0;
    for (int r = 1; r <= 3 && !col; ++r)
      for (int c = 1; c <= 11 && !col; ++c)
        if (at(c, r) && at(c, r)->side == side) col = c, row = r;
    ASSERT_NE(col, 0);
    tapCell(col, row);
    int ec = 0, er = 0;
    int dist = nearestEnemy(col, row, ec, er);
    const bv::BattleStack s = *at(col, row);  // a copy: the cell empties when it moves
    if (dist > 1 && !bv::isArcher(s.country, s.tier)) {
      // the free cell in reach that comes closest to that enemy
      int tc = 0, tr = 0, best = dist;
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 11; ++c) {
          int d = std::max(std::abs(c - ec), std::abs(r - er));
          if (!at(c, r) && bv::inReach(s, col, row, c, r) && d < best) best = d, tc = c, tr = r;
        }
      if (tc) {
        tapCell(tc, tr);
        advance(700);
        if (g.battle && g.battle->side != side) continue;  // the move ended the turn
        col = tc, row = tr;
        dist = nearestEnemy(col, row, ec, er);
      }
    }
    if (bv::battleLive() && g.battle->side == side && g.wait == 0) {
      if (dist <= 1 || bv::isArcher(s.country, s.tier)) {
        tapCell(ec, er);
        advance(1600);
      }
    }
    if (bv::battleLive() && g.battle->side == side) {
      // nothing more to do this turn: skip it through the dialog
      tap(22, 22);
      tap(284, 194);
    }
    ASSERT_TRUE(!bv::battleLive() || g.battle->side != side) << "turn " << turns;
  }
  EXPECT_FALSE(bv::battleLive()) << "the battle ended after " << turns << " turns";
  EXPECT_TRUE(g.battle.has_value() && g.battle->shortForm);
  bool resultLine = false;
  for (const Shown& t : texts()) resultLine |= t.text.find(" lost with ") != std::string::npos;
  EXPECT_TRUE(resultLine) << "the result screen names the loser";
}

}  // namespace
