// The tutorial's view of its battle: the battle screen on which only what
// the step is about takes touches, and the hero's spell list, in which the
// player may only look at the spells and then choose "Acurated".
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/tutorial/overlay.h"
#include "game/tutorial/tutorial.h"

namespace bv {

namespace {

constexpr int kInfoLayer = 2;  // the spell list's description strip

bool stackTakes(int step, int row, int col) {
  switch (step) {
    case 7:
    case 8:
      return (row == 1 && col == 1) || (row == 2 && col == 4);
    case 9:
      return col == 8;
    case 13:
      return row == 2 && col == 7;
    case 14:
      return col == 7 || col == 8;
    default:
      return false;
  }
}

}  // namespace

void displayBattleTUT() {
  const int step = G().tutorialStep;
  BattleView v;
  v.controls = false;
  v.rightBodyOwnFolder = true;
  v.stackTakes = [step](int row, int col) { return stackTakes(step, row, col); };
  v.shadeTakes = [step](int row, int col) {
    return (step == 7 || step == 8) && row == 2 && (col == 4 || col == 7);
  };
  // The whole hero takes the touch: the highlight's middle is on the body.
  if (step == 10) v.hero[0] = HeroTouch{heroTouchTUT, true};
  drawBattleView(v);
  if (battleLive() && G().spellid != 0) displayNewImage("img/exit.png", 20, 20);  // no touch
}

bool heroTouchTUT(const eng::Touch& t) {
  auto& g = G();
  if (!heroTouchAccepted(t)) return true;
  displayBattleTUT();
  SpellListView list;
  list.cell = spellTouchTUT;  // no exit, no page turns
  drawSpellList(list);
  if (g.tutorialStep == 10) g.tutorialStep = 11;
  startTutorial();
  return true;
}

bool spellTouchTUT(const eng::Touch& t, int spellId) {
  auto& g = G();
  if (g.inSpells != 1) return true;
  g.selectedBall.a = g.selectedBall.b = 0;
  switch (t.phase) {
    case eng::Phase::Ended:
      // At step 11 the list is looked at for two whole seconds first.
      if (g.tutorialStep == 11 && (t.time - g.timeSinceStep10) / 1000 > 1) {
        g.tutorialStep = 12;
        startTutorial();
      } else if (g.tutorialStep == 12 && spellId == kSureHit) {
        g.spellid = kSureHit;
        g.inSpells = 0;
        g.wait = 1;
        cleanImg();
        g.tutorialStep = 13;
        startTutorial();
      }
      return true;
    case eng::Phase::Began:
    case eng::Phase::Moved:
      if (g.timeSinceStep10 == 0) g.timeSinceStep10 = t.time;
      cleanImg(kInfoLayer);
      if (spellId != 0) describeSpell(spellId);
      startTutorial();  // the step's overlay stays over the description
      return true;
    case eng::Phase::Cancelled:
      cleanImg(kInfoLayer);
      startTutorial();
      return true;
  }
  return true;
}

}  // namespace bv
