// Inside the tutorial: the overlay every step draws (a highlight frame and a
// lesson on a panel) and the pieces the step machine shares with the
// tutorial's battle view.
#pragma once
#include <string>

#include "engine/scene.h"

namespace bv {

constexpr int kOverlayLayer = 64;
// The scenario copy's inert accept icon, which a lesson points at.
constexpr float kScenarioAcceptX = 440, kScenarioAcceptY = 300;

// The frame picture scaled over what a step is about; a touchable one
// advances the tutorial at the end of a touch, any other lets touches
// through.
struct Highlight {
  float x = 0, y = 0, sx = 0, sy = 0;
  bool touch = false;
};
eng::Obj drawHighlight(const Highlight& h);
// A highlight framing a box of w x h centred at (x, y), a little larger.
Highlight frameAround(float x, float y, float w, float h, bool touch = true);
// A highlight over a battle cell sits on the stack's count label, 8 right
// of and 8 below the cell's centre.
Highlight onCell(int col, int row, float sx, float sy, bool touch = false);
// A centred lesson at height y on a panel 15 wider and higher than the
// text, the text over the panel. Neither takes touches.
void drawLesson(const std::string& text, float y, float size = 20);
// The step-8 lesson, shown again when the unit is selected at step 8.
extern const char* const kEngageLesson;
// The spell the lessons are about: "Acurated", the sure hit.
constexpr int kSureHit = 4;
// The battle's hints at fixed steps, on the overlay layer.
void tutorialMoveHint();      // a stack touched at step 7
void tutorialEngageHint();    // a stack touched at step 8
void tutorialComputerNote();  // the computer's turn
// Touch listener of a touchable highlight.
bool highlightTouch(const eng::Touch& t);

// The scripted battle: a fresh battle set up and started, its rolls from the
// tutorial's seed.
void startTutorialBattle();
// Whether the touches that a battle step allows have something to act on.
bool battleStepCanGoOn(int step);
// The tutorial's battle is live, the person is to move and nothing the back
// key cut off is pending.
bool tutorialBattleResumable();
// The tutorial's battle in (its rolls and the battle's hooks, at its start
// and when it is resumed) and out; the game's own generator goes on where it
// was left.
void enterTutorialBattle();
void leaveTutorialBattle();
// The battle's hook points taken by the tutorial's rules, and let go.
void takeBattleHooks();
void releaseBattleHooks();

}  // namespace bv
