// The map editor and the player's stored maps: the info dialog, the map
// list, save, load and delete.
#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/core/storage.h"
#include "game/data/tables.h"
#include "game/editors/mapeditor.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

size_t builtInCount() { return tables().maps_.size(); }

// The player's entries of `maps`, as the last reload read them.
std::vector<MapListEntry> ownEntries() {
  const auto& maps = G().maps;
  size_t n = std::min(builtInCount(), maps.size());
  return {maps.begin() + (long)n, maps.end()};
}

json listJson(const std::vector<MapListEntry>& entries) {
  json j = json::array();
  for (const auto& e : entries) j.push_back(toJson(e));
  return j;
}

// Stores the player's list. Whatever the stored list holds beyond what the
// last reload read from it (rows it could not read, a change made outside)
// is copied aside first; when that copy cannot be made nothing is written.
bool storeOwnList(const std::vector<MapListEntry>& own) {
  return keepListIfChanged("maps", listJson(ownEntries())) && saveTable(listJson(own), "maps");
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Keys compare without case: on some file systems two such names are one file.
bool keyIn(const std::vector<MapListEntry>& entries, const std::string& key) {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const MapListEntry& e) { return sameIgnoringCase(e.key, key); });
}

bool builtInKey(const std::string& key) { return keyIn(tables().maps_, key); }

// A built-in map's shown name: a new map under it would be listed twice.
bool builtInName(const std::string& name) {
  const auto& maps = tables().maps_;
  return std::any_of(maps.begin(), maps.end(),
                     [&](const MapListEntry& e) { return sameIgnoringCase(e.name, name); });
}

// The key a player's entry of this very name already has: a save under the
// same name again writes over that map.
std::optional<std::string> listedKey(const std::string& name) {
  for (const auto& e : ownEntries())
    if (e.name == name && !e.key.empty()) return e.key;
  return std::nullopt;
}

// A key for a new entry: the name made safe, or, when another entry's map
// already has that key (names that differ only in characters a key cannot
// keep, or only in case), the same with a number added that names neither a
// listed map nor a stored file. "" when there is none.
std::string freeKey(const std::string& safe) {
  if (!keyIn(G().maps, safe)) return safe;
  for (int n = 2; n < 100000; ++n) {
    std::string key = safe + "-" + std::to_string(n);
    if (!keyIn(G().maps, key) && !eng::fileExists("map_" + key)) return key;
  }
  return "";
}

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// A stored name as one short line for the list and the delete question.
std::string shownName(const std::string& raw, float maxWidth, float size) {
  std::string s = cleanText(raw, kNameMax + 20);
  for (char& c : s)
    if ((unsigned char)c < 0x20 || c == 0x7f) c = ' ';
  float w = 0, h = 0;
  eng::measureText(s, size, &w, &h);
  if (w <= maxWidth) return s;
  std::string cut = s;
  while (!cut.empty()) {
    do cut.pop_back();
    while (!cut.empty() && ((unsigned char)cut.back() & 0xC0) == 0x80);
    if (!cut.empty()) cut.pop_back();  // the lead byte of a cut character, or one more
    eng::measureText(cut + "...", size, &w, &h);
    if (w <= maxWidth) break;
  }
  return cleanText(cut, kNameMax + 20) + "...";
}

// A loaded grid the editor can show and save: objects without a picture
// become empty cells, and mine owners belong to a running scenario only.
void tidyGrid(std::vector<std::vector<MapCell>>& grid) {
  for (auto& column : grid)
    for (MapCell& c : column) {
      bool known = (c.code >= 0 && c.code <= 10) || c.code == 843;
      if (!known) c.code = 0;
      c.mineOwner.reset();
    }
}

// Rows of the map list.
constexpr float kListY = 40, kRowStep = 29;

// A panel already on screen goes before another opens over the window.
void clearPanels() {
  if (G().me_dialog != 0) displayMapEditor(true);
}

}  // namespace

