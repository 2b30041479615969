// Battle state and army setup: the fresh record, the countries that can field
// an army of a type and tier, the fast battle's armies and their placement,
// and the lookup of the hero that leads a side.
#include <algorithm>

#include "game/battle/battle.h"
#include "engine/clock.h"
#include "game/data/tables.h"

namespace bv {

namespace {

// Cells of army slots 1..5, as {row, column}, for side 1; side 2 mirrors the
// columns (1 -> 11, 2 -> 10).
constexpr int kSlotRow[5] = {1, 2, 3, 1, 3};
constexpr int kSlotCol[5] = {1, 1, 1, 2, 2};

int& arrowSlot(int i) {
  auto& a = G().arrows;
  if ((int)a.size() <= i) a.resize(i + 1, 0);
  return a[i];
}

FastBattleHero* fastHeroById(int id) {
  FastBattleHero* found = nullptr;
  for (auto& h : G().heroes_)
    if (h.id == id) found = &h;  // the last match wins
  return found;
}

const HeroType* heroTypeAt(int hid) {
  auto& hs = G().heroes;
  if (hid >= 1 && hid <= (int)hs.size()) return &hs[hid - 1];
  return nullptr;
}

}  // namespace

Battle freshBattle() {
  Battle b;
  b.side = 1;
  return b;
}

std::vector<CountryId> eligibleCountries(int type, int tier) {
  std::vector<CountryId> out;
  for (const auto& [id, rec] : tables().countries) {
    (void)rec;
    bool ok;
    if (type == 0) {
      ok = unitType(id, tier) != nullptr;
    } else if (tier <= 1) {
      ok = unitType(id, 1) != nullptr;
    } else {
      ok = true;
      for (int t = tier; t >= tier - 2; --t)
        if (t >= 2 && unitType(id, t) == nullptr) ok = false;
    }
    if (ok) out.push_back(id);
  }
  return out;
}

int manaCap(int intel, int level) { return intel * level * 5; }

int manaGain(int intel, int level) {
  int v = intel * level;
  return v > 0 ? (v + 5) / 6 : -((-v) / 6);
}

BattleHeroRef battleHero(int side) {
  BattleHeroRef r;
  auto& g = G();
  if (!g.battle || side < 1 || side > 2) return r;
  int id = g.battle->hero[side - 1];
  if (id == 0) return r;
  // Scenario heroes (mode 2) are looked up by the scenario; a fast battle's in
  // heroes_.
  if (g.battle->mode == 2) return r;
  FastBattleHero* h = fastHeroById(id);
  if (!h) return r;
  r.mana = &h->mana;
  r.level = h->level;
  r.type = heroTypeAt(h->hid);
  if (!r.type && !g.heroes.empty()) r.type = &g.heroes[0];
  r.spells = &h->spells;
  r.items = h->items;
  return r;
}

void placeArmy(Battle& b, const Army& army, int side) {
  for (int i = 0; i < 5; ++i) {
    const auto& s = army[i];
    if (!s || s->country.empty() || s->country == "0") continue;
    int row = kSlotRow[i];
    int col = side == 1 ? kSlotCol[i] : 12 - kSlotCol[i];
    BattleStack st;
    st.country = s->country;
    st.tier = s->tier;
    st.facing = side == 1 ? 1 : -1;
    st.side = side;
    st.count = s->count;
    st.startCount = s->count;
    st.slot = i + 1;
    b.cell(row, col) = st;
  }
}

void prepareBattle(int h1, int h2) {
  auto& g = G();
  if (!g.battle) g.battle = freshBattle();
  Battle& b = *g.battle;

  const int sizes[3] = {eng::rnd(10, 15), eng::rnd(5, 15), eng::rnd(1, 10)};
  const int type = arrowSlot(5);
  const int tier = std::clamp(arrowSlot(6) + 1, 1, 5);
  int tiers[3];
  for (int i = 0; i < 3; ++i) tiers[i] = type == 1 ? std::max(1, tier - i) : tier;

  b.hero = {h1, h2};
  b.controller = {arrowSlot(52), arrowSlot(53)};

  const auto list = eligibleCountries(type, tier);
  for (int side = 1; side <= 2; ++side) {
    FastBattleHero* h = fastHeroById(side == 1 ? h1 : h2);
    if (!h) continue;
    if (const HeroType* t = heroTypeAt(h->hid))
      h->mana = std::min(h->mana + manaGain(t->intel, h->level), manaCap(t->intel, h->level));
    int idx = arrowSlot(side);
    h->army = Army{};
    // A country choice outside the list leaves the side without an army.
    if (idx < 0 || idx >= (int)list.size()) continue;
    for (int i = 0; i < 3; ++i) h->army[i] = ArmySlot{list[idx], tiers[i], sizes[i]};
  }
  for (int side = 1; side <= 2; ++side)
    if (FastBattleHero* h = fastHeroById(side == 1 ? h1 : h2)) placeArmy(b, h->army, side);

  b.mode = 1;
  g.afterMove = 0;
  g.wait = 0;
  g.inSpells = 0;
  g.spellid = 0;
  g.selectedBall = Selection{};
  ++g.battleSerial;
}

}  // namespace bv
