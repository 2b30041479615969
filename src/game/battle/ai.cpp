// The battle's computer player: plans one action for a computer side (a pick,
// maybe a move, maybe a target) and plays it through the ordinary touch
// handlers with touches it builds itself, fired from timers of group 1.
#include <cstdlib>
#include <string>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "engine/clock.h"
#include "engine/services.h"
#include "game/data/tables.h"

namespace bv {
namespace {

bool nextTo(int c1, int r1, int c2, int r2) {
  return std::abs(c1 - c2) <= 1 && std::abs(r1 - r2) <= 1;
}

// Neighbour order used for "a free cell next to" and "an enemy next to".
constexpr int kAround[8][2] = {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};

bool emptyCell(const Battle& b, int col, int row) {
  return Battle::onField(row, col) && !b.cell(row, col).has_value();
}

AiEntry entryOf(const BattleStack& s, int col, int row) {
  AiEntry e;
  e.country = s.country;
  e.tier = s.tier;
  e.count = s.count;
  e.col = col;
  e.row = row;
  e.area = s.area;
  e.ranged = isArcher(s.country, s.tier);
  e.fast = isFast(s.country, s.tier);
  e.reach = reachOf(s);
  return e;
}

void planRanged(AiPlan& p) {
  const AiEntry* t = nullptr;
  for (size_t i = 0; i < p.enemy.size(); ++i) {
    const AiEntry& e = p.enemy[i];
    bool take = false;
    if (e.ranged && (!t || (t->tier < e.tier && t->count < e.count) || !t->ranged)) take = true;
    if (!t || (t->tier < e.tier && t->count < e.count && !t->ranged)) take = true;
    if (take) {
      t = &e;
      p.target = (int)i;
    }
  }
}

void planFast(const Battle& b, AiPlan& p) {
  const AiEntry* t = nullptr;
  for (size_t i = 0; i < p.enemy.size(); ++i) {
    const AiEntry& e = p.enemy[i];
    bool consider = !t || (e.ranged && !t->ranged) || (e.ranged && t->ranged && t->tier < e.tier) ||
                    (e.fast && !t->ranged && !t->fast);
    if (!consider) continue;
    for (auto& d : kAround) {
      int c = e.col + d[0], r = e.row + d[1];
      if (emptyCell(b, c, r)) {
        t = &e;
        p.target = (int)i;
        p.moveCol = c;
        p.moveRow = r;
        break;
      }
    }
  }
}

// Row of the reach-1 step column: row 2, else the pick's row, else the other
// row within one of the pick's; a cell the move touch would accept or none.
int stepRow(const Battle& b, int col, const AiEntry& a, const AiEntry& c) {
  if (emptyCell(b, col, 2)) return 2;
  if (emptyCell(b, col, a.row)) return a.row;
  int best = 0;
  for (int r = 1; r <= 3; ++r) {
    if (std::abs(r - a.row) > 1 || !emptyCell(b, col, r)) continue;
    if (best == 0 || std::abs(r - c.row) < std::abs(best - c.row)) best = r;
  }
  return best;
}

void planOrdinary(const Battle& b, AiPlan& p) {
  const AiEntry& a = p.own[p.pick];
  int approach = -1;
  for (size_t i = 0; i < p.enemy.size(); ++i) {
    const AiEntry& e = p.enemy[i];
    if (nextTo(a.col, a.row, e.col, e.row)) {
      if (p.target < 0) p.target = (int)i;
    } else if (approach < 0) {
      approach = (int)i;
    }
  }
  if (p.target >= 0 || approach < 0) return;
  const AiEntry& c = p.enemy[approach];
  int mc = 0, mr = 0;
  if (a.reach == 1) {
    mc = a.col + (a.col < c.col ? 1 : -1);
    if (mc < 1 || mc > 11) return;
    mr = stepRow(b, mc, a, c);
    if (mr == 0) return;
  } else if (a.reach <= 10) {
    int s = c.col >= a.col ? 1 : -1;
    if (std::abs(c.col - a.col) <= a.reach) {
      mc = c.col - s;
      if (mc < 1 || mc > 11) return;
      if (std::abs(c.row - a.row) <= 1) {
        mr = a.row;
      } else if (emptyCell(b, mc, c.row)) {
        mr = c.row;
      } else {
        mr = a.row;
        for (int r = 1; r <= 3; ++r)
          if (std::abs(r - c.row) <= 1 && emptyCell(b, mc, r)) {
            mr = r;
            break;
          }
      }
    } else {
      mc = a.col + a.reach * s;
      if (mc < 1 || mc > 11) return;
      mr = a.row;
      if (!emptyCell(b, mc, mr))
        for (int r = 1; r <= 3; ++r)
          if (emptyCell(b, mc, r)) {
            mr = r;
            break;
          }
    }
  } else {
    return;  // reaches the whole field: stays and waits for an enemy to come close
  }
  p.moveCol = mc;
  p.moveRow = mr;
  for (auto& d : kAround) {
    int cc = mc + d[0], rr = mr + d[1];
    for (size_t i = 0; i < p.enemy.size(); ++i)
      if (p.enemy[i].col == cc && p.enemy[i].row == rr) {
        p.target = (int)i;
        return;
      }
  }
}

}  // namespace

int aiPickIndex(const std::vector<AiEntry>& own) {
  int pick = -1;
  for (size_t i = 0; i < own.size(); ++i) {
    const AiEntry& a = own[i];
    const AiEntry* p = pick < 0 ? nullptr : &own[pick];
    bool take = false;
    if (a.ranged &&
        (!p || p->tier < a.tier || (p->tier == a.tier && p->count < a.count) || !p->ranged))
      take = true;
    if ((a.fast || a.reach >= 11) &&
        (!p || p->tier < a.tier || (p->tier == a.tier && p->count < a.count && !p->ranged)))
      take = true;
    if (!p || (p->tier < a.tier && p->count < a.count && !p->ranged && !p->fast)) take = true;
    if (take) pick = (int)i;
  }
  return pick;
}

AiPlan planAiMove(const Battle& b) {
  AiPlan p;
  p.own.reserve(5);
  p.enemy.reserve(5);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c) {
      const auto& cell = b.cell(r, c);
      if (!cell) continue;
      (cell->side == b.side ? p.own : p.enemy).push_back(entryOf(*cell, c, r));
    }
  p.pick = aiPickIndex(p.own);
  if (p.pick < 0) return p;
  const AiEntry& a = p.own[p.pick];
  if (a.ranged)
    planRanged(p);
  else if (a.fast)
    planFast(b, p);
  else
    planOrdinary(b, p);
  return p;
}

