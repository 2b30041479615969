// Stack touches: the guards that keep touches to their moment, selection with
// the reach shown on the cell shades, and the hand-over to strikes and spells.
#include <cstdlib>
#include <string>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "engine/scheduler.h"
#include "engine/clock.h"
#include "game/data/tables.h"

namespace bv {

namespace {

// Repaints all 33 shades on each call, so the previous pick's green cells need no separate
// clearing.
void showReach(const BattleStack& s, int col, int row) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c) {
      eng::Obj sh = G().sh[r - 1][c - 1];
      sh.setFill(0, 0, 0).setAlpha(1);
      if (inReach(s, col, row, c, r))
        sh.setFill(0, 0.7f, 0).setAlpha(0.6f);
      else
        sh.setAlpha(0.4f);
    }
}

// An ordinary pick keeps its column in a and its row in b, hence the swapped order in onField and
// cell; the two-stack spells 16 and 17 store the row in a instead.
bool selectedRanged() {
  const auto& g = G();
  if (g.selectedBall.a == 0 || g.selectedBall.b == 0) return false;
  if (!Battle::onField(g.selectedBall.b, g.selectedBall.a)) return false;
  const auto& s = g.battle->cell(g.selectedBall.b, g.selectedBall.a);
  return s && isArcher(s->country, s->tier);
}

}  // namespace

// An empty touch type passes only while the side to move has controller 0, "AI" only while it has
// another value; any other text is refused.
bool controllerAccepts(const std::string& touchType) {
  const auto& g = G();
  if (!g.battle) return false;
  int c = g.battle->controller[g.battle->side - 1];
  if (touchType.empty()) return c == 0;
  return touchType == "AI" && c != 0;
}

// A third of the unit's sp, scaled by effect 8 or else 9, rounded down and at least 1. With sp 7
// that is 2 cells, 3 under effect 8 (3.27) and 1 under effect 9 (1.63). A missing unit type counts
// as sp 0 and so gets 1.
int reachOf(const BattleStack& s) {
  const UnitType* u = unitType(s.country, s.tier);
  double r = (u ? u->sp : 0) / 3.0;
  if (s.has(8))
    r *= 1.4;
  else if (s.has(9))
    r *= 0.7;
  long long whole = floorExact(r);
  return whole <= 0 ? 1 : (int)whole;
}

// Reach is a square, so a diagonal step costs the same as a straight one. Whether the target cell
// is occupied is not checked here.
bool inReach(const BattleStack& s, int col, int row, int tcol, int trow) {
  if (!Battle::onField(trow, tcol)) return false;
  if (isFast(s.country, s.tier)) return true;
  int r = reachOf(s);
  return std::abs(tcol - col) <= r && std::abs(trow - row) <= r;
}

void fadeStackPicture(const eng::Obj& area, float alpha) {
  for (const eng::Obj& pic : area.refs("b")) {
    eng::Tween t = animTween(100);
    t.alpha = alpha;
    eng::transition(pic, t);
  }
}

void ballTouch(const BattleTouch& e) {
  auto& g = G();
  if (!battleLive()) return;
  if (e.phase != eng::Phase::Ended) return;
  if (!Battle::onField(e.posy, e.posx) || !g.battle->cell(e.posy, e.posx)) return;
  if (g.wait != 0 || g.inSpells != 0) return;
  const long long now = eng::wallSeconds();
  // At most one touch is accepted per wall-clock second. The stamp is set only after the
  // controller check, so a refused touch does not use up the second.
  if (now <= g.llll) return;
  if (!controllerAccepts(e.touchType)) return;
  g.llll = now;

  if (const auto& hook = battleHooks().stackTouched) hook();

  Battle& b = *g.battle;
  const int col = e.posx, row = e.posy;
  const BattleStack& touched = *b.cell(row, col);

  if (touched.side == b.side) {
    if (g.afterMove != 0) return;
    if (g.spellid == 0) {
      // The current draw's touch area; a computer touch may carry an older one.
      eng::Obj area = touched.area ? touched.area : e.target;
      // The earlier pick fades back; a redraw since (the spell list's exit)
      // gave that stack a new touch area, so prefer the one on the field.
      eng::Obj before = g.selectedBall.area;
      if (Battle::onField(g.selectedBall.b, g.selectedBall.a))
        if (const auto& prev = b.cell(g.selectedBall.b, g.selectedBall.a); prev && prev->area)
          before = prev->area;
      if (before) fadeStackPicture(before, 1);
      g.selectedBall = Selection{col, row, area, 0};
      fadeStackPicture(area, 0.7f);
      showReach(touched, col, row);
    } else if (const SpellRecord* sp = spell(g.spellid); sp && sp->target == 1) {
      castOwnSpell(col, row, e.x, e.y);
    }
    // With a spell of another target kind chosen, touching an own stack changes neither the pick
    // nor the spell.
    return;
  }

  int tcol = col, trow = row;
  // The redirect works on copies: col and row stay the touched cell for the adjacency test below,
  // while the strike or spell goes to tcol and trow.
  guardRedirect(tcol, trow, g.spellid != 0 || selectedRanged());
  if (g.spellid == 0) {
    const int acol = g.selectedBall.a, arow = g.selectedBall.b;
    if (acol == 0 || arow == 0 || !Battle::onField(arow, acol)) return;
    const auto& att = b.cell(arow, acol);
    if (!att || att->side != b.side) return;
    // Diagonal neighbours count as close: from column 4, row 2, a stack at column 5, row 3 can be
    // struck by anyone, one at column 6 only by an archer.
    bool close = std::abs(col - acol) <= 1 && std::abs(row - arow) <= 1;
    if (!close && !isArcher(att->country, att->tier)) return;
    strike(acol, arow, tcol, trow, e.x, e.y);
    return;
  }
  const SpellRecord* sp = spell(g.spellid);
  if (sp && sp->target == 2 && !b.cell(trow, tcol)->has(g.spellid))
    castEnemySpell(tcol, trow, e.x, e.y);
}

}  // namespace bv
