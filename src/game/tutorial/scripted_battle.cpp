// The tutorial's scripted battle: how it starts, when the battle's hooks
// act for it, whether a step can go on, and the rolls it makes from its own
// seed.
#include <climits>
#include <cstdlib>

#include "engine/clock.h"
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/tutorial/overlay.h"
#include "game/tutorial/tutorial.h"

namespace bv {

namespace {

bool tutorialBattleLive() { return battleLive() && G().battle->tutorial; }

bool ownStackAt(const Battle& b, int col, int row) {
  const auto& s = b.cell(row, col);
  return s && s->side == b.side;
}

// Some stack the person may touch can be moved to a free cell the step
// lets it move to.
bool canMove(const Battle& b, std::initializer_list<std::pair<int, int>> stacks,
             std::initializer_list<std::pair<int, int>> cells) {
  for (auto [sc, sr] : stacks) {
    if (!ownStackAt(b, sc, sr) || b.cell(sr, sc)->has(12)) continue;
    for (auto [cc, cr] : cells)
      if (!b.cell(cr, cc) && inReach(*b.cell(sr, sc), sc, sr, cc, cr)) return true;
  }
  return false;
}

// An own stack the person may act with (the one that moved this turn, else
// any own stack in the columns) can strike an enemy in the columns.
bool canAttack(const Battle& b, int fromCol, int toCol) {
  const auto& g = G();
  auto inColumns = [&](int c) { return c >= fromCol && c <= toCol; };
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c) {
      if (!ownStackAt(b, c, r)) continue;
      if (g.afterMove != 0 ? (g.selectedBall.a != c || g.selectedBall.b != r) : !inColumns(c))
        continue;
      const BattleStack& a = *b.cell(r, c);
      for (int er = 1; er <= 3; ++er)
        for (int ec = fromCol; ec <= toCol; ++ec) {
          const auto& e = b.cell(er, ec);
          if (!e || e->side == b.side) continue;
          bool close = std::abs(ec - c) <= 1 && std::abs(er - r) <= 1;
          if (close || isArcher(a.country, a.tier)) return true;
        }
    }
  return false;
}

}  // namespace

bool tutorialActive() {
  const int v = G().tutorialStep;
  return v >= 7 && v <= 15 && tutorialBattleLive();
}

bool tutorialBattleResumable() {
  const auto& g = G();
  if (!tutorialBattleLive()) return false;
  const Battle& b = *g.battle;
  return b.controller[b.side - 1] == 0 && g.wait == 0;
}

bool battleStepCanGoOn(int step) {
  if (!tutorialBattleLive()) return false;
  const Battle& b = *G().battle;
  switch (step) {
    case 8:
      return canMove(b, {{1, 1}, {4, 2}}, {{4, 2}, {7, 2}});
    case 9:
      return canAttack(b, 8, 8);
    case 13:
      return ownStackAt(b, 7, 2);
    case 14:
      return canAttack(b, 7, 8);
    default:
      return true;
  }
}

void enterTutorialBattle() {
  takeBattleHooks();
  auto& g = G();
  // The game's generator gives the seed it goes on from afterwards.
  if (!g.tutGameSeed)
    g.tutGameSeed = (uint64_t(eng::rnd(0, INT_MAX)) << 31) ^ uint64_t(eng::rnd(0, INT_MAX));
  eng::seedRandom(kTutorialSeed);
}

void leaveTutorialBattle() {
  releaseBattleHooks();
  auto& g = G();
  if (!g.tutGameSeed) return;
  eng::seedRandom(*g.tutGameSeed);
  g.tutGameSeed.reset();
}

void tutorialLeft() { leaveTutorialBattle(); }

void startTutorialBattle() {
  auto& g = G();
  enterTutorialBattle();
  g.battle = freshBattle();
  g.battle->tutorial = true;
  auto& a = g.arrows;
  if (a.size() < 54) a.resize(54, 0);
  a[5] = 0;   // "One-tier"
  a[52] = 0;  // side 1: a person
  a[53] = 1;  // side 2: the computer
  startBattle();
}

}  // namespace bv
