// Hero spells: a side led by a hero spends its turn on a spell aimed at an own
// stack, an enemy stack or a ground cell. The hero pays the spell's mana; each
// cast that takes effect holds the input (wait) for its animation and ends the
// turn when it is over.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "game/core/menu_route.h"
#include "game/data/tables.h"

namespace bv {
namespace {

constexpr int kSpellLayer = 16;
const eng::Color kGreen{0, 1, 0};
const eng::Color kRed{1, 0, 0};
const eng::Color kBlack{0, 0, 0};
const eng::Color kLight{1, 1, 1};

std::string iconOf(int id) { return "img/spells/" + std::to_string(id) + ".png"; }

// The hero of the side to move and the chosen spell, when both exist and the
// hero can still pay for it.
struct Cast {
  int id = 0;
  int side = 1;
  const SpellRecord* sp = nullptr;
  BattleHeroRef hero;
  bool ok = false;
  void pay() const { *hero.mana -= sp->mana; }
};

Cast currentCast(int kind) {
  Cast c;
  auto& g = G();
  if (!battleLive() || !g.battle || g.spellid == 0) return c;
  c.id = g.spellid;
  c.side = g.battle->side;
  c.sp = spell(c.id);
  if (!c.sp || c.sp->target != kind) return c;
  c.hero = battleHero(c.side);
  // A spell chosen while mana sufficed can still meet an empty pocket after a
  // paid cast that did nothing (a heal with nothing to heal): never go below 0.
  c.ok = c.hero.valid() && *c.hero.mana - c.sp->mana >= 0;
  return c;
}

// Cure or apply: remove one entry of the cured status, else append the spell's.
void cureOrApply(BattleStack& s, int id, const SpellRecord& sp) {
  if (sp.cures != 0) {
    for (auto it = s.effects.begin(); it != s.effects.end(); ++it)
      if (it->spell == sp.cures) {
        s.effects.erase(it);
        return;
      }
  }
  s.effects.push_back(StackEffect{id, sp.turns, 0, 0});
}

// The cast icon grows at the top of the screen, then flies to the cell.
void flight(int id, int col, int row) {
  eng::Obj o = displayNewImage(iconOf(id), 240, 40, kSpellLayer);
  o.setAlpha(0);
  eng::Tween grow = animTween(50);
  grow.width = 64;
  grow.height = 64;
  grow.alpha = 1;
  eng::transition(o, grow);
  eng::Tween fly = animTween(250, 250);
  fly.x = cellX(col);
  fly.y = cellY(row) + 1;
  fly.width = 32;
  fly.height = 32;
  fly.alpha = 0.6f;
  eng::transition(o, fly);
}

void fadeIcon(eng::Obj o, int64_t inMs, int64_t outDelay, int64_t outMs, bool elastic) {
  o.setAlpha(0);
  eng::Tween in = animTween(inMs);
  in.alpha = 1;
  if (elastic) in.easing = eng::Easing::OutElastic;
  eng::transition(o, in);
  eng::Tween out = animTween(outMs, outDelay);
  out.alpha = 0;
  eng::transition(o, out);
}

// Damage of a ground spell: enemy stacks only; dies when the count does not
// exceed the damage.
bool hurtEnemy(Battle& b, int col, int row, int side, int dmg) {
  auto& cell = b.cell(row, col);
  if (!cell || cell->side == side) return false;
  if (cell->count <= dmg)
    cell.reset();
  else
    cell->count -= dmg;
  return true;
}

void heal(const Cast& c, BattleStack& s, float tx, float ty) {
  c.pay();
  int h = eng::rnd(1, 5);
  if (s.count + h > s.startCount) h = s.startCount - s.count;
  if (h <= 0) return;  // nothing to heal: mana paid, spell still chosen
  s.count += h;
  G().wait = 1;
  actionText(signedNum("+", h), tx, ty, kGreen, false, true);
}

void illusion(const Cast& c, Battle& b, int col, int row) {
  BattleStack& s = *b.cell(row, col);
  if (s.has(14)) {
    c.pay();
    return;
  }
  std::vector<std::pair<int, int>> free;
  for (int r = 1; r <= 3; ++r)
    for (int cc = 1; cc <= 11; ++cc)
      if (!b.cell(r, cc)) free.push_back({cc, r});
  if (free.empty()) return;  // no room for the copy: refused, nothing paid
  c.pay();
  playSound("m_shutter.wav");
  auto [fc, fr] = free[eng::rnd(0, (int)free.size() - 1)];
  BattleStack copy = s;
  copy.area = eng::Obj();
  StackEffect mark{14, 0, 0, 0};
  if (eng::rnd(1, 3) == 1)
    s.effects.push_back(mark);
  else
    copy.effects.push_back(mark);
  b.cell(fr, fc) = copy;
  // The flash: a fade-in and a fade-out started at the same moment.
  for (auto [cc, rr] : {std::pair{col, row}, std::pair{fc, fr}})
    fadeIcon(displayNewImage(iconOf(14), cellX(cc), cellY(rr), kSpellLayer), 350, 0, 150, false);
  b.cooldowns[c.side - 1][14] = c.sp->turns;
  G().wait = 1;
  afterInTurn(500, endTurn);
}

int exchangeFactor(int tier) { return tier == 1 ? 1 : tier == 5 ? 3 : 2; }

}  // namespace

// Whole soldiers moved by a transfer from src to dst: the rule's amount,
// floored, never leaving the source empty nor lifting the target above its
// start count.
int transferAmount(const BattleStack& src, const BattleStack& dst) {
  int fS = exchangeFactor(src.tier), fT = exchangeFactor(dst.tier);
  int missing = dst.startCount - dst.count;
  int offer = (src.count / 2) / fS * fS;
  double amount = missing > offer ? (double)offer / fS * fT : (double)missing / fT * fS;
  long long a = floorExact(amount);
  a = std::min<long long>({a, (long long)src.count - 1, (long long)missing});
  return a > 0 ? (int)a : 0;
}

namespace {

void transfer(const Cast& c, Battle& b, int scol, int srow, int col, int row, float tx, float ty) {
  BattleStack& src = *b.cell(srow, scol);
  BattleStack& dst = *b.cell(row, col);
  int amount = transferAmount(src, dst);
  if (amount <= 0) return;  // nothing to give: no mana paid, pick and spell kept
  c.pay();
  dst.count += amount;
  src.count -= amount;
  auto& g = G();
  g.wait = 1;
  g.selectedBall.a = g.selectedBall.b = 0;
  actionText(signedNum("-", amount), cellX(scol), cellY(srow) + 1, kRed, false, false);
  actionText(signedNum("+", amount), tx, ty, kGreen, false, true);
}

void guard(const Cast& c, Battle& b, int pcol, int prow, int col, int row) {
  b.cell(row, col)->effects.push_back(StackEffect{17, c.sp->turns, pcol, prow});
  flight(17, col, row);
  flight(17, pcol, prow);
  c.pay();
  auto& g = G();
  g.wait = 1;
  g.selectedBall.a = g.selectedBall.b = 0;
  afterInTurn(500, endTurn);
}

// Spells 16 and 17 take two own stacks: the first touch is the pick (kept as
// {row, column}), a touch on it again drops it, another stack completes it.
void twoTouch(const Cast& c, Battle& b, int col, int row, float tx, float ty) {
  auto& g = G();
  if (c.id == 17) playSound("m_debuff.wav");
  Selection& sel = g.selectedBall;
  if (sel.a == 0 || sel.b == 0 || !Battle::onField(sel.a, sel.b) || !b.cell(sel.a, sel.b) ||
      b.cell(sel.a, sel.b)->side != c.side) {
    sel.a = row;
    sel.b = col;
    displayBattle();
    return;
  }
  if (sel.a == row && sel.b == col) {
    sel.a = sel.b = 0;
    displayBattle();
    return;
  }
  if (!c.ok) return;
  int prow = sel.a, pcol = sel.b;
  if (c.id == 16)
    transfer(c, b, pcol, prow, col, row, tx, ty);
  else
    guard(c, b, pcol, prow, col, row);
}

}  // namespace

void castOwnSpell(int col, int row, float tx, float ty) {
  auto& g = G();
  Cast c = currentCast(1);
  if (!c.sp || !c.hero.valid() || g.wait != 0 || g.afterMove != 0) return;
  Battle& b = *g.battle;
  if (!Battle::onField(row, col) || !b.cell(row, col) || b.cell(row, col)->side != c.side) return;
  if (c.id == 16 || c.id == 17) {
    twoTouch(c, b, col, row, tx, ty);
    return;
  }
  if (!c.ok) return;
  BattleStack& s = *b.cell(row, col);
  switch (c.id) {
    case 1:
      heal(c, s, tx, ty);
      return;
    case 14:
      illusion(c, b, col, row);
      return;
    case 2:
    case 4:
    case 5:
    case 8:
      c.pay();
      playSound("m_buff.wav");
      cureOrApply(s, c.id, *c.sp);
      if (const auto& hook = battleHooks().statusCast) hook(c.id);
      flight(c.id, col, row);
      g.wait = 1;
      afterInTurn(500, endTurn);
      return;
    default:
      c.pay();  // an id without an effect of its own is paid for and does nothing
      return;
  }
}

// Base of a charge from the caster's attack and the defender's defence; a
// side without a hero counts as level 5 with attack and defence 5.
int chargeBase(int att, int attLevel, int def, int defLevel) {
  double v = att + 0.13 * att * attLevel - (def + 0.11 * def * defLevel) / 4.0;
  long long b = ceilExact(v);
  return b <= 0 ? 1 : (int)b;
}

namespace {

struct HeroStats {
  int att = 5, def = 5, level = 5;
};

HeroStats statsOf(int side) {
  HeroStats h;
  BattleHeroRef ref = battleHero(side);
  if (!ref.valid() || !ref.type) return h;
  StatBonus bonus = getHeroBonus(ref.items, true);
  h.att = ref.type->att + bonusOf(bonus, "att");
  h.def = ref.type->def + bonusOf(bonus, "def");
  h.level = ref.level;
  return h;
}

void charge(const Cast& c, Battle& b, int col, int row, float tx, float ty) {
  playSound("swish-" + std::to_string(eng::rnd(1, 3)) + ".wav");
  eng::Obj icon = displayNewImage(iconOf(13), cellX(col), -100, kSpellLayer);
  icon.setRotation(90);
  eng::Tween drop = animTween(350);
  drop.y = cellY(row) + 1;
  eng::transition(icon, drop);
  eng::Tween out = animTween(150, 350);
  out.alpha = 0;
  eng::transition(icon, out);
  HeroStats me = statsOf(c.side), them = statsOf(3 - c.side);
  int base = chargeBase(me.att, me.level, them.def, them.level);
  int dmg = eng::rnd((int)ceilExact(0.8 * base), (int)ceilExact(1.2 * base));
  auto& cell = b.cell(row, col);
  if (cell->count - dmg > 0)
    cell->count -= dmg;
  else
    cell.reset();
  actionText(signedNum("-", dmg), tx, ty, kLight, false, true);
  b.cooldowns[c.side - 1][13] = c.sp->turns;
  G().wait = 1;
}

}  // namespace

void castEnemySpell(int col, int row, float tx, float ty) {
  auto& g = G();
  Cast c = currentCast(2);
  if (!c.ok || g.wait != 0) return;
  Battle& b = *g.battle;
  if (!Battle::onField(row, col) || !b.cell(row, col) || b.cell(row, col)->side == c.side) return;
  BattleStack& s = *b.cell(row, col);
  if (s.has(c.id)) return;  // already under this spell: nothing paid, spell kept
  c.pay();
  g.spellid = 0;
  switch (c.id) {
    case 3:
    case 6:
    case 7:
    case 9:
    case 12:
    case 15:
      playSound("m_debuff.wav");
      cureOrApply(s, c.id, *c.sp);
      flight(c.id, col, row);
      g.wait = 1;
      afterInTurn(500, endTurn);
      return;
    case 13:
      charge(c, b, col, row, tx, ty);
      return;
    default:
      return;
  }
}

// The cells a meteor shower hits: m different cells drawn at random.
std::vector<std::pair<int, int>> meteorCells(int m) {
  std::vector<std::pair<int, int>> cells;
  m = std::clamp(m, 0, 33);
  while ((int)cells.size() < m) {
    std::pair<int, int> p{eng::rnd(1, 11), eng::rnd(1, 3)};
    if (!isInArray(p, cells)) cells.push_back(p);
  }
  return cells;
}

namespace {

void blast(const Cast& c, Battle& b, int col, int row) {
  int dmg = eng::rnd(2, 3);
  for (int cc = col - 1; cc <= col + 1; ++cc)
    for (int rr = row - 1; rr <= row + 1; ++rr) {
      if (!Battle::onField(rr, cc)) continue;
      fadeIcon(displayNewImage(iconOf(11), cellX(cc), cellY(rr), kSpellLayer), 150, 150, 350, true);
      if (hurtEnemy(b, cc, rr, c.side, dmg))
        actionText(signedNum("-", dmg), cellX(cc), cellY(rr), kBlack, false, false);
    }
  G().wait = 1;
  afterInTurn(1490, endMove);
}

void meteors(const Cast& c, Battle& b) {
  int dmg = eng::rnd(4, 5);
  int m = eng::rnd(3, 5);
  auto cells = meteorCells(m);
  for (int i = 1; i <= m; ++i) {
    auto [cc, rr] = cells[i - 1];
    eng::Obj icon = displayNewImage(iconOf(10), cellX(cc), -64, kSpellLayer);
    eng::Tween fall = animTween(250, i * 300);
    fall.y = cellY(rr) + 1;
    eng::transition(icon, fall);
    if (!hurtEnemy(b, cc, rr, c.side, dmg)) continue;
    eng::Obj t = displayNewText(signedNum("-", dmg), cellX(cc), cellY(rr), "Zurevava", 16,
                                kSpellLayer, eng::Align::Center);
    outlined(t.setFill(kBlack)).setAlpha(0);
    eng::Tween in = animTween(50, i * 300);
    in.alpha = 1;
    eng::transition(t, in);
    eng::Tween out = animTween(50, i * 300 + 150);
    out.alpha = 0;
    eng::transition(t, out);
  }
  G().wait = 1;
  afterInTurn(m * 500, endMove);
}

}  // namespace

void castGroundSpell(int col, int row, float tx, float ty) {
  (void)tx;
  (void)ty;
  auto& g = G();
  Cast c = currentCast(3);
  if (!c.ok || g.wait != 0 || g.inSpells != 0 || g.afterMove != 0) return;
  if (!Battle::onField(row, col)) return;
  Battle& b = *g.battle;
  c.pay();
  if (c.id == 11)
    blast(c, b, col, row);
  else if (c.id == 10)
    meteors(c, b);
}

}  // namespace bv
