// Inert copies of the two setup screens that the tutorial's lessons explain:
// they show the current choices as the real screens would, but nothing on
// them takes a touch.
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/scenario/scenario.h"
#include "game/tutorial/overlay.h"
#include "game/tutorial/tutorial.h"

namespace bv {

// The fast-battle setup as the player meets it, on its own background.
void fastBattleTUT() { drawSetupScreen("img/background/menu_2.png", false); }

void scenarioSel1TUT() {
  reloadMaps();
  SelectionLook look;
  look.live = false;
  look.background = "img/background/menu_5.png";
  look.exitX = 40;
  look.exitY = 300;
  look.acceptX = kScenarioAcceptX;
  look.acceptY = kScenarioAcceptY;
  look.controllers = &G().tutPtC;
  drawScenarioSelection(look);
}

}  // namespace bv
