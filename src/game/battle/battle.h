// The tactical battle: setup, screen, touches, combat, movement, spells,
// turn end, outcome and the computer player.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "engine/scheduler.h"
#include "game/core/state.h"

namespace bv {

// A battle touch: a person's (from a display object) or one built in code.
struct BattleTouch {
  eng::Phase phase = eng::Phase::Ended;
  float x = 0, y = 0;
  std::string touchType;  // "" person, "AI" computer
  int posx = 0, posy = 0; // the target's column and row
  eng::Obj target;        // touch area or shade (may be invalid for built touches)
};

// Cell centre of row r, column c.
inline float cellX(int col) { return 36.0f * col + 24.0f; }
inline float cellY(int row) { return 38.0f * row + 170.0f; }

// The army types of a fast battle by slot 5's value, as their setup screens
// name them.
inline constexpr const char* kArmyTypeNames[2] = {"One-tier", "Standard"};

// ---- state and setup -----------------------------------------------------------
Battle freshBattle();
std::vector<CountryId> eligibleCountries(int type, int tier);  // type 0 one-tier, 1 standard
void prepareBattle(int h1, int h2);
// The online battle's builder: the countries of side 1 and 2 and the sizes
// given (the fourth and fifth sizes are not used), type, tier and
// controllers from the setup's slots.
void prepareBattle3(int h1, int h2, const CountryId& c1, const CountryId& c2,
                    const std::array<int, 5>& sizes);
// Appends the two heroes of a fast battle (level 5, every spell, mana 500 and
// 550) for the hero types hid1 and hid2; returns their ids.
std::pair<int, int> addFastBattleHeroes(int hid1, int hid2);
// The battleground of a uniformly random row of the grounds.
std::string randomGround();
void placeArmy(Battle& b, const Army& army, int side);
// The side's hero: id in battle.hero[side-1] looked up by mode (a fast
// battle's last match, a scenario hero by its identity).
struct BattleHeroRef {
  int* mana = nullptr;
  int level = 5;
  const HeroType* type = nullptr;
  const std::vector<int>* spells = nullptr;
  std::vector<int> items;
  bool valid() const { return mana != nullptr; }
};
// Mode 1 finds the row in heroes_, mode 2 in sc_heroes.
BattleHeroRef battleHero(int side);
int manaCap(int intel, int level);  // ceil(int x level x 5)
int manaGain(int intel, int level); // ceil(int x level / 6)

// ---- scenario battles --------------------------------------------------------------
// The three stacks of a neutral army (slots 1..3 of side 2): "One tier" (btype 2)
// splits the amount in thirds at one tier; any other btype gives tiers t, t-1,
// t-2 (never below 1) with the smallest stack at the strongest tier.
std::array<ArmySlot, 3> neutralSplit(const WildArmy& w);
// Builds a scenario battle (mode 2) into G().battle without drawing it. Side 1
// is hero hid1, else the garrison of city1; side 2 the neutral army wild, else
// hero hid2, else the garrison of city2 (0 = none). A side of a computer
// player, and a neutral army, is played by the computer. Heroes start with
// full mana, worn items' intelligence included. ground "" is "desert".
void buildBattle2(int hid1, int hid2, const std::string& ground, int city1, int city2,
                  const std::optional<WildArmy>& wild = std::nullopt);
// buildBattle2, then the battle screen, then the computer side's first move.
void prepareBattle2(int hid1, int hid2, const std::string& ground, int city1, int city2,
                    const std::optional<WildArmy>& wild = std::nullopt);
// A scenario hero's experience grows by value; it rises a level while its xp
// is above the next threshold (level 11 is the last).
void gainExperience(ScenarioHero& h, int value);

// ---- the setup screen ------------------------------------------------------------
void rollFastBattle();
void fastBattle();
void startBattle();
// Where the setup screen's rows stand: the type and tier rows (the tier
// numbers tierStep apart), the "Country" label, and per side the column
// centre (controller, country and hero rows) and the height of the hero row,
// with the hero picture and the stat panel placed from the column centre and
// the hero row. The exit and accept icons stand in the top corners.
struct SetupLayout {
  float typeY = 0, typeLabelX = 0;
  float tierY = 0, tierLabelX = 0, tierStep = 0;
  float countryLabelY = 0;
  std::array<float, 2> columnX{};
  float controllerY = 0, countryY = 0;
  std::array<float, 2> heroY{};
  float heroDx = 0, statsDx = 0, statsDy = 0;
  float exitX = 0, acceptX = 0, iconY = 0;
};
const SetupLayout& setupLayout();
float setupColumnX(int side);
float setupHeroY(int side);
// The whole setup screen from the selectors, with its clamps, over what is
// drawn already, on the given background. Live, its icons and arrows act;
// otherwise it is an inert copy, drawn under a lesson.
void drawSetupScreen(const std::string& background, bool live);

// ---- the battle screen -------------------------------------------------------------
void displayBattle();
// What of the battle screen takes touches. The battle screen itself takes
// every stack, shade and hero mount and shows its controls; a view of a
// scripted battle can narrow that down.
struct HeroTouch {
  eng::TouchHandler handler;  // on the mount; none: the hero takes no touches
  bool body = false;          // the body takes the same touches
};
struct BattleView {
  std::function<bool(int row, int col)> stackTakes;  // none: every stack
  std::function<bool(int row, int col)> shadeTakes;  // none: every shade
  std::array<HeroTouch, 2> hero;
  bool rightBodyOwnFolder = false;  // side 2's hero body from its own folder
  bool controls = true;             // skip, autoplay and spell cancel
};
// Draws the whole battle (clearing every layer first) as the view says.
void drawBattleView(const BattleView& v);
bool spellExit(const eng::Touch& t);
// The battle is live and accepts input: a record that is neither the short
// form nor a scenario battle whose report shows.
bool battleLive();

// ---- touches, reach and combat -------------------------------------------------------
void ballTouch(const BattleTouch& e);
void shadeTouch(const BattleTouch& e);
int reachOf(const BattleStack& s);
bool inReach(const BattleStack& s, int col, int row, int tcol, int trow);
// Touch guard of a side's controller: person touches while controller 0,
// built "AI" touches otherwise.
bool controllerAccepts(const std::string& touchType);
// Guard redirect (spell 17): the cell {col,row} the action really lands on.
void guardRedirect(int& col, int& row, bool spellOrRanged);
void strike(int acol, int arow, int tcol, int trow, float tx, float ty);
// Shows a fading action text; its fade ends the turn (when still current).
eng::Obj actionText(const std::string& s, float x, float y, eng::Color c, bool fadeIn,
                    bool endsTurn);
void moveBall(int tx, int ty);
void endMove();
void endTurn();
// Serial of the current turn; completions started in an earlier turn are
// ignored.
int turnSerial();
// Runs fn after ms in the animation group, only if still in the same turn.
void afterInTurn(int ms, void (*fn)());
// A tween of the battle's animation group (the back key cancels it).
eng::Tween animTween(int64_t time, int64_t delay = 0);
// Fades a stack's picture (the "b" of its touch area) over 100 ms.
void fadeStackPicture(const eng::Obj& area, float alpha);

// ---- spells (own stack, enemy stack, ground) and the spell list ------------------------
void castOwnSpell(int col, int row, float tx, float ty);
void castEnemySpell(int col, int row, float tx, float ty);
void castGroundSpell(int col, int row, float tx, float ty);
// Rules of single spells, for the casts and their tests.
// Whole soldiers a transfer moves from src to dst (0: the cast does nothing).
int transferAmount(const BattleStack& src, const BattleStack& dst);
// Damage base of a charge (at least 1).
int chargeBase(int att, int attLevel, int def, int defLevel);
// m different cells {column, row} for a meteor shower (m at most 33).
std::vector<std::pair<int, int>> meteorCells(int m);
bool heroTouch(const eng::Touch& t);
// The guard of a touch on a hero: its end, no action running, the side's
// controller, the half of the screen of the side to move, a hero there.
bool heroTouchAccepted(const eng::Touch& t);
void heroTouchAlt();
// The spell list of the side to move, drawn over the field: its "Exit"
// action, its page selector's redraw (none: the first page with inert
// arrows) and the touch of its cells (none: inert).
using SpellCellTouch = std::function<bool(const eng::Touch&, int spellId)>;
struct SpellListView {
  std::function<void()> exit;
  std::function<void()> pageTurn;
  SpellCellTouch cell;
};
void drawSpellList(const SpellListView& v);
// Centre of list cell (row j, column i), both counted from 1.
float spellCellX(int i);
float spellCellY(int j);
// The spell's description and its turns and cost on the list's info strip.
void describeSpell(int spellId);
bool spellTouch(const eng::Touch& t, int spellId);
bool castable(int side, int spellId);
std::string spellInfoLine(int turns, int cost);

// ---- hook points -------------------------------------------------------------------
// What the battle announces as it goes, for a guide that leads a player
// through one battle. Every entry is empty by default. A hook that returns
// true has drawn the screen itself, and the battle does not go on its own
// way at that point.
struct BattleHooks {
  std::function<void()> stackTouched;  // a stack touch passed the guards, before it acts
  // A move ended next to an enemy or with an archer, so the stack may still
  // strike: true, no redraw.
  std::function<bool()> moveMade;
  std::function<void()> personToMove;    // the side to move is a person's
  std::function<void()> computerToMove;  // the computer is about to plan its action
  std::function<void(int spellId)> statusCast;  // a status spell took effect on an own stack
  // The turn passed and both sides are on the field: true, no redraw and no
  // computer move.
  std::function<bool()> turnPassed;
  std::function<bool()> battleOver;  // a side is gone: true, no result screen
};
BattleHooks& battleHooks();

// ---- outcome and computer player -------------------------------------------------------
void battleOutcome();
// The end of a scenario battle: the report of both armies over the field, the
// outcome written into the scenario state and the record marked over; its
// exit returns to the map once.
void scenarioBattleOutcome();
void aiMove();
void ballTouchAI(int col, int row, eng::Obj area);
void shadeTouchAI(int col, int row);

// ---- the computer player's planner (pure: reads the battle, changes nothing) -----------
// One stack as the planner sees it.
struct AiEntry {
  CountryId country;
  int tier = 1, count = 0, col = 0, row = 0;
  eng::Obj area;
  bool ranged = false, fast = false;
  int reach = 1;
};
// The plan: indices into own/enemy (-1 none) and the move cell ({0, 0} none).
struct AiPlan {
  std::vector<AiEntry> own, enemy;
  int pick = -1, target = -1;
  int moveCol = 0, moveRow = 0;
  bool empty() const { return pick < 0 && target < 0 && (moveCol == 0 || moveRow == 0); }
};
// Builds both lists for the side to move and plans one action.
AiPlan planAiMove(const Battle& b);
// Index of the pick among own entries (-1 when the list is empty).
int aiPickIndex(const std::vector<AiEntry>& own);
// Delay of the computer's fallback end of turn (ms after the plan): late
// enough that the next turn's select (150 ms on) never shares a wall-clock
// second with this turn's last accepted touch (at 1200 ms at the latest).
constexpr int kAiFallbackMs = 2500;

}  // namespace bv
