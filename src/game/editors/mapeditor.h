// The map editor's own pieces, shared by its files: the screen and painting
// (mapeditor_screen.cpp, mapeditor_paint.cpp), the object dialogs
// (mapeditor_dialogs.cpp) and the map info, list and files
// (mapeditor_files.cpp). Other subsystems use editors.h.
#pragma once
#include <functional>
#include <string>

#include "engine/scene.h"
#include "game/core/state.h"
#include "game/editors/editors.h"

namespace bv {

// ---- geometry of the screen -------------------------------------------------------
// View cell (i, j), 1..9 each, is centred here.
inline float viewX(int i) { return 180.0f + 32.0f * i; }
inline float viewY(int j) { return 32.0f * j - 16.0f; }
// Centre of the map window, where the dialogs and panels stand.
constexpr float kWindowX = 340, kWindowY = 144;
constexpr int kFreshSide = 15;  // a new working map is 15 x 15
constexpr int kMinSide = 9;     // the window needs 9 x 9

// ---- the working grid ---------------------------------------------------------------
int gridW();
int gridH();
bool inGrid(int x, int y);
MapCell& cellAt(int x, int y);  // 1-based; inGrid first
// The game type names a base only while its cell holds one.
void syncBase();
// Whole number held in a cell's object data (0 when it holds none).
int cellNumber(const CellData& d);

// ---- screen (mapeditor_screen.cpp) --------------------------------------------------------
void displayMapEditoralt();
// Full redraw; unforced calls redraw at most once per wall-clock second.
// True when the screen was redrawn.
bool displayMapEditor(bool forced = false);
void displayMap();
// The 9 x 9 window's centre (me_map2.cx, cy) kept where the window is all map.
void keepWindowInMap();
void mapEditorDirections(int dx, int dy);
void mapEditorChoose(int tab);
void mapEditorChoose2(int entry);
void selectType();
void mapEditor0();
// The "Exit" control: the main menu, and the rest of that touch acts on nothing.
void mapEditorExit();
// Highest palette entry of a tab (tab 4: the number of army countries).
int paletteMax(int tab);
// The rest of the touch in progress (its moves and its release) acts on
// nothing: for screens and panels that open under a finger.
void swallowRestOfTouch();
// A short message over the map window until the next full redraw.
void editorNotice(const std::string& text);

// ---- painting (mapeditor_paint.cpp) -------------------------------------------------------
// A touch phase on map cell (x, y) of the window.
void editMap(eng::Phase phase, int x, int y);

// ---- dialogs (mapeditor_dialogs.cpp) -------------------------------------------------------
struct CastleChoice {
  int owner = 1;
  int cityid = 1;
};
void mapEditorChoose3();
void mapEditorChoose3Accept(CastleChoice c);
void mapEditorChoose4();
void mapEditorChoose4Accept(const WildArmy& c);
void mapEditorChoose5();
void mapEditorChoose5Accept();
void mapEditorChoose6();
void mapEditorChoose6Accept();
void mapEditorChoose7();
void mapEditorChoose7Accept();
// Whether a country has the units the battle builds for this army.
bool canField(const CountryId& country, int tier, int btype);
// The spells of tower category 3, in id order (spell ids).
std::vector<int> specialSpells();
// A panel over the map window (or the whole screen) that takes the touches
// on it; returns its serial, which stays the open one until it is closed.
int openPanel(float w, float h, float x, float y, const std::string& title,
              eng::Color titleColour = eng::Color{1, 1, 1});
bool panelOpen(int serial);
// A kit button that acts only while its panel is the open one, and closes it.
void panelButton(int serial, float x, float y, const std::string& text,
                 std::function<void()> action, float width = 100, float height = 30,
                 float fontSize = 16);

// ---- info, list and files (mapeditor_files.cpp) -------------------------------------------
void mapEditInfo();
void mapEditInfoConfirm();
void displayMapList();
void mapEditorLoad(int p);
void mapEditorSave();
void mapEditorDelete(int id);
void mapEditorDelete01();
void mapEditorDelete02();
void mapEditorDelete2(int id1);
// Valid UTF-8 of at most maxCodePoints code points.
std::string cleanText(const std::string& raw, size_t maxCodePoints);
constexpr size_t kNameMax = 40, kDescriptionMax = 200;

}  // namespace bv
