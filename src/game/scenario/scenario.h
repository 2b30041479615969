// The scenario game: the selection screen, the start, the map view, the
// scenario screen with its lists, the turn and calendar cycle and the
// victory rules. The rules are plain functions of the scenario state in
// G() (core/state.h), apart from the screens that draw them, so tests and
// the computer player call them without a screen.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "game/core/basic.h"
#include "game/core/state.h"

namespace bv {

// A touch on a scenario control: from a display object (whose named fields
// fill the target fields below), or built in code by the computer player
// with the fields the real control carries.
struct ScTouch {
  eng::Phase phase = eng::Phase::Ended;
  float x = 0, y = 0;
  int64_t time = 0;
  std::string touchType;   // "" a person, "AI" built in code
  eng::Obj target;         // the touched picture (invalid for built touches)
  int cellX = 0, cellY = 0;  // tiles, objects, castles, list entries: a cell
  int cityid = 0;          // castles
  int hid = 0;             // hero bodies: the hero's id; hero screen: its index in sc_heroes
  int px = 0, py = 0;      // move arrows: the step
  int number = 0;          // pocket boxes: the box 1..4
  std::string slot;        // worn items: the item's slot
  int spell = 0;           // spell tower icons: the spell id
  std::string key;         // buildings: the building key
  int tier = 0;            // dwellings and the amount bar: the tier
  SlideCell pos;           // slide panel cells: {slot, row}
  int index = 0;           // list rows: the entry's position in its list (1-based)
};
// Gives o a touch handler that calls fn with the touch and o's fields
// ("cx", "cy", "cityid", "hid", "px", "py", "number", "spell", "tier",
// "posSlot", "posRow", "index"; texts "slot", "key").
void scListen(eng::Obj o, bool (*fn)(const ScTouch&));

// ---- map checks -------------------------------------------------------------------
// The most players a scenario has: one owner colour each besides nobody's,
// and one row each on the selection screen.
constexpr int kMaxPlayers = 4;
static_assert(std::tuple_size_v<decltype(GameState::colors)> == kMaxPlayers + 1);
// What a castle's dwelling may have for sale at the start, per tier: far
// above the editor's 8 and a year's growth, and small enough that the stock,
// its price and the stacks bought from it stay far from overflowing.
constexpr int kMaxStock = 1000;
// Why a map cannot be played ("" when it can): the selection screen shows
// it, and the map editor's save tells it.
std::string mapProblem(const MapFile& m);
// The distinct owner numbers of a map's cities, ascending.
std::vector<int> mapOwners(const MapFile& m);

// ---- the selection screen -------------------------------------------------------------
void scenarioSel1();
bool changePtC(const eng::Touch& t, int row);
// How the selection screen is drawn. The tutorial draws an inert copy
// (live false: nothing takes touches) with its own background, icon places
// and controller list.
struct SelectionLook {
  bool live = true;
  std::string background = "img/background/menu_8.png";
  float exitX = 22, exitY = 22, acceptX = 458, acceptY = 22;
  std::vector<int>* controllers = nullptr;  // per row; G().PtC when null
};
// Clears the screen and draws it. Seeds an empty controller list with a 0
// per row and brings each row's hero selector into range.
void drawScenarioSelection(const SelectionLook& look);
// Row geometry, shared with the tutorial's highlights.
constexpr float kSelRowY = 110, kSelRowStep = 40;
constexpr float kSelLabelX = 80, kSelCountryX = 232, kSelHeroX = 372;
// The map's description panel at the bottom (centred on x 240).
constexpr float kSelTextY = 288, kSelTextW = 240, kSelTextH = 60;

// ---- the start ------------------------------------------------------------------------
void tmAddPlayer(int owner, int hid);
// A new hero's army: n1 of tier 1 and n2 of tier 2 of the country.
Army startingArmy(const CountryId& c, int n1, int n2);
// The accept icon: acts at the end of a touch.
bool scenarioStart(const eng::Touch& t);
// Builds the scenario from the chosen map and the selectors. False when it
// did not start (a map that cannot be played, or fewer than two owners).
bool startScenario();
// Builds the state from a map file and the choices by owner number n
// (country index into scn_all and hero index into its candidates at n - 1).
// Nothing is drawn and no timer starts. False when fewer than two owners.
bool buildScenario(const MapFile& m, const std::vector<int>& countrySel,
                   const std::vector<int>& heroSel, const std::vector<int>& types);
void displayScenarioAlt();
bool displayScenarioAlt1(const eng::Touch& t);

// ---- the map view -----------------------------------------------------------------------
// Layers of the map view: tiles, edges, obstacles and objects; flags, heroes
// and move arrows.
constexpr int kMapTileLayer = 4, kMapTopLayer = 5;
void displayScenarioMap();
bool moveCamera(const ScTouch& e);
// Screen centre of window position (i, j), 1..9 each.
constexpr float windowX(int i) { return 180.0f + 32.0f * i; }
constexpr float windowY(int j) { return 32.0f * j - 16.0f; }
// The camera centre clamped so that the 9 x 9 window lies inside a W x H map.
CellXY clampCamera(CellXY c, int w, int h);
// One edge piece that a cell throws on a neighbour.
struct BorderPiece {
  int dx = 0, dy = 0;   // the neighbour it lies on
  std::string piece;    // "i", "i2", "i3", "b" or "c"
  int rotation = 0;     // degrees clockwise
  bool operator==(const BorderPiece&) const = default;
};
// The pieces that cell (x, y) of the scenario map throws on its neighbours.
std::vector<BorderPiece> borderPieces(const std::vector<std::vector<MapCell>>& map, int x, int y);
// How the selected hero's move arrow towards (tx, ty) looks.
struct ArrowLook {
  bool shown = true;
  bool tinted = false;
  eng::Color tint;
};
ArrowLook moveArrowLook(const ScenarioHero& selected, int tx, int ty);
bool inSafeZone(int x, int y);
bool allied(int a, int b);
// Owner colour of a player id; grey for nobody and for ids naming no colour.
eng::Color ownerColour(int id);

// ---- the scenario screen --------------------------------------------------------------------
// Draws the whole screen; false (and nothing drawn) while a battle exists.
bool displayScenario();
// The player's gold and minerals as the scenario and castle screens show them.
std::string moneyLine(int player);
bool ccTouch(const ScTouch& e);
bool cUp(const ScTouch& e);
bool cDown(const ScTouch& e);
bool cUp2(const ScTouch& e);
bool cDown2(const ScTouch& e);
bool debugInfo(const ScTouch& e);
// The current player's cities and heroes, in list order (indices into
// sc_cities and sc_heroes).
std::vector<int> ownCities(int player);
std::vector<int> ownHeroes(int player);

// ---- turns and the calendar ---------------------------------------------------------------------
bool scTurn(const ScTouch& e);
bool castleTouch(const ScTouch& e);
// A computer player has the turn (and no battle runs): a person's touch on
// the scenario's controls then acts only on the end-turn icon and on what
// only moves the view; buttons drawn with scButton do nothing.
bool computersTurn();
// A kit button of a scenario screen: its action runs only on the turn of a
// person (the computer player answers no dialog).
Button scButton(float x, float y, const std::string& text, float fontSize,
                std::function<void()> action, float width = 0, float height = 0);
// A dialog whose buttons lie where the control that opened it was touched
// (the siege dialog, the offer's "Send") ignores them until this long after
// it opened, so the second tap of a double tap chooses nothing.
constexpr int64_t kDialogSettleMs = 400;
bool settledSince(int64_t openedAtMs);
// The turn passes (no drawing, no computer player): the selection is
// cleared, the next living player moves and a new day begins when the turn
// wraps. False when nobody is left alive (the turn stays where it was).
bool passTurn();
void newDay();
// The calendar one day on.
GameDate nextDay(GameDate d);
// An owner's daily income of one resource, paid out under the share rule
// (gold true: the alliances' gold percents, else minerals).
void payShare(int owner, int amount, bool gold);

// ---- victory -------------------------------------------------------------------------------------
// Applies the mode's rules; true when it has drawn the result screen.
bool checkGameEnded();
void killPlayer(int id);
// who 0: nobody won.
void scEndScreen(int who, int how);
const char* modeName(int mode);

// ---- lookups ---------------------------------------------------------------------------------------
ScenarioHero* heroById(int id);
ScCity* cityById(int cityid);
ScenarioPlayer* playerById(int id);
MapCell* scCell(int x, int y);  // nullptr outside the map
int mapW();
int mapH();
// Index in sc_heroes of the last hero standing on (x, y), -1 when none.
int heroAt(int x, int y);
// The castle cell of a city, {0, 0} when the map has none.
CellXY castleOf(int cityid);
int cellCityId(const MapCell& c);
// The number a map object carries (a spell tower's or a chest's kind), 0 when
// it carries none.
int cellKind(const MapCell& c);

// ---- hero moves and map objects -----------------------------------------------------------------
// Nothing here acts while a battle record exists. Heroes are named by their
// index in sc_heroes where the touches carry one.
//
// Whether hero h may take the step (px, py): one orthogonal cell, inside the
// map, open ground, stamina left, and exactly what its move arrow shows (a
// hero on the target only when that arrow is red). The arrows and heroMove
// both ask this.
bool stepOffered(const ScenarioHero& h, int px, int py);
// Whether that step, offered, opens the siege dialog: a castle not the
// current player's, with no hero on it.
bool stepOpensSiege(const ScenarioHero& h, int px, int py);
// Index in sc_heroes of the current player's hero on the selected cell, -1.
int selectedHero();
// A move arrow (or a built {Ended, px, py}): attack, siege dialog, or a step
// and what the hero meets where it arrives.
bool heroMove(const ScTouch& e);
void doAIBattle(int h);
void doTakeItem(int h);
// The siege dialog over the whole screen, and its two choices; (px, py) the
// step from the selected cell to the castle.
void siegeDialog(int px, int py);
void doAttackCity(int px, int py);
void doControlCity(int px, int py);

// A dialog over the whole map window (spell tower, hero info): the scenario
// screen, its map taken away under the dialog (hidden there, and no touch
// may reach it), the 288 x 288 panel with its title and "Exit". False (and
// nothing drawn) while a battle record exists.
bool openMapDialog(const std::string& title);
// The scenario screen with its map window taken away, for a dialog of its
// own layout; false while a battle record exists.
bool hideMapWindow();
constexpr float kMapDialogX = 336, kMapDialogY = 144, kMapDialogExitY = 258;

// ---- the spell tower ---------------------------------------------------------------------------------
// The spell ids a tower cell offers, ascending.
std::vector<int> towerOffer(const MapCell& tower);
// The dialog for hero h (none: the hero of the last one).
void doSpellTower(std::optional<int> h = std::nullopt);
bool spellTowerTouch(const ScTouch& e);

// ---- hero selection, hero info and equipment ----------------------------------------------------------
// A hero's body: a touch begin sets st from eng::nowMs(); its end selects or
// deselects an own hero, or opens its information after a hold of 500 ms.
// A built tap sets st to the present clock first.
bool scHeroTouch(const ScTouch& e);
// The information dialog of hero h (none: the hero shown last, with no
// pocket box selected).
void heroInfo(std::optional<int> h = std::nullopt);
bool pocketTouch(const ScTouch& e);
bool itemTouch(const ScTouch& e);
void switchDisplay(int h, const std::string& slot);
void switchTouch(const std::string& slot, int h);

// ---- the castle screen (its dialogs and rules: castle.h) -----------------------------------------
// The castle screen of the city, or the scenario screen when the city is not
// the current player's.
void displayCastleSC(int cityid);

// ---- alliances (the dialogs and rules: alliances.h) -----------------------------------------------
// The alliance icon of the scenario screen: the Alliances dialog.
bool alliancesMenu(const ScTouch& e);

// ---- the computer player (its planning: ai.h) ---------------------------------------------------------
// A run for the current player when it is a computer player: it builds,
// buys, hires and re-equips at once and queues its heroes' steps, the
// garrison hand-over and a final redraw (kGroupScenario). Never ends the turn.
void aiTurn();

}  // namespace bv
