// The map editor's screen: entry, the throttled full redraw, the map window
// with its scroll arrows, the tabs, the palette, the control column and the
// game-type toggle.
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/scheduler.h"
#include "game/core/basic.h"
#include "game/data/colours.h"
#include "game/data/tables.h"
#include "game/editors/mapeditor.h"
#include "game/core/menu_route.h"

namespace bv {

namespace {

const char* const kElementFolder[3] = {"ground", "environment", "building"};

// Info texts of the building tab, by entry.
const char* const kBuildingInfo[11] = {
    "Remove building",
    "Castle - main base of player, \nprovides gold and units",
    "Wall - not used",
    "Mine - provides minerals/resources",
    "Capture base - if placed on map \nit changes gamemode to capture \nthe base or hold the base",
    "Tower - not used",
    "",
    "Temple - not used",
    "Pyramid - not used",
    "Tower of Babel - provides 5x5 \nsafe zone",
    "Items - improves hero stats",
};

const char* const kTypeLabel[4] = {"Kill", "Comm", "Cap", "Hold"};

// Left side of the screen: tabs and save in one row, the 6 x 4 palette, the
// info bar; the control column stands between it and the map window.
constexpr float kTabY = 18, kTabSize = 32;
constexpr float kCell = 34, kPaletteX = 19, kPaletteY = 55;
constexpr float kColumnX = 164;

std::string elementPicture(int tab, int n) {
  if (tab == 1) return "img/map/ground.png";
  return "img/map/" + std::string(kElementFolder[tab - 1]) + "/" + std::to_string(n) + ".png";
}

std::string unitPicture(const CountryId& c, int tier) {
  return "img/countries/" + c + "/" + std::to_string(tier) + ".png";
}

// Scales a picture down (or up) to fit a box, keeping its shape.
void fit(eng::Obj o, float box) {
  float w = o.width(), h = o.height();
  if (w <= 0 || h <= 0) return;
  float s = box / std::max(w, h);
  o.setScale(s, s);
}

// The picture of palette entry n of a tab, centred at (x, y) in a box.
void entryPicture(int tab, int n, float x, float y, float box) {
  if (tab == 4) {
    const auto& list = armyCountries();
    std::string path = n == 0 ? "img/exit.png" : unitPicture(list[n - 1], 1);
    fit(displayNewImage(path, x, y), box);
    return;
  }
  eng::Obj o = displayNewImage(elementPicture(tab, n), x, y);
  fit(o, box);
  if (tab == 1) o.setFill(groundColour(n));
}

bool entryExists(int tab, int n) {
  int lo = tab == 1 ? 1 : 0;
  return n >= lo && n <= paletteMax(tab);
}

// A touch handler that acts on the end of a touch.
eng::TouchHandler onRelease(std::function<void()> action) {
  return [action](const eng::Touch& t) {
    if (t.phase == eng::Phase::Ended) action();
    return true;
  };
}

// A wooden desk where the map window does not cover the screen: the left
// side and the strip under the window.
void drawBackdrop() {
  float left = viewX(1) - 16;
  gui(left, 320, left / 2, 160, "", 1);
  gui(480 - left, 320 - viewY(9) - 16, (480 + left) / 2, (320 + viewY(9) + 16) / 2, "", 1);
}

void drawTabs() {
  const GameState& g = G();
  for (int tab = 1; tab <= 4; ++tab) {
    float x = 18 + 33.0f * (tab - 1);
    eng::Obj sq = displayNewRect(kTabSize, kTabSize, x, kTabY);
    bool active = g.me[0] == tab;
    if (active) {
      sq.setFill(0, 0.75f, 0).setAlpha(0.7f);
    } else {
      sq.setFill(0, 0, 0).setAlpha(0.45f);
      sq.setHandler(onRelease([tab] { mapEditorChoose(tab); }));
    }
    // Three half-size samples of what the tab paints.
    const float off[3][2] = {{-7, -6}, {7, -6}, {0, 7}};
    for (int k = 0; k < 3; ++k) entryPicture(tab, k + 1, x + off[k][0], kTabY + off[k][1], 16);
  }
  eng::Obj plate = displayNewRect(kTabSize, kTabSize, kColumnX, kTabY);
  plate.setFill(1, 1, 1).setAlpha(0.85f);
  plate.setHandler(onRelease(mapEditorSave));
  displayNewImage("img/save.png", kColumnX, kTabY);
}

void drawPalette() {
  const GameState& g = G();
  int tab = g.me[0];
  for (int k = 1; k <= 24; ++k) {
    int r = (k - 1) / 4, c = (k - 1) % 4;
    float x = kPaletteX + kCell * c, y = kPaletteY + kCell * r;
    int entry = tab == 1 ? k : k - 1;
    eng::Obj cell = displayNewRect(kCell - 2, kCell - 2, x, y);
    if (entry == g.me[1]) cell.setFill(0, 0.75f, 0);
    else cell.setFill(0, 0, 0);
    cell.setAlpha(0.5f);
    cell.setHandler(onRelease([entry] { mapEditorChoose2(entry); }));
    if (entryExists(tab, entry)) entryPicture(tab, entry, x, y, 30);
  }
  float infoY = kPaletteY + kCell * 5.5f + 26;
  displayNewRect(kCell * 4 - 2, 46, kPaletteX + kCell * 1.5f, infoY).setFill(0, 0, 0).setAlpha(0.5f);
  if (tab == 3 && g.me[1] >= 0 && g.me[1] <= 10)
    displayNewText(kBuildingInfo[g.me[1]], kPaletteX + kCell * 1.5f, infoY, "", 8, 1,
                   eng::Align::Center);
}

// A control of the column: black text on a small white plate. Returns the
// text.
eng::Obj control(const std::string& text, float y, eng::TouchHandler h) {
  eng::Obj plate = displayNewRect(50, 22, kColumnX, y);
  plate.setFill(1, 1, 1).setAlpha(0.9f);
  plate.setHandler(std::move(h));
  eng::Obj label = displayNewText(text, kColumnX, y, "", 14, 1, eng::Align::Center);
  label.setFill(0, 0, 0);
  return label;
}

// "Exit" and "Load" act as soon as they are touched.
eng::TouchHandler onBegin(std::function<void()> action) {
  return [action](const eng::Touch& t) {
    if (t.phase == eng::Phase::Began) action();
    return true;
  };
}

void drawControls() {
  control("Name", 58, onRelease(mapEditInfo));
  control("Descr", 86, onRelease(mapEditInfo));
  control("Load", 122, onBegin([] {
    displayMapList();
    swallowRestOfTouch();
  }));
  control("Type:", 166, onRelease(selectType));
  int type = std::clamp(G().me_local.mode, 1, 4);
  control(kTypeLabel[type - 1], 192, onRelease(selectType))
      .setFill(type <= 2 ? eng::Color{0, 0.6f, 0} : eng::Color{0.85f, 0, 0});
  control("Exit", 298, onBegin(mapEditorExit));
}

void drawCentreLine() {
  const MapDraft& d = G().me_map2;
  std::string s = "Center [X: " + std::to_string(d.cx) + "][Y: " + std::to_string(d.cy) + "]";
  displayNewText(s, viewX(5), 304, "", 15, 1, eng::Align::Center).setFill(0, 0, 0);
}

// The picture of a cell's object, or nothing for codes without one.
void drawObject(const MapCell& c, float x, float y) {
  if (c.code == 843) {
    const auto* w = std::get_if<WildArmy>(&c.data);
    if (!w) return;
    eng::Obj o = displayNewImage(unitPicture(w->country, w->tier), x, y, 4);
    fit(o, 32);
    o.setAlpha(std::min(1.0f, w->amount / 300.0f + 2.0f / 3.0f));
    return;
  }
  if (c.code < 1 || c.code > 10) return;
  int mode = cellNumber(c.data);
  int choice = c.owner.value_or(0);
  if (c.code == 10 && mode == 1 && item(choice)) {
    fit(displayNewImage("img/items/" + std::to_string(choice) + ".png", x, y, 4), 28);
    return;
  }
  eng::Obj o = displayNewImage(elementPicture(3, c.code), x, y, 4);
  // Castles and the base in their holders' colours, as the scenario draws them.
  if (c.code == 1 || c.code == 4) o.setFill(ownerTableColour(choice));
  if (c.code == 10 && mode == 2)
    if (auto colour = itemClassColour(choice)) o.setFill(*colour);
}

void drawScrollArrows() {
  const MapDraft& d = G().me_map2;
  struct Arrow {
    int i, j, dx, dy;
    float rotation;
    bool dimmed;
  };
  const Arrow arrows[4] = {{1, 5, -1, 0, 0, d.cx - 5 <= 0},
                           {5, 1, 0, -1, 90, d.cy - 5 <= 0},
                           {9, 5, 1, 0, 180, d.cx + 5 > gridW()},
                           {5, 9, 0, 1, 270, d.cy + 5 > gridH()}};
  for (const Arrow& a : arrows) {
    eng::Obj o = displayNewImage("img/arrow.png", viewX(a.i), viewY(a.j), 4);
    o.setRotation(a.rotation);
    if (a.dimmed) {
      o.setAlpha(0.5f);
      continue;
    }
    int dx = a.dx, dy = a.dy;
    o.setHandler(onRelease([dx, dy] { mapEditorDirections(dx, dy); }));
  }
}

// The redraw that a skipped one owes: at the start of the next second, when
// nothing has redrawn the screen meanwhile and no panel is open.
void scheduleCatchUp() {
  GameState& g = G();
  if (g.me_catchUp) return;
  g.me_catchUp = true;
  int64_t delay = 1000 - eng::nowMs() % 1000;
  eng::timer(delay, [] {
    GameState& s = G();
    s.me_catchUp = false;
    if (s.me_stale && s.me_dialog == 0 && s.wait == 0) displayMapEditor();
  }, kGroupMapEditor);
}

}  // namespace

// ---- the working grid --------------------------------------------------------------------
int gridW() { return (int)G().me_map.size(); }
int gridH() { return G().me_map.empty() ? 0 : (int)G().me_map[0].size(); }
bool inGrid(int x, int y) { return x >= 1 && x <= gridW() && y >= 1 && y <= gridH(); }
MapCell& cellAt(int x, int y) { return G().me_map[x - 1][y - 1]; }

void syncBase() {
  MapMode& m = G().me_local;
  if (m.x == 0 && m.y == 0 && m.mode < 3) return;
  if (inGrid(m.x, m.y) && cellAt(m.x, m.y).code == 4) return;
  m = MapMode{m.mode >= 3 ? 1 : m.mode, 0, 0};
}

int cellNumber(const CellData& d) {
  if (auto* n = std::get_if<double>(&d)) return (int)*n;
  if (auto* r = std::get_if<CityRef>(&d)) return r->cityid;
  return 0;
}

const std::vector<CountryId>& armyCountries() {
  static const std::vector<CountryId> list = [] {
    std::vector<CountryId> out;
    for (const auto& [id, c] : tables().countries)
      if (c.units.size() >= 5) out.push_back(id);
    return out;
  }();
  return list;
}

int paletteMax(int tab) {
  if (tab == 4) return (int)armyCountries().size();
  if (tab < 1 || tab > 3) return -1;
  return G().me_c[tab - 1];
}

// ---- entry and redraws ---------------------------------------------------------------------
void mapGen(int /*xx*/, int /*yy*/) {
  GameState& g = G();
  g.me_c = {(int)tables().grounds.size(), 5, 10};
  if (g.me_map2.name.empty()) g.me_map2.name = "nothing" + std::to_string(eng::rnd(1, 1000));
  if (g.me_map.empty())
    g.me_map.assign(kFreshSide, std::vector<MapCell>(kFreshSide, MapCell::fresh()));
  keepWindowInMap();
  g.me_dialog = 0;
  g.me_deleting = false;
  displayMapEditoralt();
}

void displayMapEditoralt() {
  G().wait = 1;
  eng::timer(1, [] { displayMapEditor(true); }, kGroupMapEditor);
}

bool displayMapEditor(bool forced) {
  GameState& g = G();
  long long now = eng::wallSeconds();
  if (!forced && now <= g.hhhh) {
    // An open panel keeps the map cells blocked while it stays on screen.
    if (g.me_dialog == 0) g.wait = 0;
    g.me_stale = true;
    scheduleCatchUp();
    return false;
  }
  g.wait = 0;
  g.me_dialog = 0;
  g.me_stale = false;
  cleanImg();
  g.hhhh = now;
  drawBackdrop();
  drawTabs();
  drawPalette();
  drawControls();
  drawCentreLine();
  displayMap();
  return true;
}

void displayMap() {
  cleanImg(4);
  const MapDraft& d = G().me_map2;
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j) {
      int x = d.cx - 5 + i, y = d.cy - 5 + j;
      if (!inGrid(x, y)) continue;
      const MapCell& c = cellAt(x, y);
      float px = viewX(i), py = viewY(j);
      if (c.ground > 0) {
        eng::Obj g = displayNewImage("img/map/ground.png", px, py, 4);
        g.setFill(groundColour(c.ground));
        g.setNum("xx", x).setNum("yy", y);
        g.setHandler([x, y](const eng::Touch& t) {
          editMap(t.phase, x, y);
          return true;
        });
      }
      if (c.env > 0) displayNewImage(elementPicture(2, c.env), px, py, 4);
      if (c.code > 0) drawObject(c, px, py);
    }
  drawScrollArrows();
}

