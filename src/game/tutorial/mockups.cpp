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
  static const SetupLayout l = [] {
    SetupLayout s;
    s.typeY = 55;
    s.typeLabelX = 100;  // clear of the type lesson's frame
    s.tierY = 160;
    s.tierLabelX = 112;
    s.tierStep = 36;
    s.countryLabelY = 125;
    s.columnX = {120, 360};
    s.controllerY = 88;
    s.countryY = 125;
    s.heroY = {240, 240};
    s.heroDx = -22;
    s.statsDx = 75;
    s.statsDy = 4;
    // Both hero rows share a line: a narrower stat plate and closer side
    // arrows keep the pickers and the "Country" label apart.
    s.statsW = 40;
    s.sideSpacing = 1.9f;
    s.heroSpacing = 2.9f;
    return s;
  }();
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