std::string cleanText(const std::string& raw, size_t maxCodePoints) {
  // Bytes that are not UTF-8 become U+FFFD.
  std::string quoted = json(raw).dump(-1, ' ', false, json::error_handler_t::replace);
  std::string s = json::parse(quoted).get<std::string>();
  size_t count = 0, i = 0;
  for (; i < s.size(); ++i) {
    if (((unsigned char)s[i] & 0xC0) == 0x80) continue;
    if (count == maxCodePoints) break;
    ++count;
  }
  s.resize(i);
  return s;
}

// ---- map info ----------------------------------------------------------------------------
void mapEditInfo() {
  clearPanels();
  GameState& g = G();
  g.wait = 1;
  g.textFields[1] = g.me_map2.name;
  g.textFields[2] = g.me_map2.description;
  int serial = openPanel(250, 250, kWindowX, kWindowY, "Edit Map Info");
  displayNewText("Name", kWindowX, kWindowY - 74, "", 16, 1, eng::Align::Center);
  displayNewTextField(kWindowX, kWindowY - 44, 150, 40, g.me_map2.name, 1);
  displayNewText("Description", kWindowX, kWindowY + 2, "", 16, 1, eng::Align::Center);
  displayNewTextField(kWindowX, kWindowY + 34, 220, 40, g.me_map2.description, 2);
  panelButton(serial, kWindowX - 62, kWindowY + 101, "Confirm", mapEditInfoConfirm);
  panelButton(serial, kWindowX + 62, kWindowY + 101, "Cancel", displayMapEditoralt);
}

void mapEditInfoConfirm() {
  GameState& g = G();
  std::string name = cleanText(g.textFields[1], kNameMax);
  if (!blank(name)) g.me_map2.name = name;
  g.me_map2.description = cleanText(g.textFields[2], kDescriptionMax);
  displayMapEditoralt();
}

// ---- map list ----------------------------------------------------------------------------
void displayMapList() {
  if (G().me_dialog != 0) displayMapEditor(true);
  else displayMapEditor();
  int serial = openPanel(250, 250, kWindowX, kWindowY, "Map List");
  const auto& maps = G().maps;
  for (int p = 1; p <= 6 && p <= (int)maps.size(); ++p) {
    const MapListEntry& e = maps[p - 1];
    float y = kListY + kRowStep * p;
    eng::Obj row = gui(200, kRowStep - 2, kWindowX, y, "", 2);
    row.setHandler([p, serial](const eng::Touch& t) {
      if (t.phase == eng::Phase::Ended && panelOpen(serial)) mapEditorLoad(p);
      return true;
    });
    float room = e.own ? 120 : 180;
    float tx = e.own ? kWindowX - 30 : kWindowX;
    displayNewText(shownName(e.name, room, 16), tx, y, "", 16, 1, eng::Align::Center);
    if (e.own)
      panelButton(serial, kWindowX + 68, y, "Delete", [p] { mapEditorDelete(p); }, 58,
                  kRowStep - 4, 13);
  }
  panelButton(serial, kWindowX, kWindowY + 101, "Exit", displayMapEditoralt);
  G().wait = 1;
}

void mapEditorLoad(int p) {
  GameState& g = G();
  if (p < 1 || p > (int)g.maps.size()) return;
  const MapListEntry entry = g.maps[p - 1];
  auto file = loadMapFile(entry.key);
  if (!file || (int)file->grid.size() < kMinSide || (int)file->grid[0].size() < kMinSide) {
    eng::logLine("map editor: the map \"" + entry.key + "\" cannot be read");
    return;
  }
  tidyGrid(file->grid);
  g.me_map = std::move(file->grid);
  // A player's entry keeps its own name, so that a save writes over this map
  // again. A built-in map goes by its key, which a save refuses, and so does
  // a name the info dialog would not take.
  bool usable = entry.own && !blank(entry.name) && cleanText(entry.name, kNameMax) == entry.name;
  g.me_map2.name = usable ? entry.name : entry.key;
  g.me_local = file->mode;
  syncBase();
  int highest = 0;
  for (const auto& column : g.me_map)
    for (const MapCell& c : column)
      if (c.code == 1) highest = std::max(highest, cellNumber(c.data));
  // A hand-edited id at the top of the range gives no next one past it.
  if (highest < std::numeric_limits<int>::max())
    g.me_map2.nextCity = std::max(g.me_map2.nextCity, highest + 1);
  keepWindowInMap();
  g.me_dialog = 0;
  displayMapEditoralt();
}

