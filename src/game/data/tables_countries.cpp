// Countries with their five unit tiers, their castle buildings, and the
// ranged and fast tier lists. Stats of the tier-i unit always sum to
// 20 + 10 * i and prices follow the tier; the duel simulation of the data
// tests keeps every country between winning too rarely and too often.
#include <array>

#include "game/data/tables.h"

namespace bv {

namespace {

struct UnitRow {
  const char* name;
  int att, def, acc, sp;
  const char* sound;
};

struct CountryRow {
  const char* id;
  std::array<UnitRow, 5> units;
  const char* tier5Hall;  // title of the tier-5 dwelling, "" for no buildings
  bool mirrored;          // castle view laid out right to left
};

// Sounds: punch (bare hands), spear, sword, bow, gun, explode, clang.
// clang-format off
const CountryRow kUnitCountries[] = {
  // The first tier-1 unit is quick (speed 9, reach 3): the tutorial's battle
  // walks it three columns at a time.
  {"polandball", {{{"Peasant", 10, 1, 10, 9, "punch"}, {"Haiduk", 12, 8, 12, 8, "sword"},
    {"Pikeman", 15, 12, 13, 10, "spear"}, {"Musketeer", 18, 14, 17, 11, "gun"},
    {"Winged Hussar", 21, 17, 22, 10, "clang"}}}, "Hussar Stables", false},
  {"greeceball", {{{"Villager", 8, 6, 10, 6, "punch"}, {"Peltast", 11, 9, 12, 8, "spear"},
    {"Hoplite", 15, 13, 13, 9, "spear"}, {"Toxotes", 17, 15, 17, 11, "bow"},
    {"Phalanx", 21, 21, 16, 12, "spear"}}}, "Agora of Heroes", true},
  {"byzantineball", {{{"Levy", 8, 6, 10, 6, "punch"}, {"Skutatos", 11, 10, 11, 8, "spear"},
    {"Varangian Guard", 16, 12, 13, 9, "sword"}, {"Toxotai", 17, 15, 17, 11, "bow"},
    {"Cataphract", 22, 18, 16, 14, "clang"}}}, "Imperial Stables", false},
  {"serbiaball", {{{"Shepherd", 9, 5, 10, 6, "punch"}, {"Hajduk", 13, 7, 12, 8, "sword"},
    {"Halberdier", 15, 11, 14, 10, "spear"}, {"Rifleman", 18, 13, 17, 12, "gun"},
    {"Royal Knight", 23, 18, 17, 12, "clang"}}}, "Knights' Keep", true},
  {"russiaball", {{{"Muzhik", 7, 8, 9, 6, "punch"}, {"Cossack", 12, 8, 12, 8, "sword"},
    {"Druzhinnik", 14, 14, 13, 9, "spear"}, {"Strelets", 17, 15, 17, 11, "gun"},
    {"Bogatyr", 23, 20, 16, 11, "clang"}}}, "Bogatyr Hall", false},
  {"britainball", {{{"Yeoman", 8, 5, 11, 6, "punch"}, {"Bobby", 11, 8, 13, 8, "punch"},
    {"Highlander", 15, 11, 14, 10, "sword"}, {"Longbowman", 19, 12, 18, 11, "bow"},
    {"Tank", 22, 20, 17, 11, "explode"}}}, "Tank Factory", true},
  {"italyball", {{{"Contadino", 8, 6, 10, 6, "punch"}, {"Bersagliere", 12, 8, 12, 8, "spear"},
    {"Legionary", 15, 13, 13, 9, "sword"}, {"Crossbowman", 18, 14, 17, 11, "bow"},
    {"Centurion", 23, 19, 16, 12, "sword"}}}, "Colosseum", false},
  {"franceball", {{{"Paysan", 9, 5, 10, 6, "punch"}, {"Gendarme", 13, 7, 12, 8, "sword"},
    {"Chevalier", 16, 11, 13, 10, "sword"}, {"Voltigeur", 18, 14, 17, 11, "gun"},
    {"Cuirassier", 24, 16, 18, 12, "clang"}}}, "Royal Stables", true},
  {"spainball", {{{"Campesino", 8, 6, 10, 6, "punch"}, {"Rodelero", 12, 8, 12, 8, "sword"},
    {"Jinete", 13, 11, 16, 10, "spear"}, {"Arcabucero", 18, 14, 17, 11, "gun"},
    {"Tercio", 22, 20, 16, 12, "spear"}}}, "Tercio Barracks", false},
  {"gambiaball", {{{"Fisherman", 8, 5, 11, 6, "punch"}, {"Guard", 12, 7, 12, 9, "spear"},
    {"Spear Warrior", 16, 11, 13, 10, "spear"}, {"Archer", 18, 14, 16, 12, "bow"},
    {"War Chief", 23, 18, 15, 14, "sword"}}}, "Chief's Compound", true},
  {"assyriaball", {{{"Farmer", 8, 6, 10, 6, "punch"}, {"Shield Bearer", 11, 10, 11, 8, "spear"},
    {"Spearman", 15, 12, 13, 10, "spear"}, {"Archer", 18, 14, 17, 11, "bow"},
    {"Chariot", 21, 17, 22, 10, "clang"}}}, "", false},
  {"usaball", {{{"Settler", 8, 6, 10, 6, "punch"}, {"Ranger", 12, 8, 12, 8, "punch"},
    {"Marine", 15, 12, 13, 10, "sword"}, {"Rifleman", 18, 14, 17, 11, "gun"},
    {"Artillery", 30, 20, 12, 8, "explode"}}}, "", false},
  {"ottomanball", {{{"Azap", 8, 6, 10, 6, "punch"}, {"Deli", 13, 7, 12, 8, "sword"},
    {"Sipahi", 15, 12, 13, 10, "spear"}, {"Janissary", 18, 14, 17, 11, "gun"},
    {"Great Bombard", 30, 20, 12, 8, "explode"}}}, "", false},
  {"germanball", {{{"Bauer", 8, 7, 10, 5, "punch"}, {"Grenadier", 12, 9, 12, 7, "punch"},
    {"Landsknecht", 16, 12, 13, 9, "sword"}, {"Jaeger", 18, 14, 17, 11, "gun"},
    {"Panzer", 25, 20, 15, 10, "explode"}}}, "", false},
  {"japanball", {{{"Ashigaru", 8, 5, 11, 6, "punch"}, {"Sohei", 12, 8, 12, 8, "spear"},
    {"Ninja", 14, 10, 18, 8, "sword"}, {"Yumi Archer", 18, 13, 17, 12, "bow"},
    {"Samurai", 24, 18, 17, 11, "sword"}}}, "", false},
};
// clang-format on

// Countries that only give heroes their pictures.
const char* const kHeroOnly[] = {"shy_franceball", "parisball",  "belgradeball",
                                 "spartaball",     "krakowball", "novgorodball"};

const Cost kUnitPrice[5] = {{100, 0}, {250, 0}, {350, 0}, {600, 5}, {1000, 15}};

// Castle view (480 x 320): City Hall on the hill in the middle, the dwellings
// around it, pictures of 64 to 96 pixels kept apart.
struct Spot {
  const char* key;
  int x, y;
};
const Spot kSpots[] = {{"m", 240, 120}, {"1", 70, 250}, {"2", 190, 260},
                       {"3", 320, 255}, {"4", 410, 140}, {"5", 90, 120}};

CityBuilding building(const char* key, int x, int y, const char* tier5Hall) {
  static const std::map<std::string, std::pair<const char*, Cost>> kKind = {
      {"m", {"City Hall", {1000, 100}}},       {"1", {"Cottages", {350, 30}}},
      {"2", {"Barracks", {500, 50}}},          {"3", {"Training Grounds", {1000, 100}}},
      {"4", {"Shooting Range", {2200, 150}}},  {"5", {"", {4000, 200}}}};
  const auto& k = kKind.at(key);
  return CityBuilding{x, y, std::string(key) == "5" ? tier5Hall : k.first, k.second};
}

CountryRecord unitCountry(const CountryRow& row) {
  CountryRecord c;
  for (int i = 0; i < 5; ++i) {
    const UnitRow& u = row.units[i];
    c.units.push_back(UnitType{u.name, u.att, u.def, u.acc, u.sp, kUnitPrice[i], u.sound});
  }
  if (row.tier5Hall[0] != '\0') {
    for (const Spot& s : kSpots) {
      int x = row.mirrored ? 480 - s.x : s.x;
      c.buildings[s.key] = building(s.key, x, s.y, row.tier5Hall);
    }
  }
  return c;
}

}  // namespace

void fillCountries(Tables& t) {
  t.countries.clear();
  t.archers.clear();
  t.fast.clear();
  for (const CountryRow& row : kUnitCountries) {
    t.countries.emplace_back(row.id, unitCountry(row));
    t.archers[row.id] = {4};
    t.fast[row.id] = {};
  }
  for (const char* id : kHeroOnly) {
    CountryRecord c;
    if (std::string(id) == "parisball") c.alt = {"parisball/alt"};
    t.countries.emplace_back(id, c);
    t.archers[id] = {};
    t.fast[id] = {};
  }
  // Cannons shoot too; hussars, riders, ninjas and chariots go anywhere.
  t.archers["ottomanball"] = {4, 5};
  t.archers["usaball"] = {4, 5};
  t.fast["polandball"] = {5};
  t.fast["spainball"] = {3};
  t.fast["japanball"] = {3};
  t.fast["assyriaball"] = {5};
}

}  // namespace bv
