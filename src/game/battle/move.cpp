// Stack movement: the cell touch with its guards and legality test, the
// two-hop move animation, and what follows a move.
#include <cstdlib>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "engine/scheduler.h"
#include "game/data/tables.h"

namespace bv {

namespace {

// Horizontal progress (in 36ths of a column) and lift of the 12 keyframes of
// a hop.
constexpr int kA[12] = {1, 2, 3, 4, 6, 9, 10, 13, 15, 16, 17, 18};
constexpr int kH[12] = {1, 3, 5, 6, 7, 8, 8, 7, 6, 5, 3, 0};

// Each hop covers half the distance, 18 across and 19 down per cell. With dc = 1 and dr = 1 the
// first ends at x0 + 18, y0 + 19 and the second at x0 + 36, y0 + 38, where the lift is back to 0.
void hop(const eng::Obj& o, float x0, float y0, int dc, int dr) {
  for (int second = 0; second < 2; ++second)
    for (int i = 1; i <= 12; ++i) {
      eng::Tween t = animTween(25, 300 * second + 25 * i);
      t.x = x0 + (18 * second + kA[i - 1]) * dc;
      t.y = y0 - kH[i - 1] + dr * 19.0f * second + dr * 19.0f * i / 12.0f;
      eng::transition(o, t);
    }
}

void landing() { vibrate(); }

}  // namespace

void shadeTouch(const BattleTouch& e) {
  auto& g = G();
  if (!battleLive()) return;
  if (e.phase != eng::Phase::Ended) return;
  if (g.wait != 0 || g.inSpells != 0 || g.afterMove != 0) return;
  if (!controllerAccepts(e.touchType)) return;
  const int col = e.posx, row = e.posy;
  if (!Battle::onField(row, col)) return;

  // While a spell is chosen the touch never moves a stack: target kind 3 is cast on the cell, and
  // other kinds ignore it here.
  if (g.spellid != 0) {
    const SpellRecord* sp = spell(g.spellid);
    if (sp && sp->target == 3) castGroundSpell(col, row, e.x, e.y);
    return;
  }
  const Battle& b = *g.battle;
  // Here a holds the column and b the row; 0 in either means nothing is selected.
  const int sc = g.selectedBall.a, sr = g.selectedBall.b;
  if (sc == 0 || sr == 0 || !Battle::onField(sr, sc)) return;
  if (sc == col && sr == row) return;
  if (b.cell(row, col)) return;
  const auto& s = b.cell(sr, sc);
  if (!s || s->side != b.side || s->has(12)) return;
  if (!inReach(*s, sc, sr, col, row)) return;
  moveBall(col, row);
}

// Reach and an empty target cell are not checked here, so the caller must have settled both.
void moveBall(int tx, int ty) {
  auto& g = G();
  if (!battleLive()) return;
  Battle& b = *g.battle;
  const int c0 = g.selectedBall.a, r0 = g.selectedBall.b;
  if (!Battle::onField(r0, c0) || !Battle::onField(ty, tx) || !b.cell(r0, c0)) return;
  const int dc = tx - c0, dr = ty - r0;
  // Holds off further touches until drawBattleView sets it back to 0.
  g.wait = 1;

  const BattleStack& s = *b.cell(r0, c0);
  std::vector<eng::Obj> moving = s.area.refs("b");
  for (const eng::Obj& o : s.area.refs("aa")) moving.push_back(o);
  for (const eng::Obj& o : moving) hop(o, o.x(), o.y(), dc, dr);
  // Read before the cell is emptied below, since s refers to that cell's stack.
  const bool shakes = s.country == "russiaball" && s.tier == 5;

  g.afterMove = 1;
  b.cell(ty, tx) = std::move(b.cell(r0, c0));
  // Moving from an optional leaves it engaged, so without the reset the old cell would still count
  // as occupied.
  b.cell(r0, c0).reset();
  g.selectedBall.a = tx;
  g.selectedBall.b = ty;

  if (shakes) {
    afterInTurn(325, landing);
    afterInTurn(625, landing);
  }
  // The last keyframe starts at 600 and runs 25, so the turn logic waits for the landing.
  afterInTurn(625, endMove);
}

void endMove() {
  auto& g = G();
  if (!battleLive()) return;
  const Battle& b = *g.battle;
  const int sc = g.selectedBall.a, sr = g.selectedBall.b;
  bool enemyNext = false;
  for (int r = sr - 1; r <= sr + 1; ++r)
    for (int c = sc - 1; c <= sc + 1; ++c) {
      if ((r == sr && c == sc) || !Battle::onField(r, c)) continue;
      const auto& o = b.cell(r, c);
      if (o && o->side != b.side) enemyNext = true;
    }
  if (g.spellid != 0) {
    endTurn();
    return;
  }
  bool ranged = false;
  if (Battle::onField(sr, sc))
    if (const auto& m = b.cell(sr, sc)) ranged = isArcher(m->country, m->tier);
  // The turn goes on only if the moved stack has an enemy in one of the eight neighbouring cells
  // or is an archer.
  if (!enemyNext && !ranged) {
    endTurn();
    return;
  }
  if (const auto& hook = battleHooks().moveMade; hook && hook()) return;
  // The redraw frees the input, while afterMove stays set and bars a second move.
  displayBattle();
}

}  // namespace bv
