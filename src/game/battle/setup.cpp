// Battle state and army setup: the fresh record, the countries that can field
// an army of a type and tier, the fast battle's armies and their placement,
// and the lookup of the hero that leads a side.
#include <algorithm>
#include <array>
#include <optional>

#include "game/battle/battle.h"
#include "engine/clock.h"
#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

// Cells of army slots 1..5, as {row, column}, for side 1; side 2 mirrors the
// columns (1 -> 11, 2 -> 10).
constexpr int kSlotRow[5] = {1, 2, 3, 1, 3};
constexpr int kSlotCol[5] = {1, 1, 1, 2, 2};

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

// A scenario side that the computer plays is played as "AI (Easy)": the other
// codes name levels the computer player does not have, and would leave the
// side without moves.
int scenarioController(int type) { return type > 0 ? 1 : 0; }

int ownerType(int owner) {
  auto& ps = G().sc_players;
  return owner >= 1 && owner <= (int)ps.size() ? ps[owner - 1].type : 0;
}

// A new battle starts with no action under way and nothing selected; the
// completions of an earlier battle no longer act.
void startFresh() {
  auto& g = G();
  g.afterMove = 0;
  g.wait = 0;
  g.inSpells = 0;
  g.spellid = 0;
  g.selectedBall = Selection{};
  ++g.battleSerial;
}

