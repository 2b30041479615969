// The game's shared tables, under their own names, in one state record.
// resetGameState() gives the values the modules set when they load.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/scheduler.h"
#include "game/core/records.h"

namespace bv {

// ---- battle records -------------------------------------------------------------
// Positional {spell id, turns left}; a guard adds the protector's column, row.
struct StackEffect {
  int spell = 0;
  int turns = 0;
  int col = 0, row = 0;  // guard only (spell 17)
  bool operator==(const StackEffect&) const = default;
};

struct BattleStack {
  CountryId country;
  int tier = 1;
  int facing = 1;  // 1 right (side 1), -1 left (side 2)
  int side = 1;
  int count = 0;
  int startCount = 0;
  std::vector<StackEffect> effects;
  int slot = 1;  // army slot 1..5
  eng::Obj area; // touch area of the last draw
  bool has(int status) const {
    for (auto& e : effects)
      if (e.spell == status) return true;
    return false;
  }
};

// The battle record. Cells are 1-based through cell(row, col).
struct Battle {
  std::array<std::array<std::optional<BattleStack>, 11>, 3> cells;
  int side = 1;                          // element 4: side to move
  std::array<int, 2> hero{0, 0};         // element 5
  std::array<std::map<int, int>, 2> cooldowns;  // element 6
  int mode = 0;                          // element 7
  std::string ground;                    // element 8 ("" = 0)
  std::array<int, 2> city{0, 0};         // element 9
  std::array<int, 2> reserved{0, 0};     // element 10
  std::array<int, 2> controller{0, 0};   // element 11
  bool shortForm = false;                // the result screen's short record

  std::optional<BattleStack>& cell(int row, int col) { return cells[row - 1][col - 1]; }
  const std::optional<BattleStack>& cell(int row, int col) const { return cells[row - 1][col - 1]; }
  static bool onField(int row, int col) { return row >= 1 && row <= 3 && col >= 1 && col <= 11; }
};

struct FastBattleHero {
  int id = 0;
  int hid = 0;
  std::vector<int> spells;
  std::vector<int> items;
  int mana = 0;
  int level = 1;
  Army army;
};

// {column, row, touch area, flag}; while spell 16 or 17 waits for its second
// touch, col/row hold the first pick as {row, column}.
struct Selection {
  int a = 0, b = 0;  // normally column, row
  eng::Obj area;
  int flag = 0;
};

// The hero editor's working record.
struct HeroDraft {
  int pos = 0;
  CountryId country;
  std::vector<int> attr;
  std::array<int, 3> stats{5, 5, 5};
  int horse = 1;
  std::string name = "Name";
};

struct GameState {
  // settings and news
  SettingsRecord config;
  NewsRecord shortRec{"", "", 0, 0, 1};  // "short"

  // kit registries
  std::vector<int> arrows;  // 1-based: arrows[slot]; size slots + 1
  std::array<std::vector<eng::Obj>, 65> img_array;     // layers 1..64
  std::array<std::vector<eng::TimerId>, 9> timer_array;  // groups 1..8
  std::array<std::string, 129> textFields;             // ids 1..128
  bool testMode = false;

  // catalogue
  std::vector<HeroType> heroes;
  std::vector<MapListEntry> maps;

  // battle
  std::optional<Battle> battle;
  std::vector<FastBattleHero> heroes_;
  int wait = 0;
  int inSpells = 0;
  Selection selectedBall;
  int spellid = 0;
  int afterMove = 0;
  long long llll = 0;
  std::array<std::array<eng::Obj, 11>, 3> sh;
  std::optional<WildArmy> aiBg;
  int battleSerial = 0;  // bumped at every turn end and battle start
  int aiReplannedTurn = -1;  // the computer turn that already had its second plan

  // screens
  int menu = 0;
  int inside = 0, count = 0, maxcount = 0;
  int incredits = 0;
  int tutorialStep = 0;
  std::array<int, 6> choose{0, 0, 1, 1, 0, 0};
  HeroDraft hcc;

  // ---- scenario (scenario/) ----------------------------------------------------------

  // ---- editors (editors/) ------------------------------------------------------------

  // ---- tutorial (tutorial/) ----------------------------------------------------------

  // ---- credits and developer screens (credits/) --------------------------------------

  // ---- online battle (online/) ---------------------------------------------------------
};

GameState& G();
void resetGameState();

// Cancellation groups of the game. The back key cancels all of them.
enum : int {
  kGroupAI = 1,        // battle computer player's touches (doTimer group 1)
  kGroupAnim = 20,     // battle animations and their completions
  kGroupSplash = 21,
  kGroupCredits = 22,
  kGroupScenario = 23,
  kGroupUi = 24,       // button fades, short redraw delays
};

}  // namespace bv
