// The tutorial at the battle's hook points: which step a stack touch, a
// move, a spell, a passed turn or the end of its battle leads to, and the
// hints they show. Each hook acts only while tutorialActive() holds.
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/tutorial/overlay.h"
#include "game/tutorial/tutorial.h"

namespace bv {

namespace {

int step() { return G().tutorialStep; }

bool personToMoveNow() {
  const Battle& b = *G().battle;
  return b.controller[b.side - 1] == 0;
}

void stackTouched() {
  if (!tutorialActive()) return;
  if (step() == 7) {
    G().tutorialStep = 8;
    tutorialMoveHint();
  } else if (step() == 8 && personToMoveNow()) {
    G().tutorialStep = 9;
    tutorialEngageHint();
  }
}

// After the move at step 9 the lesson asks for the attack.
bool moveMade() {
  if (!tutorialActive() || step() != 9) return false;
  startTutorial();
  return true;
}

void personToMove() {
  if (tutorialActive() && (step() == 8 || step() == 9)) startTutorial();
}

void computerToMove() {
  if (!tutorialActive()) return;
  const int v = step();
  if (v != 8 && v != 9 && v != 14 && v != 15) return;
  if (v == 9) G().tutorialStep = 10;
  tutorialComputerNote();
}

void statusCast(int spellId) {
  if (spellId == kSureHit && tutorialActive() && step() == 13) G().tutorialStep = 14;
}

// The person's turn comes back after the computer's: the step's lesson.
bool turnPassed() {
  if (!tutorialActive() || !personToMoveNow()) return false;
  const int v = step();
  if (v != 10 && v != 14 && v != 15) return false;
  startTutorial();
  return true;
}

// The tutorial's battle ends on its closing lesson, not on a result.
bool battleOver() {
  if (!tutorialActive()) return false;
  G().tutorialStep = 15;
  startTutorial();
  return true;
}

}  // namespace

void takeBattleHooks() {
  BattleHooks& h = battleHooks();
  h.stackTouched = stackTouched;
  h.moveMade = moveMade;
  h.personToMove = personToMove;
  h.computerToMove = computerToMove;
  h.statusCast = statusCast;
  h.turnPassed = turnPassed;
  h.battleOver = battleOver;
}

void releaseBattleHooks() { battleHooks() = BattleHooks{}; }

}  // namespace bv