void ballTouchAI(int col, int row, eng::Obj area) {
  area.setNum("posx", col).setNum("posy", row);
  BattleTouch e;
  e.phase = eng::Phase::Ended;
  e.touchType = "AI";
  e.posx = col;
  e.posy = row;
  e.target = area;
  e.x = cellX(col);
  e.y = cellY(row);
  ballTouch(e);
}

void shadeTouchAI(int col, int row) {
  BattleTouch e;
  e.phase = eng::Phase::Ended;
  e.touchType = "AI";
  e.posx = col;
  e.posy = row;
  e.x = cellX(col);
  e.y = cellY(row);
  shadeTouch(e);
}

namespace {

bool sameTurn(int serial) { return battleLive() && turnSerial() == serial; }

}  // namespace

void aiMove() {
  auto& g = G();
  if (!g.battle || !battleLive()) return;
  Battle& b = *g.battle;
  int side = b.side;
  int d = b.controller[side - 1];
  if (d == 0) {
    if (const auto& hook = battleHooks().personToMove) hook();
    return;
  }
  if (const auto& hook = battleHooks().computerToMove) hook();
  if (g.testMode) eng::logLine("AI move!");
  AiPlan plan;
  if (d == 1 || d == 4) plan = planAiMove(b);
  const int serial = turnSerial();
  if (g.testMode)
    eng::logLine(std::to_string(plan.pick + 1) + " " + std::to_string(plan.moveCol) + "/" +
                 std::to_string(plan.moveRow) + " " + std::to_string(plan.target + 1));
  // A stack touch in the wall-clock second of the last accepted one is
  // refused, so the select waits for the next second when the turn passed
  // early in it; the move and the attack keep their distance from it.
  const int select = std::max<int64_t>(150, eng::msUntilWallSecond(g.llll + 1) + 20);
  const int later = select - 150;
  if (plan.pick >= 0) {
    AiEntry a = plan.own[plan.pick];
    doTimer(select, [serial, a] {
      if (sameTurn(serial)) ballTouchAI(a.col, a.row, a.area);
    }, kGroupAI);
    if (g.testMode) eng::logLine("gonna sel");
  }
  if (plan.moveCol != 0 && plan.moveRow != 0) {
    int mc = plan.moveCol, mr = plan.moveRow;
    doTimer(250 + later, [serial, mc, mr] {
      if (sameTurn(serial)) shadeTouchAI(mc, mr);
    }, kGroupAI);
  }
  if (plan.target >= 0) {
    AiEntry t = plan.enemy[plan.target];
    doTimer(1200 + later, [serial, t] {
      if (sameTurn(serial)) ballTouchAI(t.col, t.row, t.area);
    }, kGroupAI);
    if (g.testMode) eng::logLine("gonna at");
  }
  if (plan.empty()) eng::logLine("[AI] Fatal error! No action taken!");
  // A computer turn whose touches were refused, or that found nothing to do,
  // still ends: once nothing is running and the turn is still this one. A
  // select refused by the one-second rule (it fell in the second of the last
  // accepted stack touch) gets one more plan first, so the side does not
  // lose its turn.
  if (d == 1 || d == 4) {
    const bool hadPick = plan.pick >= 0;
    doTimer(kAiFallbackMs + later, [serial, side, hadPick] {
      if (!sameTurn(serial) || G().wait != 0) return;
      const Battle& now = *G().battle;
      int c = now.controller[side - 1];
      if (now.side != side || (c != 1 && c != 4)) return;
      bool nothingDone = G().selectedBall.a == 0 && G().afterMove == 0;
      if (hadPick && nothingDone && G().aiReplannedTurn != serial) {
        G().aiReplannedTurn = serial;
        aiMove();
        return;
      }
      endTurn();
    }, kGroupAI);
  }
}

}  // namespace bv
