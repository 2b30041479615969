// Turn end: the input state is cleared, the move passes to the other side,
// both heroes regain mana, and once per round statuses and cooldowns age.
// Then either the battle is over or the next turn begins. The table of the
// battle's hook points lives here too.
#include <algorithm>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "engine/scheduler.h"
#include "engine/clock.h"
#include "game/data/tables.h"

namespace bv {

namespace {

// One round's ageing of a stack's effects; poison bites first.
void ageEffects(BattleStack& s) {
  for (auto it = s.effects.begin(); it != s.effects.end();) {
    if (it->spell == 15) {
      int p = eng::rnd(2, 6);
      int loss = (p + s.tier - 1) / std::max(1, s.tier);
      s.count = std::max(1, s.count - loss);
    }
    it->turns -= 1;
    if (it->turns == 0)
      it = s.effects.erase(it);
    else
      ++it;
  }
}

void ageCooldowns(std::map<int, int>& cd) {
  for (auto it = cd.begin(); it != cd.end();) {
    it->second -= 1;
    if (it->second <= 0)
      it = cd.erase(it);
    else
      ++it;
  }
}

}  // namespace

int turnSerial() { return G().battleSerial; }

BattleHooks& battleHooks() {
  static BattleHooks hooks;
  return hooks;
}

eng::Tween animTween(int64_t time, int64_t delay) {
  eng::Tween t;
  t.time = time;
  t.delay = delay;
  t.group = kGroupAnim;
  return t;
}

void afterInTurn(int ms, void (*fn)()) {
  const int serial = turnSerial();
  eng::timer(
      ms,
      [serial, fn] {
        if (battleLive() && turnSerial() == serial) fn();
      },
      kGroupAnim);
}

void endTurn() {
  auto& g = G();
  if (!battleLive()) return;
  Battle& b = *g.battle;
  ++g.battleSerial;  // completions of the ending turn no longer act

  g.afterMove = 0;
  g.wait = 0;
  g.selectedBall = Selection{};
  g.spellid = 0;

  b.side = b.side == 1 ? 2 : 1;
  const bool roundDone = b.side == 1;

  for (int side = 1; side <= 2; ++side) {
    if (b.hero[side - 1] == 0) continue;
    BattleHeroRef h = battleHero(side);
    if (!h.valid() || !h.type) continue;
    int intel = h.type->intel;
    *h.mana = std::min(*h.mana + manaGain(intel, h.level), manaCap(intel, h.level));
  }

  bool present[2] = {false, false};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c)
      if (auto& s = b.cell(r, c)) {
        if (roundDone) ageEffects(*s);
        if (s->side >= 1 && s->side <= 2) present[s->side - 1] = true;
      }
  if (roundDone) {
    ageCooldowns(b.cooldowns[0]);
    ageCooldowns(b.cooldowns[1]);
  }

  if (!present[0] || !present[1]) {
    battleOutcome();
    return;
  }
  if (const auto& hook = battleHooks().turnPassed; hook && hook()) return;
  displayBattle();
  aiMove();
}

}  // namespace bv
