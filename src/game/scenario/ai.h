// The scenario's computer player, shared by its files (ai*.cpp) and its
// tests. What it decides are plain functions of the scenario state in G():
// the economy choices, the path grid and the walks with their timed steps.
// ai.cpp runs them as one turn of a computer player and plays the steps
// through the ordinary handlers with touches built in code.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/pathfind.h"
#include "game/scenario/scenario.h"

namespace bv {

// ---- what a run weighs (ai_economy.cpp) ---------------------------------------------------
// Tier times count over the army's stacks.
int armyPower(const ScenarioHero& h);
// Daily minerals of the mines the player owns (0 exactly when it owns none).
int mineYield(int player);
// The first of dwellings "2".."5" the city lacks ("" when it has them all).
std::string wantedBuilding(const ScCity& c);
// How many units of the tier the player asks for in the city: the units for
// sale, bounded by what its money and minerals pay at its own country's
// price. 0 when its country has no unit of that tier.
int purchaseAmount(const ScenarioPlayer& p, const ScCity& c, int tier);
// The hire of a run: in the player's last city, the first hero type of the
// catalogue of that city's country the player does not lead yet, while its
// heroes are fewer than half its cities.
struct HireChoice {
  int cityid = 0;
  int heroType = 0;  // position in heroes (1-based)
  bool operator==(const HireChoice&) const = default;
};
std::optional<HireChoice> hireChoice(int player);
// Sum of an item's bonus values (0 for an unknown id).
int itemPower(int id);
// Where the best item of a slot lies: its index in the pocket, or -1 when the
// best is worn already or no item of the slot is worth wearing. Pocket items
// come before worn ones, so an equal pocket item wins.
int bestPocketItem(const ScenarioHero& h, const std::string& slot);

// ---- the path grid (ai_grid.cpp) ----------------------------------------------------------
enum class Walk { Mine, Castle, Objective };
// Rows of cell codes of the map with the heroes on it: the economy codes
// (mine and castle walks) or the objective codes. A hero of the player in
// `moved` stands where its queued steps end instead of where it stands now.
// A hero of another player that the player's arrows never attack (an ally's,
// or one in a Tower of Babel's safe zone) gets a code no walk enters.
eng::Grid pathGrid(bool objective, int player, const std::map<int, CellXY>& moved = {});
// Whether a walk of the player may enter a cell of that code. Mine and
// castle walks enter no castle but the player's own, so no step of theirs
// ever opens a siege.
bool passable(Walk w, int code, int player);
// The cells of a shortest path (from first), empty when there is none. An
// objective walk never attacks from inside a safe zone, where the arrows
// offer no attack.
std::vector<CellXY> walkPath(const eng::Grid& grid, Walk w, int player, CellXY from, CellXY to);
// For each target, the steps of walkPath's path there when it is one of the
// nearest the walk reaches from `from` (other than `from` itself), else 0:
// one breadth-first pass, however many targets.
std::vector<int> nearestTargets(const eng::Grid& grid, Walk w, int player, CellXY from,
                                const std::vector<CellXY>& targets);

// ---- the walks (ai_walks.cpp) ---------------------------------------------------------------
// One step of a hero: at `at` ms after the run a touch selects the hero,
// 50 ms later a move goes from `from` to `to` by (px, py).
struct AiStep {
  int hero = 0;  // id
  CellXY from, to;
  int px = 0, py = 0;
  int at = 0;
  bool operator==(const AiStep&) const = default;
};
struct AiAction {
  enum Kind { Step, HandOver, Redraw } kind = Step;
  int at = 0;  // ms after the run
  AiStep step;
  bool operator==(const AiAction&) const = default;
};
// One run of the computer player as far as it is planned.
struct AiRun {
  explicit AiRun(int p = 0) : player(p) {}
  int player = 0;
  int delay = 0;  // the turn delay: grows by 100 with every queued action
  std::map<int, CellXY> lastStep;  // hero id: where its queued steps end
  std::map<int, int> staminaLeft;  // hero id: the stamina they leave
  std::vector<AiAction> queue;     // in the order the timers fire

  CellXY startOf(const ScenarioHero& h) const;
  int staminaOf(const ScenarioHero& h) const;
};
// The first cells of the path after its start, as many as the hero's stamina
// allows, each a step; the hero's next walk starts where they end.
void queueWalk(AiRun& run, const ScenarioHero& h, const std::vector<CellXY>& path);
void queueHandOver(AiRun& run);
void queueRedraw(AiRun& run);
// Without a mine of its own, every hero walks to the nearest mine it can
// reach (shortest first, then lower column, then lower row): one
// breadth-first pass finds the nearest, one search the path to the chosen.
void planMineWalks(AiRun& run);
// Heroes of army power 35 or less walk to the nearest castle of theirs.
void planCastleWalks(AiRun& run);
// By the game mode: heroes of power 35 or more walk to the nearest enemy
// commander its arrows may attack (mode 2) or the capture base (modes 3
// and 4).
void planObjectiveWalks(AiRun& run);

// ---- playing it (ai.cpp) ------------------------------------------------------------------------
// Whether a step still fits when it comes due: no battle, the run's player
// moves, its hero is there, on the cell the step leaves, the move arrow of
// the step is offered, and it opens no siege (the computer answers no
// dialog).
bool stepFits(const AiStep& s, int player);
// The hand-over: in every castle the player holds, each garrison stack goes
// to a hero of the player standing there, onto a like stack or else into
// the first free slot, through the slide panel's touches.
void armyMoving(int player);

}  // namespace bv
