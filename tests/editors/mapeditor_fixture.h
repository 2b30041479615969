// The map editor opened from the main menu, with helpers that touch its
// screen where a player would: tabs, palette cells, view cells, the control
// column, dialog buttons and selector arrows.
#pragma once
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/core/state.h"
#include "game/core/storage.h"
#include "game/data/tables.h"
#include "game/editors/mapeditor.h"
#include "support/harness.h"

namespace bvt {

using nlohmann::json;

inline const char* const kDoneCfg = R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})";

// Screen places of the editor.
inline float tabX(int tab) { return 18 + 33.0f * (tab - 1); }
constexpr float kTabY = 18;
inline void paletteXY(int tab, int entry, float* x, float* y) {
  int k = tab == 1 ? entry : entry + 1;
  *x = 19 + 34.0f * ((k - 1) % 4);
  *y = 55 + 34.0f * ((k - 1) / 4);
}
constexpr float kColumnX = 164;
constexpr float kNameY = 58, kDescrY = 86, kLoadY = 122, kTypeY = 166, kTypeLabelY = 192,
                kExitY = 298;
constexpr float kSaveX = 164, kSaveY = 18;
constexpr float kConfirmX = 278, kCancelX = 402, kFootY = 245;
// The map list: row p, its "Delete", the list's "Exit"; the delete question.
inline float listRowY(int p) { return 40 + 29.0f * p; }
constexpr float kDeleteX = 408, kListExitX = 340;
constexpr float kQuestionCancelX = 150, kYesX = 330, kQuestionY = 220;

// The documents folder's files as the editor leaves them.
inline bool docExists(const std::string& name) { return std::filesystem::exists(docPath(name)); }

// A row of the stored list "maps".
inline json entryJson(const std::string& name, const std::string& desc, const std::string& key) {
  return json::array({name, desc, key, 1, 4, true});
}

// A stored map file: a W x H grid of fresh cells, castles at the given cells.
inline json mapJson(int w, int h, std::vector<std::array<int, 3>> castles = {}, bool withMode = true) {
  std::vector<std::vector<bv::MapCell>> grid(w, std::vector<bv::MapCell>(h, bv::MapCell::fresh()));
  for (auto [x, y, id] : castles) {
    bv::MapCell& c = grid[x - 1][y - 1];
    c.code = 1;
    c.data = double(id);
    c.owner = 1;
  }
  json j = bv::toJson(bv::MapFile{grid, bv::citiesOfGrid(grid), bv::MapMode{}});
  if (!withMode) j.erase(2);
  return j;
}

class MapEditorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    writeDoc("cfg", kDoneCfg);
    startGame();
    openEditor();
  }
  void openEditor() {
    tap(95, 204);  // "Map Editor"
    advance(5);
  }
  // The next wall-clock second, so the next unforced redraw draws.
  void nextSecond() { advance(1000); }

  void pickTab(int tab) { tap(tabX(tab), kTabY); }
  void pickEntry(int tab, int entry) {
    float x, y;
    paletteXY(tab, entry, &x, &y);
    tap(x, y);
  }
  // The tool, picked as a player does, the screen then up to date.
  void useTool(int tab, int entry) {
    if (bv::G().me[0] != tab) {
      pickTab(tab);
      nextSecond();
    }
    pickEntry(tab, entry);
    nextSecond();
  }
  void tapView(int i, int j) { tap(bv::viewX(i), bv::viewY(j)); }
  // The map cell shown at view cell (i, j).
  bv::MapCell& shownCell(int i, int j) {
    const auto& d = bv::G().me_map2;
    return bv::cellAt(d.cx - 5 + i, d.cy - 5 + j);
  }
  void confirm() {
    tap(kConfirmX, kFootY);
    advance(5);
  }
  void cancel() {
    tap(kCancelX, kFootY);
    advance(5);
  }
  // Taps one arrow of a selector; false when no live arrow steps that slot.
  bool stepSlot(int slot, int step) {
    for (const eng::Obj& a : bv::G().img_array[3])
      if (a.valid() && a.hasHandler() && a.num("vv") == slot && a.num("n") == step) {
        tap(a.x(), a.y());
        return true;
      }
    return false;
  }
  // Opens a placement dialog on view cell (i, j) with the given tool.
  void placeAt(int tab, int entry, int i, int j) {
    useTool(tab, entry);
    tapView(i, j);
  }
  std::string typeLabel() {
    for (const char* t : {"Kill", "Comm", "Cap", "Hold"})
      if (showsText(t)) return t;
    return "";
  }
  bool dialogShown() { return showsText("Configurations"); }

  // The info dialog's fields as the platform hands them over, then "Confirm".
  void setInfo(const std::string& name, const std::string& description) {
    tap(kColumnX, kNameY);
    bv::G().textFields[1] = name;
    bv::G().textFields[2] = description;
    confirm();
  }
  void save() {
    tap(kSaveX, kSaveY);
    advance(5);
  }
  void openList() {
    tap(kColumnX, kLoadY);
    advance(5);
  }
  void loadRow(int p) {
    openList();
    tap(kListExitX, listRowY(p));
    advance(5);
  }
  void deleteRow(int p) {
    openList();
    tap(kDeleteX, listRowY(p));
    tap(kYesX, kQuestionY);
    advance(5);
  }
  size_t builtIns() { return bv::tables().maps_.size(); }
  json stored(const std::string& name) { return json::parse(readDoc(name)); }
};

}  // namespace bvt
