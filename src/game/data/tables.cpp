// The one instance of the fixed game data, the settled small tables and the
// lookups. The bigger tables are filled by their own files (countries,
// spells and items, heroes, maps).
#include "game/data/tables.h"

#include <cstdint>

namespace bv {

// Filled by tables_countries.cpp, tables_spells.cpp, tables_heroes.cpp and
// tables_maps.cpp.
void fillCountries(Tables& t);
void fillSpellsAndItems(Tables& t);
void fillHeroes(Tables& t);
void fillMaps(Tables& t);

namespace {

void fillSettled(Tables& t) {
  // Owner colours: nobody, then players 1 to 4.
  t.colors = {{0.8f, 0.8f, 0.8f}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}};
  t.i_c_colors = {{1, {105, 205, 70}}};
  t.grounds = {{184, 208, 166, "forest"},
               {166, 154, 146, "desert"},
               {255, 255, 255, "snow"},
               {219, 206, 175, "desert"}};
  // Only mines yield anything: 30 minerals a day.
  t.resources = {{3, {0, 30}}};
  t.grow = {9, 6, 5, 3, 2};
  t.levels = {0, 100, 250, 500, 1100, 2000, 3300, 5000, 8000, 12500, 18000};
  // Combat constants, checked against the duel simulation of the data tests.
  t.CONST_ATT = 1.31;
  t.CONST_DEF = 1.01;
  t.CONST_TIER = 2;
  t.CONST_SPD = 2;
  t.CONST_ARCH = 0.7;
}

Tables build() {
  Tables t;
  fillSettled(t);
  fillCountries(t);
  fillSpellsAndItems(t);
  fillHeroes(t);
  fillMaps(t);
  return t;
}

Tables& instance() {
  static Tables t = build();
  return t;
}

// Country index: id -> position in `countries`. Every tablesMut() call may
// lead to edits, so it marks the index stale; the index also remembers which
// vector state it was built for, and every hit is checked against the row it
// points at. An id written into a row in place through a reference held
// from an earlier tablesMut() call is found after the next tablesMut().
struct CountryIndex {
  std::map<CountryId, std::size_t> pos;
  const void* data = nullptr;
  std::size_t size = SIZE_MAX;
  bool stale = true;
};

CountryIndex& countryIndex() {
  static CountryIndex ix;
  return ix;
}

void rebuild(CountryIndex& ix, const std::vector<std::pair<CountryId, CountryRecord>>& rows) {
  ix.pos.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) ix.pos.emplace(rows[i].first, i);
  ix.data = rows.data();
  ix.size = rows.size();
  ix.stale = false;
}

const std::pair<CountryId, CountryRecord>* findCountry(const CountryId& id) {
  CountryIndex& ix = countryIndex();
  const auto& rows = instance().countries;
  if (ix.stale || ix.data != rows.data() || ix.size != rows.size()) rebuild(ix, rows);
  auto it = ix.pos.find(id);
  if (it == ix.pos.end()) return nullptr;
  if (it->second >= rows.size() || rows[it->second].first != id) {
    rebuild(ix, rows);  // rows reordered in place: look again once
    it = ix.pos.find(id);
    if (it == ix.pos.end()) return nullptr;
  }
  return &rows[it->second];
}

bool tierIn(const std::map<CountryId, std::vector<int>>& lists, const CountryId& id, int tier) {
  auto it = lists.find(id);
  if (it == lists.end()) return false;
  for (int t : it->second)
    if (t == tier) return true;
  return false;
}

}  // namespace

const Tables& tables() { return instance(); }
Tables& tablesMut() {
  countryIndex().stale = true;
  return instance();
}

const CountryRecord* country(const CountryId& id) {
  const auto* row = findCountry(id);
  return row ? &row->second : nullptr;
}

const UnitType* unitType(const CountryId& id, int tier) {
  const CountryRecord* c = country(id);
  if (!c || tier < 1 || tier > (int)c->units.size()) return nullptr;
  return &c->units[tier - 1];
}

const SpellRecord* spell(int id) {
  const auto& s = instance().spells;
  if (id < 1 || id > (int)s.size()) return nullptr;
  return &s[id - 1];
}

const ItemRecord* item(int id) {
  const auto& s = instance().items;
  if (id < 1 || id > (int)s.size()) return nullptr;
  return &s[id - 1];
}

int spellCount() { return (int)instance().spells.size(); }

bool isArcher(const CountryId& id, int tier) { return tierIn(instance().archers, id, tier); }
bool isFast(const CountryId& id, int tier) { return tierIn(instance().fast, id, tier); }

std::string leftFolder(const CountryId& id) {
  const CountryRecord* c = country(id);
  if (c && !c->alt.empty() && !c->alt.front().empty()) return c->alt.front();
  return id;
}

}  // namespace bv
