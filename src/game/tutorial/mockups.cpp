// Inert copies of the two setup screens that the tutorial's lessons explain:
// they show the current choices as the real screens would, but nothing on
// them takes a touch.
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/data/catalogue.h"
#include "game/scenario/scenario.h"
#include "game/tutorial/tutorial.h"

namespace bv {

namespace {

// The fast-battle setup's rows in an older arrangement: type, controllers,
// countries and tier one under the other, the heroes with their stat panels
// on one line below.
const SetupLayout& mockLayout() {
  // Both hero rows share a line: a narrower stat plate and closer arrows
  // keep the pickers and the "Country" label apart.
  static const SetupLayout l{.typeY = 55, .typeLabelX = 100,  // clear of the type lesson's frame
                             .tierY = 160, .tierLabelX = 112, .tierStep = 36,
                             .countryLabelY = 125, .columnX = {120, 360},
                             .controllerY = 88, .countryY = 125, .heroY = {240, 240},
                             .heroDx = -22, .statsDx = 75, .statsDy = 4, .statsW = 40,
                             .sideSpacing = 1.9f, .heroSpacing = 2.9f};
  return l;
}

}  // namespace

void fastBattleTUT() {
  displayNewImage("img/background/menu_2.png", 240, 160);
  gui(480, 360, 240, 180, "", 1).setAlpha(0.6f);
  newButton(112, 20, "Exit", 20, "", {}, 128);
  newButton(368, 20, "Accept", 20, "", {}, 128);
  drawSetupRows(mockLayout(), {});
}

void scenarioSel1TUT() {
  reloadMaps();
  SelectionLook look;
  look.live = false;
  look.background = "img/background/menu_5.png";
  look.exitX = 40;
  look.exitY = 300;
  look.acceptX = 440;
  look.acceptY = 300;
  look.controllers = &G().tutPtC;
  drawScenarioSelection(look);
}

}  // namespace bv
