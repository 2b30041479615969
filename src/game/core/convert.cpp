// One converter per stored record type. Writers follow the file forms of the
// game (lists as arrays, gaps as null, no trailing gaps, keyed records as
// objects); readers check the shape and give nothing when it is wrong.
#include <charconv>
#include <cmath>
#include <limits>

#include "game/core/storage.h"
#include "game/data/tables.h"

namespace bv {

namespace {

// Whole numbers are written as JSON integers, others as floats.
json num(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15) return (long long)v;
  return v;
}

std::optional<double> readNum(const json& j) {
  if (!j.is_number()) return std::nullopt;
  double v = j.get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> readInt(const json& j) {
  auto v = readNum(j);
  if (!v || *v != std::floor(*v) || *v < std::numeric_limits<int>::min() ||
      *v > std::numeric_limits<int>::max())
    return std::nullopt;
  return (int)*v;
}

// A member of a keyed record, null when absent. A reference, never a copy:
// a stored file may nest a member arbitrarily deep, and copying a json value
// recurses once per level.
const json& member(const json& j, const char* key) {
  static const json none;
  if (!j.is_object()) return none;
  auto it = j.find(key);
  return it == j.end() ? none : *it;
}

bool isEmptyRecord(const json& j) { return (j.is_array() || j.is_object()) && j.empty(); }

// Position i (0-based) of a positional record, null when absent.
const json& at(const json& arr, size_t i) {
  static const json none;
  return i < arr.size() ? arr[i] : none;
}

// Trailing gaps are not written.
json trimmed(json arr) {
  while (!arr.empty() && arr.back().is_null()) arr.erase(arr.size() - 1);
  return arr;
}

bool knownCountry(const json& j) { return j.is_string() && country(j.get<std::string>()); }

// Overlay pictures the game has: the ids the hero editor offers (1 to 5) and
// those the built-in heroes wear.
bool knownOverlay(int id) {
  if (id >= 1 && id <= 5) return true;
  for (const auto& h : tables().heroes__)
    for (int a : h.attr)
      if (a == id) return true;
  return false;
}

// A number, or a text that holds exactly a number (white space around it
// allowed), as the news feed gives them.
std::optional<double> numberOrNumericText(const json& j) {
  if (j.is_number()) return readNum(j);
  if (!j.is_string()) return std::nullopt;
  const std::string& s = j.get_ref<const std::string&>();
  size_t b = s.find_first_not_of(" \t\r\n\v\f"), e = s.find_last_not_of(" \t\r\n\v\f");
  if (b == std::string::npos) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data() + b, s.data() + e + 1, v);
  if (ec != std::errc() || end != s.data() + e + 1 || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

// ---- settings ------------------------------------------------------------------
json toJson(const SettingsRecord& r) {
  json j = json::object();
  for (const auto& [k, v] : r) j[k] = num(v);
  return j;
}

std::optional<SettingsRecord> settingsFromJson(const json& j) {
  if (isEmptyRecord(j)) return SettingsRecord{};
  if (!j.is_object()) return std::nullopt;
  SettingsRecord r;
  for (auto it = j.begin(); it != j.end(); ++it) {
    auto v = readNum(it.value());
    if (!v) return std::nullopt;
    r[it.key()] = *v;
  }
  return r;
}

// ---- news ------------------------------------------------------------------------
json toJson(const NewsRecord& r) {
  return json::array({r.text, r.link, num(r.x), num(r.y), num(r.alpha)});
}

std::optional<NewsRecord> newsFromJson(const json& j) {
  NewsRecord r;
  if (isEmptyRecord(j)) return r;
  if (!j.is_array()) return std::nullopt;
  for (size_t i = 0; i < 2; ++i) {
    const json& t = at(j, i);
    if (t.is_null()) continue;
    if (!t.is_string()) return std::nullopt;
    (i == 0 ? r.text : r.link) = t.get<std::string>();
  }
  double* nums[3] = {&r.x, &r.y, &r.alpha};
  for (size_t i = 0; i < 3; ++i) {
    const json& t = at(j, i + 2);
    if (t.is_null()) continue;
    auto v = numberOrNumericText(t);
    if (!v) return std::nullopt;
    *nums[i] = *v;
  }
  return r;
}

// ---- heroes ------------------------------------------------------------------------
json toJson(const HeroType& h) {
  json j = {{"name", h.name}, {"country", h.country}, {"horse", h.horse},
            {"attr", h.attr}, {"att", h.att},         {"def", h.def},
            {"int", h.intel}};
  if (h.allowed) j["allowed"] = *h.allowed;
  return j;
}

std::optional<HeroType> heroTypeFromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  HeroType h;
  if (!j.contains("name") || !j["name"].is_string()) return std::nullopt;
  h.name = j["name"].get<std::string>();
  if (!j.contains("country") || !knownCountry(j["country"])) return std::nullopt;
  h.country = j["country"].get<std::string>();
  auto horse = readInt(member(j, "horse"));
  if (!horse || *horse < 1 || *horse > 7) return std::nullopt;
  h.horse = *horse;
  int* stats[3] = {&h.att, &h.def, &h.intel};
  const char* names[3] = {"att", "def", "int"};
  for (int i = 0; i < 3; ++i) {
    auto v = readInt(member(j, names[i]));
    if (!v) return std::nullopt;
    *stats[i] = *v;
  }
  if (j.contains("attr")) {
    const json& a = j["attr"];
    if (!a.is_array() && !isEmptyRecord(a) && !a.is_null()) return std::nullopt;
    if (a.is_array())
      for (const auto& id : a) {
        auto v = readInt(id);
        if (v && knownOverlay(*v)) h.attr.push_back(*v);
      }
  }
  if (j.contains("allowed") && !j["allowed"].is_null()) {
    if (!knownCountry(j["allowed"])) return std::nullopt;
    h.allowed = j["allowed"].get<std::string>();
  }
  return h;
}

// ---- armies ------------------------------------------------------------------------
json toJson(const ArmySlot& s) { return json::array({s.country, s.tier, s.count}); }

std::optional<ArmySlot> armySlotFromJson(const json& j) {
  if (!j.is_array() || j.size() < 3 || !knownCountry(j[0])) return std::nullopt;
  auto tier = readInt(j[1]);
  auto count = readInt(j[2]);
  if (!tier || *tier < 1 || *tier > 5 || !count || *count < 0) return std::nullopt;
  return ArmySlot{j[0].get<std::string>(), *tier, *count};
}

json toJson(const Army& a) {
  json j = json::array();
  for (const auto& s : a) j.push_back(s ? toJson(*s) : json());
  return trimmed(std::move(j));
}

std::optional<Army> armyFromJson(const json& j) {
  Army a;
  if (isEmptyRecord(j)) return a;
  if (!j.is_array() || j.size() > a.size()) return std::nullopt;
  for (size_t i = 0; i < j.size(); ++i) {
    if (j[i].is_null()) continue;
    auto s = armySlotFromJson(j[i]);
    if (!s) return std::nullopt;
    a[i] = *s;
  }
  return a;
}

// ---- dates and neutral armies -------------------------------------------------------------
json toJson(const GameDate& d) { return json::array({d.day, d.week, d.month, d.year}); }

std::optional<GameDate> dateFromJson(const json& j) {
  if (!j.is_array() || j.size() < 4) return std::nullopt;
  int v[4];
  const int hi[4] = {7, 4, 12, std::numeric_limits<int>::max()};
  for (int i = 0; i < 4; ++i) {
    auto n = readInt(j[i]);
    if (!n || *n < 1 || *n > hi[i]) return std::nullopt;
    v[i] = *n;
  }
  return GameDate{v[0], v[1], v[2], v[3]};
}

json toJson(const WildArmy& w) {
  return {{"country", w.country}, {"tier", w.tier},           {"btype", w.btype},
          {"amount", w.amount},   {"difficulty", w.difficulty}};
}

std::optional<WildArmy> wildArmyFromJson(const json& j) {
  if (!j.is_object() || !j.contains("country") || !knownCountry(j["country"]))
    return std::nullopt;
  WildArmy w;
  w.country = j["country"].get<std::string>();
  // The amount may be any whole number here: the map check names one the
  // battle cannot split.
  struct Field {
    const char* key;
    int* dst;
    int lo, hi;
  } fields[] = {{"tier", &w.tier, 2, 5},
                {"btype", &w.btype, 1, 2},
                {"amount", &w.amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
  for (const auto& f : fields) {
    if (!j.contains(f.key)) continue;  // the default stands
    auto v = readInt(j[f.key]);
    if (!v || *v < f.lo || *v > f.hi) return std::nullopt;
    *f.dst = *v;
  }
  // The computer plays a neutral army whatever its difficulty; one the game
  // does not know is played as the editor's 1.
  auto d = readInt(member(j, "difficulty"));
  w.difficulty = d && *d >= 1 && *d <= 3 ? *d : 1;
  return w;
}

// ---- map cells -------------------------------------------------------------------------
namespace {

json cellDataJson(const CellData& d) {
  if (auto* n = std::get_if<double>(&d)) return num(*n);
  if (auto* c = std::get_if<CityRef>(&d)) return {{"cityid", c->cityid}};
  if (auto* g = std::get_if<GameDate>(&d)) return toJson(*g);
  if (auto* w = std::get_if<WildArmy>(&d)) return toJson(*w);
  return json();
}

// The data of position 4 in whatever form it has; nothing when unreadable.
// A number must be whole and fit an int: the game reads it as one.
std::optional<CellData> anyCellData(const json& j) {
  if (j.is_null()) return CellData{};
  if (auto n = readInt(j)) return CellData{double(*n)};
  if (j.is_object() && j.contains("cityid")) {
    if (auto id = readInt(j["cityid"])) return CellData{CityRef{*id}};
    return std::nullopt;
  }
  if (j.is_object())
    if (auto w = wildArmyFromJson(j)) return CellData{*w};
  if (auto d = dateFromJson(j)) return CellData{*d};
  return std::nullopt;
}

std::optional<int> optInt(const json& j) {
  if (j.is_null()) return std::nullopt;
  return readInt(j);
}

}  // namespace

json toJson(const MapCell& c) {
  json j = json::array({c.ground, c.env, c.code, cellDataJson(c.data),
                        c.mineOwner ? json(*c.mineOwner) : json(),
                        c.owner ? json(*c.owner) : json()});
  return trimmed(std::move(j));
}

std::optional<MapCell> mapCellFromJson(const json& j) {
  if (!j.is_array() || j.size() < 3) return std::nullopt;
  auto ground = readInt(j[0]);
  auto env = readInt(j[1]);
  auto code = readInt(j[2]);
  if (!ground || !env || !code) return std::nullopt;
  MapCell c;
  c.ground = (*ground >= 1 && *ground <= 4) ? *ground : 1;
  c.env = (*env >= 0 && *env <= 5) ? *env : 0;
  c.code = *code;
  const json& data = at(j, 3);
  // Objects whose data the game reads need it in their own form; a cell whose
  // object data is broken holds no object.
  switch (c.code) {
    case 0:
      break;
    case 4:
      if (auto d = dateFromJson(data)) c.data = *d;
      else c.code = 0;
      break;
    case 843:
      if (auto w = wildArmyFromJson(data)) c.data = *w;
      else c.code = 0;
      break;
    case 1: {
      // A castle names its owner; whether the game has that player is the
      // map check's to say.
      auto id = readInt(data);
      auto owner = readInt(at(j, 5));
      if (id && owner) c.data = double(*id);
      else c.code = 0;
      break;
    }
    case 6:
    case 10:
      if (auto n = readInt(data)) c.data = double(*n);
      else c.code = 0;
      break;
    default:
      if (auto d = anyCellData(data)) c.data = *d;
      break;
  }
  if (c.code == 0) {
    // Nothing here: what positions 4 to 6 hold is kept when readable, never
    // an error.
    c.data = anyCellData(data).value_or(CellData{});
  }
  c.mineOwner = optInt(at(j, 4));
  c.owner = optInt(at(j, 5));
  return c;
}

// ---- cities ------------------------------------------------------------------------
json toJson(const ScenarioCity& c) {
  json j = {{"owner", c.owner},         {"cityid", c.cityid},   {"country", c.country},
            {"buildings", c.buildings}, {"buyable", c.buyable}};
  if (c.built) j["built"] = *c.built;
  if (c.army) j["army"] = toJson(*c.army);
  return j;
}

std::optional<ScenarioCity> cityFromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  auto owner = readInt(member(j, "owner"));
  auto cityid = readInt(member(j, "cityid"));
  // Any owner number: the map check names one the game has no player for.
  if (!owner || !cityid) return std::nullopt;
  ScenarioCity c;
  c.owner = *owner;
  c.cityid = *cityid;
  if (j.contains("country")) {
    if (!j["country"].is_string()) return std::nullopt;
    // An unknown country keeps the default; the scenario start sets it anyway.
    if (country(j["country"].get<std::string>())) c.country = j["country"].get<std::string>();
  }
  auto texts = [](const json& a) -> std::optional<std::vector<std::string>> {
    if (isEmptyRecord(a)) return std::vector<std::string>{};
    if (!a.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& e : a) {
      if (!e.is_string()) return std::nullopt;
      out.push_back(e.get<std::string>());
    }
    return out;
  };
  if (j.contains("buildings")) {
    auto b = texts(j["buildings"]);
    if (!b) return std::nullopt;
    c.buildings = *b;
  }
  if (j.contains("buyable")) {
    const json& a = j["buyable"];
    if (!a.is_array() && !isEmptyRecord(a)) return std::nullopt;
    c.buyable.clear();
    for (const auto& e : a) {
      auto v = readInt(e);
      if (!v) return std::nullopt;
      c.buyable.push_back(*v);
    }
  }
  if (j.contains("built") && !j["built"].is_number()) {
    auto b = texts(j["built"]);
    if (!b) return std::nullopt;
    c.built = *b;
  }
  if (j.contains("army")) {
    auto a = armyFromJson(j["army"]);
    if (!a) return std::nullopt;
    c.army = *a;
  }
  return c;
}

// ---- map files -------------------------------------------------------------------------
json toJson(const MapMode& m) { return json::array({m.mode, json::array({m.x, m.y})}); }

MapMode mapModeFromJson(const json& j) {
  MapMode m;
  if (!j.is_array()) return m;
  if (auto mode = readInt(at(j, 0)); mode && *mode >= 1 && *mode <= 4) m.mode = *mode;
  const json& cell = at(j, 1);
  if (cell.is_array()) {
    auto x = readInt(at(cell, 0)), y = readInt(at(cell, 1));
    if (x && y) {
      m.x = *x;
      m.y = *y;
    }
  }
  return m;
}

json toJson(const MapFile& m) {
  json grid = json::array();
  for (const auto& column : m.grid) {
    json col = json::array();
    for (const auto& cell : column) col.push_back(toJson(cell));
    grid.push_back(std::move(col));
  }
  json cities = json::array();
  for (const auto& c : m.cities) cities.push_back(toJson(c));
  return json::array({std::move(grid), std::move(cities), toJson(m.mode)});
}

std::optional<MapFile> mapFileFromJson(const json& j) {
  constexpr size_t kMaxSide = 64;
  if (!j.is_array() || j.empty() || !j[0].is_array()) return std::nullopt;
  const json& grid = j[0];
  size_t w = grid.size();
  if (w < 1 || w > kMaxSide || !grid[0].is_array()) return std::nullopt;
  size_t h = grid[0].size();
  if (h < 1 || h > kMaxSide) return std::nullopt;
  MapFile m;
  m.grid.reserve(w);
  for (const auto& column : grid) {
    if (!column.is_array() || column.size() != h) return std::nullopt;
    std::vector<MapCell> cells;
    cells.reserve(h);
    for (const auto& cell : column) {
      auto c = mapCellFromJson(cell);
      if (!c) return std::nullopt;
      cells.push_back(std::move(*c));
    }
    m.grid.push_back(std::move(cells));
  }
  const json& cities = at(j, 1);
  if (!cities.is_null() && !cities.is_array() && !isEmptyRecord(cities)) return std::nullopt;
  if (cities.is_array())
    for (const auto& row : cities) {
      auto c = cityFromJson(row);
      if (!c) return std::nullopt;
      m.cities.push_back(std::move(*c));
    }
  m.mode = mapModeFromJson(at(j, 2));
  bool baseOnMap = m.mode.x >= 1 && m.mode.x <= (int)w && m.mode.y >= 1 && m.mode.y <= (int)h;
  if (!baseOnMap) {
    bool hadBase = m.mode.x != 0 || m.mode.y != 0;
    m.mode.x = m.mode.y = 0;
    // A capture or hold game needs its base.
    if (hadBase || m.mode.mode >= 3) m.mode.mode = 1;
  }
  return m;
}

// ---- map list -------------------------------------------------------------------------
json toJson(const MapListEntry& e) {
  json j = json::array({e.name, e.description, e.key, e.a, e.b});
  if (e.own) j.push_back(true);
  return j;
}

std::optional<MapListEntry> mapEntryFromJson(const json& j) {
  if (!j.is_array() || j.size() < 3) return std::nullopt;
  for (int i = 0; i < 3; ++i)
    if (!j[i].is_string()) return std::nullopt;
  MapListEntry e;
  e.name = j[0].get<std::string>();
  e.description = j[1].get<std::string>();
  e.key = j[2].get<std::string>();
  if (auto a = readInt(at(j, 3))) e.a = *a;
  if (auto b = readInt(at(j, 4))) e.b = *b;
  e.own = at(j, 5).is_boolean() && at(j, 5).get<bool>();
  return e;
}

}  // namespace bv
