// The hero catalogue and the map list: the built-in rows followed by the
// player's own rows from the files "heroes" and "maps". Built-in maps are
// written to their files the first time they are missing.
#include "game/catalogue.h"

#include <map>

#include "engine/services.h"
#include "game/state.h"
#include "game/storage.h"
#include "game/tables.h"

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

}  // namespace

void reloadHeroes() {
  auto& heroes = G().heroes;
  heroes = tables().heroes__;
  auto rows = playerList("heroes");
  if (!rows) return;
  for (const auto& row : *rows) {
    if (auto h = heroTypeFromJson(row))
      heroes.push_back(std::move(*h));
    else
      eng::logLine("heroes: skipped an unreadable row");
  }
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
    if (auto e = mapEntryFromJson(row))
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
