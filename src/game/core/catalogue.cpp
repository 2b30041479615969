// The hero catalogue and the map list: the built-in rows followed by the
// player's own rows from the files "heroes" and "maps". Built-in maps are
// written to their files the first time they are missing.
#include <algorithm>
#include "game/core/catalogue.h"

#include <cmath>
#include <map>

#include "engine/services.h"
#include "game/core/state.h"
#include "game/core/storage.h"
#include "game/data/tables.h"

namespace bv {

namespace {

// The rows of a player's list file; nothing when the file is missing. A file
// that exists but is not a list is kept under a backup name, so that the next
// write of the list does not lose it.
std::optional<json> playerList(const std::string& name) {
  if (!eng::fileExists(name)) return std::nullopt;
  auto j = loadTable(name);
  if (j && j->is_array()) return j;
  if (j && j->is_object() && j->empty()) return json::array();
  backupUnreadable(name);
  return std::nullopt;
}

// Stands in for a country the game does not know (the cities' default).
constexpr const char* kFallbackCountry = "polandball";

bool wholeNumber(const json& v) {
  return v.is_number() && v.get<double>() == std::floor(v.get<double>()) &&
         std::fabs(v.get<double>()) < 1e9;
}

// A player's row keeps its place even when parts of it are unknown to this
// game (a country, a mount, a stat edited by hand), so the hero-type ids of
// the rows after it stay what other records stored: unknown parts fall back
// to safe values. Only a row that is not a named record is left out.
std::optional<HeroType> playerHero(const json& row) {
  if (auto h = heroTypeFromJson(row)) return h;
  if (!row.is_object() || !row.contains("name") || !row["name"].is_string())
    return std::nullopt;
  // Only the parts a hero type has are taken over, and only in a shape they
  // can have: a stored member may nest arbitrarily deep, and a copy of it
  // would recurse once per level.
  auto part = [&](const char* key) -> const json* {
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
  };
  auto known = [](const json* c) { return c && c->is_string() && country(c->get<std::string>()); };
  json fixed = json::object();
  fixed["name"] = row["name"];
  fixed["country"] = known(part("country")) ? *part("country") : json(kFallbackCountry);
  if (known(part("allowed"))) fixed["allowed"] = *part("allowed");
  const json* horse = part("horse");
  bool horseOk = horse && wholeNumber(*horse) && horse->get<double>() >= 1 && horse->get<double>() <= 7;
  fixed["horse"] = horseOk ? *horse : json(1);
  for (const char* stat : {"att", "def", "int"}) {
    const json* v = part(stat);
    fixed[stat] = v && wholeNumber(*v) ? *v : json(0);
  }
  if (const json* attr = part("attr"); attr && attr->is_array()) {
    json ids = json::array();
    for (const auto& id : *attr)
      if (id.is_number()) ids.push_back(id);
    fixed["attr"] = std::move(ids);
  }
  eng::logLine("heroes: row \"" + row["name"].get<std::string>() + "\" read with fallbacks");
  return heroTypeFromJson(fixed);
}

// The same for a player's map entry: the map editor finds an own entry's row
// in the file by its position, so a broken entry keeps its place; texts that
// are not texts read as "" (an empty key names no readable map).
std::optional<MapListEntry> playerMapEntry(const json& row) {
  if (auto e = mapEntryFromJson(row)) return e;
  if (!row.is_array()) return std::nullopt;
  // Rebuilt from its plain parts only (no deep copy of what a part holds).
  json fixed = json::array();
  for (size_t i = 0; i < 6; ++i) {
    const json* v = i < row.size() ? &row[i] : nullptr;
    if (i < 3) fixed.push_back(v && v->is_string() ? *v : json(""));
    else fixed.push_back(v && v->is_primitive() ? *v : json());
  }
  eng::logLine("maps: an entry read with fallbacks");
  return mapEntryFromJson(fixed);
}

}  // namespace

void reloadHeroes() {
  auto& heroes = G().heroes;
  heroes = tables().heroes__;
  auto rows = playerList("heroes");
  if (!rows) return;
  for (const auto& row : *rows) {
    if (auto h = playerHero(row)) {
      for (int* stat : {&h->att, &h->def, &h->intel}) *stat = std::clamp(*stat, kHeroStatMin, kHeroStatMax);
      heroes.push_back(std::move(*h));
    }
    else
      eng::logLine("heroes: skipped an unreadable row");
  }
}

std::vector<int> heroesOfCountry(const CountryId& c) {
  std::vector<int> out;
  const auto& hs = G().heroes;
  for (int i = 0; i < (int)hs.size(); ++i)
    if (hs[i].country == c || (hs[i].allowed && *hs[i].allowed == c)) out.push_back(i + 1);
  return out;
}

std::optional<MapFile> loadMapFile(const std::string& key) {
  auto j = loadTable("map_" + key);
  if (!j) return std::nullopt;
  return mapFileFromJson(*j);
}

std::vector<ScenarioCity> citiesOfGrid(const std::vector<std::vector<MapCell>>& grid) {
  std::vector<ScenarioCity> cities;
  for (const auto& column : grid)
    for (const auto& cell : column) {
      if (cell.code != 1) continue;
      ScenarioCity c;
      c.owner = cell.owner.value_or(0);
      if (auto* n = std::get_if<double>(&cell.data)) c.cityid = (int)*n;
      else if (auto* r = std::get_if<CityRef>(&cell.data)) c.cityid = r->cityid;
      cities.push_back(std::move(c));
    }
  return cities;
}

// Built-in map files already found readable, by their content stamp: the main
// menu checks them at every draw, and an unchanged file need not be parsed again.
std::map<std::string, std::string>& checkedMapFiles() {
  static std::map<std::string, std::string> checked;
  return checked;
}

void reloadMaps() {
  for (const auto& [file, builtIn] : tables().a_maps) {
    std::string stamp = eng::fileStamp(file);
    auto& checked = checkedMapFiles();
    if (!stamp.empty() && checked[file] == stamp) continue;
    auto stored = loadTable(file);
    if (stored && mapFileFromJson(*stored)) {
      checked[file] = stamp;
      continue;
    }
    // An existing file under a built-in name may be the player's own save.
    if (eng::fileExists(file)) backupUnreadable(file);
    MapFile m{builtIn.grid, citiesOfGrid(builtIn.grid), builtIn.mode};
    saveTable(toJson(m), file);
  }
  auto& maps = G().maps;
  maps = tables().maps_;
  auto rows = playerList("maps");
  if (!rows) return;
  for (const auto& row : *rows) {
    if (auto e = playerMapEntry(row))
      maps.push_back(std::move(*e));
    else
      eng::logLine("maps: skipped an unreadable entry");
  }
}

std::string mapKeyOf(const std::string& typedName) {
  std::string key = typedName;
  for (char& c : key) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == ' ' || c == '-' || c == '_';
    if (!keep) c = '_';
  }
  return key;
}

}  // namespace bv
