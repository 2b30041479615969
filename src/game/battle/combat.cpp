// Combat: one strike of the selected stack on an enemy stack (damage, hit
// roll, death, text, sound, projectile), the guard that turns ranged strikes
// and spells onto a protector, and the fading texts that end a turn.
#include <string>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "engine/scheduler.h"
#include "engine/clock.h"
#include "game/data/tables.h"

namespace bv {

namespace {

const eng::Color kBlack{0, 0, 0};

// A side without a hero gets a default StatBonus, so strike can add the bonuses without checking
// for a hero first.
StatBonus sideBonus(int side) {
  BattleHeroRef h = battleHero(side);
  if (!h.valid()) return {};
  return getHeroBonus(h.items, true);
}

// Takes away one entry only: a second effect with the same status stays. The return right after
// erase matters, because erase invalidates the iterator.
void removeFirst(BattleStack& s, int status) {
  for (auto it = s.effects.begin(); it != s.effects.end(); ++it)
    if (it->spell == status) {
      s.effects.erase(it);
      return;
    }
}

// The picture flies for 250 ms and its 100 ms fade is delayed by the same 250, so it starts to
// vanish only on arrival.
void shoot(const BattleStack& a, float fromX, float fromY, float toX, float toY, bool turned) {
  eng::Obj p = displayNewImage(
      "img/distance/" + a.country + "_" + std::to_string(a.tier) + ".png", fromX, fromY);
  if (turned) p.setRotation((float)getAngle(fromX, fromY, toX, toY) + 90.0f);
  eng::Tween fly = animTween(250);
  fly.x = toX;
  fly.y = toY;
  eng::transition(p, fly);
  eng::Tween fade = animTween(100, 250);
  fade.alpha = 0;
  eng::transition(p, fade);
}

}  // namespace

// Changes col and row only if the protector's cell still holds a stack of the touched stack's
// side. With several valid guards the last in the effects list wins, and the protector's own
// guards are not followed.
void guardRedirect(int& col, int& row, bool spellOrRanged) {
  if (!spellOrRanged || !Battle::onField(row, col)) return;
  const Battle& b = *G().battle;
  const auto& touched = b.cell(row, col);
  if (!touched) return;
  int nc = col, nr = row;
  for (const StackEffect& e : touched->effects) {
    if (e.spell != 17 || e.turns <= 0 || !Battle::onField(e.row, e.col)) continue;
    const auto& p = b.cell(e.row, e.col);
    if (p && p->side == touched->side) {
      nc = e.col;
      nr = e.row;
    }
  }
  col = nc;
  row = nr;
}

eng::Obj actionText(const std::string& s, float x, float y, eng::Color c, bool fadeIn,
                    bool endsTurn) {
  eng::Obj t = displayNewText(s, x, y, "", 16, 1, eng::Align::Center);
  t.setFill(c);
  outlined(t);
  // Taken now, not in the callback: the fade ends 1500 ms later, when another turn may be running.
  const int serial = turnSerial();
  if (fadeIn) {
    t.setAlpha(0);
    eng::Tween in = animTween(500);
    in.alpha = 1;
    eng::transition(t, in);
  }
  eng::Tween out = animTween(1000, 500);
  out.alpha = 0;
  if (endsTurn)
    out.onComplete = [serial] {
      if (battleLive() && turnSerial() == serial) endTurn();
    };
  eng::transition(t, out);
  return t;
}

void strike(int acol, int arow, int tcol, int trow, float tx, float ty) {
  auto& g = G();
  if (!battleLive()) return;
  Battle& b = *g.battle;
  if (!Battle::onField(arow, acol) || !Battle::onField(trow, tcol)) return;
  auto& attCell = b.cell(arow, acol);
  auto& tgtCell = b.cell(trow, tcol);
  if (!attCell || !tgtCell) return;
  BattleStack& a = *attCell;
  BattleStack& t = *tgtCell;
  const UnitType* ua = unitType(a.country, a.tier);
  const UnitType* ut = unitType(t.country, t.tier);
  if (!ua || !ut) return;
  const Tables& k = tables();

  // 1. the attacker's picture returns to full view
  fadeStackPicture(a.area, 1);
  // 2. the attack sound
  if (ua->sound && !ua->sound->empty()) {
    const std::string& snd = *ua->sound;
    int n = (snd == "gun" || snd == "explode") ? 1 : eng::rnd(1, 3);
    playSound(snd + signedNum("-", n) + ".wav");
  }
  // 3.-4. damage base with the damage statuses
  const StatBonus ba = sideBonus(a.side), bd = sideBonus(t.side);
  // The attacker's count scales its attack, while the target's count adds to its defence: 50
  // soldiers add 0.5 to CONST_ATT on one side and 0.5 to the defence on the other.
  double raw = ((ua->att + bonusOf(ba, "uAtt")) * (k.CONST_ATT + a.count / 100.0) -
                k.CONST_DEF * ((ut->def + bonusOf(bd, "uDef")) + t.count / 100.0)) /
               k.CONST_TIER;
  double base = (double)ceilExact(raw);
  if (base < 1) base = 1;
  // Within each pair the first status wins when both are present. The two pairs multiply: a base
  // of 10 with 2 and 3 becomes 12.1.
  if (a.has(2))
    base *= 1.1;
  else if (a.has(7))
    base *= 0.9;
  if (t.has(3))
    base *= 1.1;
  else if (t.has(5))
    base *= 0.9;
  base = snap(base);
  // 5. accuracy factor
  double f = 1;
  if (t.has(8))
    f *= 0.7;
  else if (t.has(9))
    f *= 1.4;
  // Comes on top of 8 or 9: with 8 the factor is 0.35, with 9 it is 0.7.
  if (t.has(6)) f *= 0.5;
  // 6. damage
  int d = eng::rnd((int)floorExact(0.8 * base), (int)ceilExact(1.2 * base));
  const float ax = cellX(acol), ay = cellY(arow);
  const bool ranged = isArcher(a.country, a.tier);

  // While this is set, aiMove's fallback timer leaves the turn alone; from here each path ends it
  // through actionText.
  g.wait = 1;
  // Possible only for a base under 1.25, where 0.8 of it rounds down to 0.
  if (d == 0) {
    actionText("Too weak!", tx, ty, kBlack, true, true);
    return;
  }
  // 8. the hit roll
  const int roll = eng::rnd(1, 10);
  const double need =
      ((ua->acc + bonusOf(ba, "uAcc")) -
       (double)floorExact((ut->sp + bonusOf(bd, "uSpd")) / k.CONST_SPD)) * f;
  // Large targets are harder to hit: with 50 soldiers and a need of 7, rolls 1 to 5 hit, since 5 +
  // 1.4 fits and 6 + 1.4 does not.
  const bool hit = a.has(4) || snap(roll + 0.9 + t.count * 0.01) <= snap(need);
  if (!hit) {
    if (ranged) {
      float ox = (float)eng::rnd(-64, 64), oy = (float)eng::rnd(-64, 64);
      shoot(a, ax, ay, tx + ox, ty + oy, false);
    }
    actionText("Missed!", tx, ty, kBlack, false, true);
    return;
  }
  // Used up only by a hit, and removed before the target's cell may be emptied, which would leave
  // t dangling.
  removeFirst(a, 4);
  removeFirst(t, 5);
  if (ranged) d = (int)floorExact(d * k.CONST_ARCH);
  // Status 14 makes any hit fatal to the whole stack. Otherwise 12 soldiers taking 5 leave 7, and
  // taking 12 empties the cell.
  if (t.count - d > 0 && !t.has(14))
    t.count -= d;
  else
    tgtCell.reset();  // dead: its pictures stay until the next draw
  actionText(signedNum("-", d), tx, ty, kBlack, false, true);
  if (ranged) shoot(a, ax, ay, tx, ty, true);
}

}  // namespace bv
