// The tactical battle: setup, screen, touches, combat, movement, spells,
// turn end, outcome and the computer player.
#pragma once
#include <string>
#include <vector>

#include "engine/scene.h"
#include "state.h"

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

// ---- state and setup -----------------------------------------------------------
Battle freshBattle();
std::vector<CountryId> eligibleCountries(int type, int tier);  // type 0 one-tier, 1 standard
void prepareBattle(int h1, int h2);
void placeArmy(Battle& b, const Army& army, int side);
// The side's hero: id in battle.hero[side-1] looked up by mode (last match).
struct BattleHeroRef {
  int* mana = nullptr;
  int level = 5;
  const HeroType* type = nullptr;
  const std::vector<int>* spells = nullptr;
  std::vector<int> items;
  bool valid() const { return mana != nullptr; }
};
BattleHeroRef battleHero(int side);
int manaCap(int intel, int level);  // ceil(int x level x 5)
int manaGain(int intel, int level); // ceil(int x level / 6)

// ---- the setup screen ------------------------------------------------------------
void rollFastBattle();
void fastBattle();
void startBattle();

// ---- the battle screen -------------------------------------------------------------
void displayBattle();
bool spellExit(const eng::Touch& t);
// The battle is live and accepts input: a record that is not the short form.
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

// ---- spells (own stack, enemy stack, ground) and the spell list ------------------------
void castOwnSpell(int col, int row, float tx, float ty);
void castEnemySpell(int col, int row, float tx, float ty);
void castGroundSpell(int col, int row, float tx, float ty);
bool heroTouch(const eng::Touch& t);
void heroTouchAlt();
bool spellTouch(const eng::Touch& t, int spellId);
bool castable(int side, int spellId);
std::string spellInfoLine(int turns, int cost);

// ---- outcome and computer player -------------------------------------------------------
void battleOutcome();
void aiMove();
void ballTouchAI(int col, int row, eng::Obj area);
void shadeTouchAI(int col, int row);

// Tutorial hooks of the battle (no-ops until the tutorial exists).
bool tutorialActive();

}  // namespace bv
