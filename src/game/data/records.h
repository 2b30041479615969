// The game's records as typed structs. Positions that may be absent are
// optionals; an army is five optional slots so a gap stays a gap.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bv {

using CountryId = std::string;

// ---- static data ------------------------------------------------------------
struct Cost {
  int money = 0;
  int minerals = 0;
};

struct UnitType {
  std::string name;
  int att = 0, def = 0, acc = 0, sp = 0;
  Cost cost;
  std::optional<std::string> sound;
};

// Positional [x, y, title, cost] on the castle view.
struct CityBuilding {
  int x = 0, y = 0;
  std::string title;
  Cost cost;
};

struct CountryRecord {
  std::vector<UnitType> units;                      // tier 1..n (n <= 5)
  std::map<std::string, CityBuilding> buildings;    // "m", "1".."5"
  std::vector<std::string> alt;                     // facing-left folder, if any
};

// [name, target, description, icon, cures, layer, turns, mana, category]
struct SpellRecord {
  std::string name;
  int target = 1;  // 1 own stack, 2 enemy stack, 3 ground cell
  std::string description;
  std::string icon;  // status icon name, "" for none
  int cures = 0;     // status removed instead of applying
  int layer = 0;     // 0 under the unit, 1 over it
  int turns = 0;
  int mana = 0;
  int category = 1;  // 1 Buffs, 2 Debuffs, 3 Special
};

// Keys uAtt, uDef, uAcc, uSpd, att, def, int; missing keys count 0.
using StatBonus = std::map<std::string, int>;

struct ItemRecord {
  std::string name;
  StatBonus bonus;
  int cls = 1;
  std::string slot;  // "back", "hat", "left", "right"
};

struct GroundType {
  int r = 255, g = 255, b = 255;
  std::string battleground;
};

struct HorseRecord {
  int order = 0;  // 0: mount first, rider over it; else mount over rider
};

// ---- heroes -------------------------------------------------------------------
struct HeroType {
  std::string name;
  CountryId country;
  int horse = 1;
  std::vector<int> attr;
  int att = 0, def = 0, intel = 0;  // "int" in files
  std::optional<CountryId> allowed;
  bool operator==(const HeroType&) const = default;
};

// ---- armies -------------------------------------------------------------------
// Positional {countryId, tier, count}.
struct ArmySlot {
  CountryId country;
  int tier = 0;
  int count = 0;
  bool operator==(const ArmySlot&) const = default;
};
using Army = std::array<std::optional<ArmySlot>, 5>;

// ---- dates ---------------------------------------------------------------------
struct GameDate {
  int day = 1, week = 1, month = 1, year = 1;
  bool operator==(const GameDate&) const = default;
  long dayNumber() const {
    return ((((long)(year - 1) * 12 + (month - 1)) * 4 + (week - 1)) * 7) + day;
  }
};

// ---- maps ------------------------------------------------------------------------
struct WildArmy {
  CountryId country;
  int tier = 2;
  int btype = 1;  // 1 "Standard", 2 "One tier"
  int amount = 5;
  int difficulty = 1;
  bool operator==(const WildArmy&) const = default;
};

// The keyed {cityid = n} record of a fresh cell.
struct CityRef {
  int cityid = 0;
  bool operator==(const CityRef&) const = default;
};

// Object data of a map cell (position 4): absent, a number, a city reference,
// a date or a neutral army.
using CellData = std::variant<std::monostate, double, CityRef, GameDate, WildArmy>;

struct MapCell {
  int ground = 1;
  int env = 0;
  int code = 0;
  CellData data;                  // absent = monostate
  std::optional<int> mineOwner;   // position 5, never in files
  std::optional<int> owner;       // position 6
  bool operator==(const MapCell&) const = default;
  static MapCell fresh() {
    MapCell c;
    c.data = CityRef{0};
    return c;
  }
};

struct ScenarioCity {
  int owner = 0;
  int cityid = 0;
  CountryId country = "polandball";
  std::vector<std::string> buildings{"1", "m"};
  std::vector<int> buyable{8, 6, 5, 3, 1};
  std::optional<std::vector<std::string>> built;  // set by the scenario start
  std::optional<Army> army;
  bool operator==(const ScenarioCity&) const = default;
};

struct MapMode {
  int mode = 1;  // 1 kill, 2 commanders, 3 capture base, 4 hold base
  int x = 0, y = 0;
  bool operator==(const MapMode&) const = default;
};

struct MapFile {
  std::vector<std::vector<MapCell>> grid;  // grid[x-1][y-1]
  std::vector<ScenarioCity> cities;
  MapMode mode;
  bool operator==(const MapFile&) const = default;
};

// [name, description, key, 1, 4, own]
struct MapListEntry {
  std::string name;
  std::string description;
  std::string key;
  int a = 1, b = 4;
  bool own = false;
  bool operator==(const MapListEntry&) const = default;
};

// ---- settings and news ---------------------------------------------------------
// Keys "Music", "Sounds", "Vibrations", "Tutorial"; a key missing from a
// stored record stays missing.
using SettingsRecord = std::map<std::string, double>;

struct NewsRecord {
  std::string text;
  std::string link;
  double x = 0, y = 0;
  double alpha = 1;
  bool operator==(const NewsRecord&) const = default;
};

}  // namespace bv
