// The tutorial's step machine: one table row per step says what is cleared,
// which screen is drawn under the overlay, where the highlight frame sits
// and what the lesson says; startTutorial acts on the current step and
// advances it.
#include <algorithm>
#include <string>

#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/scenario/scenario.h"
#include "game/core/menu_route.h"
#include "game/tutorial/overlay.h"
#include "game/tutorial/tutorial.h"

namespace bv {

namespace {

enum class First { None, Clear, ClearOverlay, Settings };
enum class Screen { FastMock, Battle, NewBattle, AsIs, ScenarioMock, Picture, Menu };

struct Step {
  First first;
  Screen screen;
  Highlight hl;       // scale 0: none
  const char* lesson;  // "" none
  float textY;
  int next;
  float size = 20;
};

// Each frame encloses what its lesson is about on this game's screens: the
// rows of the setup copy, the accept icons, the spell cell, the map picker,
// a selection row's label and pickers, the map's text, the "Credits!"
// button. Each lesson stands clear of what it is about; in the battle it
// keeps to the sky between the heroes, over neither units nor heroes, and
// over the spell list it keeps to the strip above the spells.
const Step& stepRow(int v) {
  static const SetupLayout& L = setupLayout();
  static const float kStatsX = L.columnX[0] + L.statsDx, kStatsY = L.heroY[0] + L.statsDy;
  static const Step kSteps[27] = {
      {First::Clear, Screen::FastMock, frameAround(240, L.typeY, 176, 32),
       "This is the battle type.\n\"Standard\" gives you units of the chosen tier\nand of the two "
       "tiers below it.\n\"One-tier\" gives every unit the same tier.",
       185, 1},
      {First::Clear, Screen::FastMock, frameAround(240, L.controllerY, 408, 32),
       "Here you choose who plays each side:\na human or the computer.", 215, 2},
      {First::Clear, Screen::FastMock, frameAround(240, L.countryY, 408, 34),
       "The arrows pick the orblings\nthat fight on each side.", 215, 3},
      {First::Clear, Screen::FastMock, frameAround(240, L.tierY, 176, 32),
       "This is the highest tier\nof the units in the battle.", 240, 4},
      {First::Clear, Screen::FastMock, frameAround(240, 239, 464, 142),
       "Each side also picks a hero.\nYou see its looks and its stats.", 80, 5},
      {First::Clear, Screen::FastMock, frameAround(kStatsX, kStatsY, 50, 106),
       "Att raises the damage of the spell Charge.\nDef lowers the Charge damage your hero "
       "takes.\nInt raises the most mana your hero can have\nand the damage of every other spell.",
       80, 6, 16},
      {First::Clear, Screen::FastMock, frameAround(L.acceptX, L.iconY, 32, 32),
       "Touching here starts the battle!", 160, 7},
      {First::Clear, Screen::NewBattle, onCell(1, 1, 1.5f, 1.5f),
       "Select one of your units\nby touching it.", 160, 7},
      {First::None, Screen::Battle, onCell(4, 2, 1.5f, 1.5f), kEngageLesson, 60, 8},
      {First::None, Screen::Battle, {cellX(8), cellY(2), 1.25f, 3.6f, false},
       "Attack the enemy now!\nThe green shade marks\nthe side that plays,\nthe red one its enemy.",
       64, 9},
      {First::None, Screen::Battle, {68, 105, 3, 3, false},
       "Heroes cast spells!\nTouch your hero\nto see its spell list.", 60, 10},
      {First::ClearOverlay, Screen::AsIs, {110, 25, 3, 1.2f, false},
       "Your mana. Hold a spell to see what it does.", 64, 11},
      {First::ClearOverlay, Screen::AsIs, {spellCellX(4), spellCellY(1), 2.4f, 1.45f, false},
       "Choose \"Acurated\": its strike is sure to hit.", 64, 12},
      {First::None, Screen::Battle, onCell(7, 2, 1, 1),
       "Now touch your unit\nto cast the spell on it.", 150, 13},
      {First::None, Screen::Battle, onCell(7, 2, 2, 2),
       "Select your unit\nand attack the enemy!", 60, 15},
      {First::None, Screen::Battle, onCell(7, 2, 1, 1, true),
       "The basic tutorial ends here.\nMore advanced things are\nexplained wherever you see\n"
       "the question mark.",
       60, 16},
      {First::Clear, Screen::ScenarioMock, {240, 24, 9.6f, 1.5f, true},
       "A scenario starts here.\nFirst choose the map:\nits name is shown up here.", 210, 17},
      {First::Clear, Screen::ScenarioMock, {kSelLabelX, kSelRowY, 3.4f, 1.1f, true},
       "Touch a player's label to switch it\nbetween a person and the computer.", 210, 18},
      {First::Clear, Screen::ScenarioMock,
       {(kSelCountryX + kSelHeroX) / 2, kSelRowY, (kSelHeroX - kSelCountryX + 120) / 32, 1.4f, true},
       "The arrows choose each player's\norblings and starting hero.", 210, 19},
      {First::Clear, Screen::ScenarioMock, frameAround(kScenarioAcceptX, kScenarioAcceptY, 32, 32),
       "Press here when everything is chosen.", 210, 20},
      {First::Clear, Screen::ScenarioMock, frameAround(240, kSelTextY, kSelTextW - 8, kSelTextH - 8),
       "Four game modes: Standard (kill every hero\nand take every castle; no computer players),\n"
       "Kill Commander (kill the starting hero),\nCapture the Tower, and Hold the Tower\n(own it "
       "on a given day).\nEach map's text below tells its mode.",
       146, 21},
      {First::Clear, Screen::Picture, {240, 160, 1, 1, true}, "", 0, 22},
      {First::Clear, Screen::Picture, {240, 160, 1, 1, true}, "", 0, 23},
      {First::Clear, Screen::Picture, {240, 160, 1, 1, true}, "", 0, 24},
      {First::Clear, Screen::Picture, {240, 160, 1, 1, true}, "", 0, 25},
      {First::Settings, Screen::Menu, {95, 284, 5.1f, 1.25f, true},
       "Thanks for playing the tutorial!\nVisit our supporters in the credits\nand touch the box "
       "under a description\nto open their page.",
       160, 26},
      {First::Settings, Screen::Menu, {0, 0, 0, 0, false}, "", 0, 26},
  };
  return kSteps[std::clamp(v, 0, 26)];
}

// Row 1 of the scenario mock-up's controllers switches to the computer.
void computerOnRow1() {
  auto& ptc = G().tutPtC;
  if (ptc.empty()) ptc.resize(1, 0);
  ptc[0] = 1;
}

void drawScreen(const Step& s, int v) {
  switch (s.screen) {
    case Screen::FastMock:
      fastBattleTUT();
      break;
    case Screen::NewBattle:
      startTutorialBattle();
      displayBattleTUT();
      break;
    case Screen::Battle:
      displayBattleTUT();
      break;
    case Screen::ScenarioMock:
      if (v == 18) computerOnRow1();
      scenarioSel1TUT();
      break;
    case Screen::Picture: {
      eng::Obj pic =
          displayNewImage("img/tutorial/tutorial_" + std::to_string(v - 20) + ".png", 240, 160,
                          kOverlayLayer);
      pic.setHandler(highlightTouch);
      break;
    }
    case Screen::Menu:
      endTutorial();  // the stored flag first: done even if the last hint is never touched
      break;
    case Screen::AsIs:
      break;
  }
}

}  // namespace

bool highlightTouch(const eng::Touch& t) {
  if (t.phase == eng::Phase::Ended) startTutorial();
  return true;
}

void startTutorial() {
  auto& g = G();
  int v = std::clamp(g.tutorialStep, 0, 26);
  // A battle step whose allowed touches have nothing left to act on, or a
  // battle that is no longer there, ends with the closing lesson.
  if (v >= 8 && v <= 14 && !battleStepCanGoOn(v)) g.tutorialStep = v = 15;
  const Step& s = stepRow(v);
  if (s.first == First::Clear) cleanImg();
  if (s.first == First::ClearOverlay) cleanImg(kOverlayLayer);
  if (v == 16) leaveTutorialBattle();
  drawScreen(s, v);
  if (*s.lesson) drawLesson(s.lesson, s.textY, s.size);
  if (s.screen != Screen::Picture && s.hl.sx > 0) drawHighlight(s.hl);  // over the lesson
  g.tutorialStep = s.next;
}

void continueTutorial() {
  auto& g = G();
  if (g.tutorialStep >= 8 && g.tutorialStep <= 15 && !tutorialBattleResumable())
    g.tutorialStep = 7;
  if (g.tutorialStep >= 8 && g.tutorialStep <= 15) enterTutorialBattle();
  startTutorial();
}

}  // namespace bv