// A side of a city: its garrison, played by the computer for a computer owner.
void placeGarrison(Battle& b, int cityid, int side) {
  for (const ScCity& c : G().sc_cities)
    if (c.cityid == cityid) {
      b.city[side - 1] = cityid;
      b.controller[side - 1] = scenarioController(ownerType(c.owner));
      placeArmy(b, c.army, side);
      return;
    }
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

namespace {

// Fills the reference from a scenario or a fast-battle hero row.
template <class HeroRow>
BattleHeroRef heroRef(HeroRow* h) {
  BattleHeroRef r;
  if (!h) return r;
  auto& g = G();
  r.mana = &h->mana;
  r.level = h->level;
  r.type = heroTypeAt(h->hid);
  if (!r.type && !g.heroes.empty()) r.type = &g.heroes[0];
  r.spells = &h->spells;
  r.items = h->items;
  return r;
}

}  // namespace

BattleHeroRef battleHero(int side) {
  auto& g = G();
  if (!g.battle || side < 1 || side > 2) return {};
  int id = g.battle->hero[side - 1];
  if (id == 0) return {};
  if (g.battle->mode == 2) return heroRef(heroById(id));
  return heroRef(fastHeroById(id));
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

namespace {

// Arms both sides of a fast battle: each hero's mana topped up and its army
// (three slots of its country, at the setup's type and tier, of the given
// sizes) placed on the field. A side without a country has no army.
void armSides(int h1, int h2, const std::array<std::optional<CountryId>, 2>& countries,
              const std::array<int, 3>& sizes) {
  auto& g = G();
  if (!g.battle) g.battle = freshBattle();
  Battle& b = *g.battle;

  const int type = arrowSlot(5);
  const int tier = std::clamp(arrowSlot(6) + 1, 1, 5);
  int tiers[3];
  for (int i = 0; i < 3; ++i) tiers[i] = type == 1 ? std::max(1, tier - i) : tier;

  b.hero = {h1, h2};
  b.controller = {arrowSlot(52), arrowSlot(53)};

  for (int side = 1; side <= 2; ++side) {
    FastBattleHero* h = fastHeroById(side == 1 ? h1 : h2);
    if (!h) continue;
    if (const HeroType* t = heroTypeAt(h->hid))
      h->mana = std::min(h->mana + manaGain(t->intel, h->level), manaCap(t->intel, h->level));
    h->army = Army{};
    if (const auto& c = countries[side - 1])
      for (int i = 0; i < 3; ++i) h->army[i] = ArmySlot{*c, tiers[i], sizes[i]};
  }
  for (int side = 1; side <= 2; ++side)
    if (FastBattleHero* h = fastHeroById(side == 1 ? h1 : h2)) placeArmy(b, h->army, side);

  b.mode = 1;
  startFresh();
}

}  // namespace

void prepareBattle(int h1, int h2) {
  const std::array<int, 3> sizes{eng::rnd(10, 15), eng::rnd(5, 15), eng::rnd(1, 10)};
  const auto list = eligibleCountries(arrowSlot(5), std::clamp(arrowSlot(6) + 1, 1, 5));
  // A country choice outside the list leaves the side without an army.
  std::array<std::optional<CountryId>, 2> countries;
  for (int side = 1; side <= 2; ++side) {
    int idx = arrowSlot(side);
    if (idx >= 0 && idx < (int)list.size()) countries[side - 1] = list[idx];
  }
  armSides(h1, h2, countries, sizes);
}

void prepareBattle3(int h1, int h2, const CountryId& c1, const CountryId& c2,
                    const std::array<int, 5>& sizes) {
  armSides(h1, h2, {c1, c2}, {sizes[0], sizes[1], sizes[2]});
}

std::pair<int, int> addFastBattleHeroes(int hid1, int hid2) {
  auto& g = G();
  std::vector<int> spells;
  for (int i = 1; i <= spellCount(); ++i) spells.push_back(i);
  FastBattleHero h1;
  h1.id = (int)g.heroes_.size() + 1;
  h1.hid = hid1;
  h1.spells = spells;
  h1.mana = 500;
  h1.level = 5;
  g.heroes_.push_back(h1);
  FastBattleHero h2 = h1;
  h2.id = (int)g.heroes_.size() + 1;
  h2.hid = hid2;
  h2.mana = 550;
  g.heroes_.push_back(h2);
  return {h1.id, h2.id};
}

std::string randomGround() {
  const auto& grounds = tables().grounds;
  return grounds.empty() ? "desert" : grounds[eng::rnd(0, (int)grounds.size() - 1)].battleground;
}


std::array<ArmySlot, 3> neutralSplit(const WildArmy& w) {
  const int a = w.amount;
  auto ceilDiv = [](int n, int d) { return n > 0 ? (n + d - 1) / d : -((-n) / d); };
  int c[3];
  int tiers[3];
  if (w.btype == 2) {
    c[0] = ceilDiv(a, 3);
    c[1] = ceilDiv(a - c[0], 2);
    for (int& t : tiers) t = w.tier;
  } else {
    c[0] = ceilDiv(a, 6);
    c[1] = 2 * ceilDiv(a - c[0], 5);
    for (int i = 0; i < 3; ++i) tiers[i] = std::max(1, w.tier - i);
  }
  c[2] = a - c[0] - c[1];
  std::array<ArmySlot, 3> out;
  for (int i = 0; i < 3; ++i) out[i] = {w.country, tiers[i], c[i]};
  return out;
}

void buildBattle2(int hid1, int hid2, const std::string& ground, int city1, int city2,
                  const std::optional<WildArmy>& wild) {
  auto& g = G();
  g.battle = freshBattle();
  Battle& b = *g.battle;

  if (hid1 != 0)
    b.hero[0] = hid1;
  else if (city1 != 0)
    placeGarrison(b, city1, 1);

  if (wild) {
    g.aiBg = *wild;
    const auto split = neutralSplit(*wild);
    Army army;
    for (int i = 0; i < 3; ++i) army[i] = split[i];
    placeArmy(b, army, 2);
    b.controller[0] = 0;
    b.controller[1] = scenarioController(wild->difficulty);
  } else if (hid2 != 0) {
    b.hero[1] = hid2;
  } else if (city2 != 0) {
    placeGarrison(b, city2, 2);
  }

  // After the sides: a computer player's hero keeps its controller even
  // against a neutral army.
  for (int side = 1; side <= 2; ++side) {
    const int id = b.hero[side - 1];
    if (id == 0) continue;
    ScenarioHero* h = heroById(id);
    if (!h) {
      b.hero[side - 1] = 0;  // no such hero: the side fights without one
      continue;
    }
    if (int type = ownerType(h->owner); type > 0) b.controller[side - 1] = scenarioController(type);
    const HeroType* t = heroTypeAt(h->hid);
    const int intel = (t ? t->intel : 0) + bonusOf(getHeroBonus(h->items, false), "int");
    h->mana = manaCap(intel, h->level);
    placeArmy(b, h->army, side);
  }

  b.mode = 2;
  b.ground = ground.empty() ? "desert" : ground;
  startFresh();
}

void prepareBattle2(int hid1, int hid2, const std::string& ground, int city1, int city2,
                    const std::optional<WildArmy>& wild) {
  // The scenario's queued steps and redraw stop here; the computer player
  // plans afresh once the battle's report is left.
  eng::cancelGroup(kGroupScenario);
  buildBattle2(hid1, hid2, ground, city1, city2, wild);
  displayBattle();
  aiMove();
}

}  // namespace bv