void keepWindowInMap() {
  MapDraft& d = G().me_map2;
  d.cx = std::clamp(d.cx, 5, std::max(5, gridW() - 4));
  d.cy = std::clamp(d.cy, 5, std::max(5, gridH() - 4));
}

void mapEditorDirections(int dx, int dy) {
  MapDraft& d = G().me_map2;
  d.cx += dx;
  d.cy += dy;
  // Two releases before the redraw that dims an arrow at its end: the
  // window still stays inside the map.
  keepWindowInMap();
  displayMapEditoralt();
}

void mapEditorChoose(int tab) {
  G().me = {tab, 1};
  displayMapEditor();
}

void mapEditorChoose2(int entry) {
  GameState& g = G();
  if (entryExists(g.me[0], entry)) g.me[1] = entry;
  displayMapEditor();
}

void selectType() {
  MapMode& m = G().me_local;
  if (m.mode == 1) m.mode = 2;
  else if (m.mode == 2) m.mode = 1;
  displayMapEditoralt();
}

void swallowRestOfTouch() {
  eng::Obj guard = displayNewRect(480, 320, 240, 160, 64);
  guard.setAlpha(0.01f);
  guard.setHandler([guard](const eng::Touch& t) mutable {
    if (t.phase == eng::Phase::Began) {  // a new touch: the old one is over
      guard.remove();
      return false;
    }
    if (t.phase == eng::Phase::Ended || t.phase == eng::Phase::Cancelled) guard.remove();
    return true;
  });
}

void mapEditorExit() {
  eng::cancelGroup(kGroupMapEditor);
  G().me_catchUp = false;
  menuDs();
  // The finger that pressed "Exit" is still down over the menu.
  swallowRestOfTouch();
}

void editorNotice(const std::string& text) {
  // It stays until the player's next redraw, not the one a skipped redraw owes.
  G().me_stale = false;
  std::string lines = wrapText(text, 15, 250);
  float w = 0, h = 0;
  eng::measureText(lines, 15, &w, &h);
  gui(w + 36, h + 26, kWindowX, kWindowY, "", 1);
  displayNewText(lines, kWindowX, kWindowY, "", 15, 1, eng::Align::Center);
}

void mapEditor0() {
  cleanImg();
  displayNewImage("img/background/menu_4.png", 240, 160);
  gui(480, 320, 240, 160, "", 1).setAlpha(0.5f);
  newButton(240, 100, "Fast Scenario", 20, "", [] { mapGen(9, 9); }, 240, 36);
  newButton(240, 160, "Normal Scenario (WIP)", 20, "", mapEditor0, 240, 36);
  newButton(240, 240, "Exit", 20, "", menuDs, 160, 36);
}

}  // namespace bv
