// The guided tutorial: a step machine over tutorialStep that walks a new
// player through inert copies of the setup screens, one scripted battle on
// its own view, the scenario selection and four pictures, and ends on the
// main menu. While its battle runs, the tutorial holds the battle's hook
// points (battle/battle.h) and the battle hands control back through them.
#pragma once
#include <cstdint>

#include "engine/scene.h"

namespace bv {

// ---- the step machine ------------------------------------------------------------
// Acts on the current step: draws its screen and overlay and advances it.
void startTutorial();
// The welcome question's "Yes": the tutorial at the step it had reached. A
// scripted battle that the back key cut off (in the computer's turn or in
// the middle of an action), or that is gone or over, starts again.
void continueTutorial();

// Seed of the scripted battle's rolls: every lesson of the battle finds what
// it is about.
constexpr uint64_t kTutorialSeed = 20;

// ---- the scripted battle ----------------------------------------------------------
// The tutorial's hooks in the battle act only while this is true: the battle
// started by the tutorial is live and the step is 7 to 15.
bool tutorialActive();
// The main menu is shown: the game's own random rolls come back and the
// battle's hooks are let go.
void tutorialLeft();

// The tutorial's view of its battle and its spell list.
void displayBattleTUT();
bool heroTouchTUT(const eng::Touch& t);
bool spellTouchTUT(const eng::Touch& t, int spellId);

// ---- the mock-ups -------------------------------------------------------------------
// The fast-battle setup screen, inert, over whatever is drawn.
void fastBattleTUT();
// The scenario selection screen, inert (clears first).
void scenarioSel1TUT();

}  // namespace bv
