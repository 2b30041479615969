// The game's fixed data: colours, grounds, yields, levels, heroes, countries
// with their units and buildings, spells, items, mounts, ranged and fast
// tiers, combat constants and the built-in maps. Read in place, never written
// by play (the scenario start may repaint an owner colour).
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/records.h"

namespace bv {

struct Rgb {
  float r, g, b;
};

// A built-in map's two kinds of neutral army: the weak guard a starting army
// can take and the strong one that needs a grown army.
struct MapGuards {
  WildArmy weak, strong;
};

// The soldiers the map editor offers a neutral army. A map's army holds from
// the first to the last: the battle splits any amount between them into
// three stacks of one soldier or more.
inline constexpr int kNeutralAmounts[5] = {5, 15, 35, 50, 100};

struct Tables {
  std::vector<Rgb> colors;                  // index 0..4
  std::map<int, std::array<int, 3>> i_c_colors;  // class -> 0..255
  std::vector<GroundType> grounds;          // index 0 = ground id 1
  std::map<int, std::pair<int, int>> resources;  // code -> {g, r}
  std::vector<int> grow;                    // tier 1..5 at index 0..4
  std::vector<int> levels;                  // 11 entries, index 0 = level 1
  std::vector<HeroType> heroes__;           // built-in heroes, hid = index + 1
  // Countries in the one fixed listing order.
  std::vector<std::pair<CountryId, CountryRecord>> countries;
  std::vector<SpellRecord> spells;          // id = index + 1
  std::vector<ItemRecord> items;            // id = index + 1
  std::map<std::string, std::string> items_att;
  std::vector<HorseRecord> horses;          // 1..7 at index 0..6
  std::map<CountryId, std::vector<int>> archers;
  std::map<CountryId, std::vector<int>> fast;
  double CONST_ATT = 1.31, CONST_DEF = 1.01, CONST_TIER = 2, CONST_SPD = 2, CONST_ARCH = 0.7;
  std::vector<MapListEntry> maps_;
  std::map<std::string, MapFile> a_maps;    // keyed by file name "map_" + key
  std::map<std::string, MapGuards> map_guards;  // keyed by map key
};

// The one instance, built on first use.
const Tables& tables();
// Mutable access for the scenario's owner colour repaint (and tests).
Tables& tablesMut();

// Lookups. Return nullptr when the id is unknown.
const CountryRecord* country(const CountryId& id);
const UnitType* unitType(const CountryId& id, int tier);
const SpellRecord* spell(int id);
const ItemRecord* item(int id);
int spellCount();
bool isArcher(const CountryId& id, int tier);
bool isFast(const CountryId& id, int tier);
// Folder for a country's pictures facing left (its own when none).
std::string leftFolder(const CountryId& id);

}  // namespace bv