// ---- save ------------------------------------------------------------------------------
void mapEditorSave() {
  GameState& g = G();
  reloadMaps();
  const MapDraft& d = g.me_map2;
  std::optional<std::string> listed = listedKey(d.name);
  std::string key = listed ? *listed : mapKeyOf(d.name);
  // A map the player already has under such a name keeps being saved there.
  if (builtInKey(key) || (!listed && builtInName(d.name))) {
    editorNotice("That name belongs to a built-in map.");
    return;
  }
  if (!listed) key = freeKey(key);
  // The map first: a list entry never names a file that was not written.
  MapFile file{g.me_map, citiesOfGrid(g.me_map), g.me_local};
  if (key.empty() || !saveTable(toJson(file), "map_" + key)) {
    editorNotice("Could not save.");
    return;
  }
  if (!listed) {
    auto own = ownEntries();
    own.push_back(MapListEntry{d.name, d.description, key, 1, 4, true});
    if (!storeOwnList(own)) {
      eng::removeFile("map_" + key);  // no map is left that no entry names
      reloadMaps();
      editorNotice("Could not save.");
      return;
    }
  }
  reloadMaps();
  displayMapEditor();
  // Saved as it is; a map the scenario cannot start yet says why.
  std::string problem = mapProblem(file);
  if (!problem.empty()) editorNotice("Saved. To play it as a scenario:\n" + problem);
}

// ---- delete ----------------------------------------------------------------------------
void mapEditorDelete(int id) {
  GameState& g = G();
  if (id < 1 || id > (int)g.maps.size()) return;
  g.aa = id;
  g.me_deleting = false;
  int serial = openPanel(480, 320, 240, 160, "");
  std::string name = shownName(g.maps[id - 1].name, 400, 16);
  displayNewText("Are you sure that you want to delete " + name + " [" + std::to_string(id) + "]?",
                 240, 130, "", 16, 1, eng::Align::Center);
  panelButton(serial, 150, 220, "Cancel", displayMapEditoralt, 140);
  // "Yes" leaves the question open: a delete refused by the time rule keeps it.
  newButton(330, 220, "Yes", 16, "", [serial] {
    if (panelOpen(serial)) mapEditorDelete01();
  }, 140, 30);
  g.wait = 1;
}

void mapEditorDelete01() {
  GameState& g = G();
  if (g.me_deleting) return;  // one confirmed delete at a time
  g.me_deleting = true;
  eng::timer(1, mapEditorDelete02, kGroupMapEditor);
}

void mapEditorDelete02() {
  G().me_deleting = false;
  mapEditorDelete2(G().aa);
}

void mapEditorDelete2(int id1) {
  GameState& g = G();
  long long now = eng::wallSeconds();
  if (now <= g.ttt + 2) return;
  size_t n = builtInCount();
  if (id1 < 1 || (size_t)id1 <= n || (size_t)id1 > g.maps.size()) return;
  auto own = ownEntries();
  own.erase(own.begin() + (long)((size_t)id1 - n - 1));
  if (!storeOwnList(own)) {
    editorNotice("Could not delete.");
    return;
  }
  g.ttt = now;
  reloadMaps();
  displayMapEditor(true);
}

}  // namespace bv
