// Start-up, the back key and the main menu: the hub every screen returns to
// and the point where the battle and screen state is reset.
#include "game/shell/menu.h"

#include <algorithm>
#include <functional>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/core/menu_route.h"
#include "game/battle/battle.h"
#include "game/credits/credits.h"
#include "game/editors/editors.h"
#include "game/core/catalogue.h"
#include "game/online/online.h"
#include "game/tutorial/tutorial.h"
#include "game/core/state.h"
#include "game/core/storage.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

SettingsRecord defaultSettings() {
  return {{"Music", 1}, {"Sounds", 1}, {"Vibrations", 1}, {"Tutorial", 0}};
}

// Routes of the menu buttons, one each so a new screen is wired in one place.
void goCampaign() { menuDs(); }
void goScenario() { scenarioSel1(); }
void goFastBattle() { rollFastBattle(); }
void goMapEditor() { mapGen(9, 9); }
void goHeroEditor() { heroCreator0(); }
void goCredits() { credits(); }

void backdrop() {
  displayNewImage("img/background/menu_4.png", 240, 160);
  gui(480, 320, 240, 160, "", 1).setAlpha(0.4f);
}

void welcomeQuestion() {
  reloadHeroes();
  backdrop();
  gui(400, 200, 240, 160, "", 1);
  displayNewText(
      "Welcome to \nBrimvale!\n\nDo you want into tutorial?\n(You can go back to it by "
      "touching\ndark question mark in menu)",
      240, 160, "", 22, 1, eng::Align::Center);
  newButton(120, 285, "Noes", 22, "", endTutorial, 160, 40);
  newButton(360, 285, "Yes", 22, "", continueTutorial, 160, 40);
}

void newsPanel() {
  const NewsRecord& n = G().shortRec;
  if (n.text.empty() || n.x == 0 || n.y == 0) return;
  // A place far off the screen stays far off it, within what a float holds.
  auto place = [](double v) { return static_cast<float>(std::clamp(v, -1e6, 1e6)); };
  float x = place(n.x), y = place(n.y);
  // However long the announcement, the panel (1.15 x 1.25 of the text) stays
  // within the screen, and nothing is drawn that it could not show.
  eng::Obj text = displayFittedText(n.text, x, y, 20, 480 / 1.15f, 280 / 1.25f, 64);
  eng::Obj panel = gui(text.contentWidth() * 1.15f, text.contentHeight() * 1.25f, x, y, "", 1, 64);
  panel.setAlpha(static_cast<float>(std::clamp(n.alpha, 0.0, 1.0)));
  std::string link = n.link;
  panel.setHandler([link](const eng::Touch& t) {
    bool web = link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0;
    if (t.phase == eng::Phase::Ended && web) eng::openLink(link);
    return true;
  });
  text.toFront();
  eng::Obj label = displayNewText("Announcing:", x, 20, "", 20, 64, eng::Align::Center);
  label.setFill(1, 1, 0);
  gui(label.contentWidth() * 1.25f, label.contentHeight() * 1.25f, x, 20, "", 1, 64);
  label.toFront();
}

void settingsToggles() {
  struct Toggle {
    float x;
    const char* key;
    const char* image;
  };
  static const Toggle toggles[] = {{36, "Music", "music"},
                                   {72, "Sounds", "sound"},
                                   {108, "Vibrations", "vibrations"}};
  for (const Toggle& tg : toggles) {
    auto it = G().config.find(tg.key);
    bool on = it != G().config.end() && it->second == 1;
    std::string path = std::string("img/options/") + tg.image + (on ? "_on.png" : "_off.png");
    std::string key = tg.key;
    displayNewImage(path, tg.x, 40, 18).setHandler([key](const eng::Touch& t) {
      if (t.phase != eng::Phase::Ended) return true;
      // 1 only from 0: an absent key becomes 0 first.
      auto found = G().config.find(key);
      G().config[key] = (found != G().config.end() && found->second == 0) ? 1 : 0;
      saveConfig();
      menuDs();
      return true;
    });
  }
  displayNewImage("img/q_mark.png", 144, 40, 18).setHandler(resetTutorial);
}

void menuButtons() {
  Button camp = newButton(95, 84, "Campaign", 18, "", goCampaign, 150);
  camp.panel.setFill(0.6f, 0.6f, 0.6f).setAlpha(0.9f);
  camp.label.setAlpha(0.3f);
  displayNewText("[SOON]", 95, 84, "", 19).setFill(0, 0, 0);
  displayNewText("[SOON]", 95, 84, "", 18);
  struct Route {
    float y;
    const char* label;
    void (*go)();
  };
  static const Route routes[] = {{124, "Play Scenario", goScenario},
                                 {164, "Fast Battle", goFastBattle},
                                 {204, "Map Editor", goMapEditor},
                                 {244, "Hero Editor", goHeroEditor},
                                 {284, "Credits!", goCredits}};
  for (const Route& r : routes) newButton(95, r.y, r.label, 18, "", r.go, 150);
}

void versionLines() {
  eng::Obj v = displayNewText("Version: " + eng::settings().version, 0, 314, "", 9);
  v.setX(eng::kLogicalW - 10 - v.contentWidth() / 2);
  displayNewText("[Current features are subject to change]", 95, 314, "", 9, 1,
                 eng::Align::Center);
}

// The back key counts at its press and at its release, and each draws the
// menu: true while the release draws it.
bool backReleased = false;

// Backups of the player's files made since the last menu, said once in one
// line, so that heroes or maps that vanished can be found again. The back
// key's release draws the menu as its press did, line and all.
void keptFilesLine() {
  static std::vector<std::string> told;  // what the last menu said
  std::vector<std::string> kept = takeKeptFiles();
  if (kept.empty() && backReleased) kept = told;
  told = kept;
  if (kept.empty()) return;
  std::string names;
  for (const std::string& k : kept) names += (names.empty() ? "" : ", ") + k;
  eng::Obj line = displayFittedText("Unreadable data was kept as " + names, 325, 62, 12, 280, 16);
  gui(line.contentWidth() + 14, line.contentHeight() + 8, 325, 62, "", 1);
  line.toFront();
}

void resetForMenu() {
  GameState& g = G();
  g.battle.reset();
  g.heroes_.clear();
  g.wait = 0;
  g.inSpells = 0;
  g.selectedBall = Selection{};
  g.spellid = 0;
  g.inside = 0;
  g.count = 0;
  g.maxcount = 0;
  g.choose = {0, 0, 1, 1, 0, 0};
  g.hcc = HeroDraft{0, "", {}, {5, 5, 5}, 1, "Name"};
  g.arrows.assign(129, 0);  // 128 slots, index 0 unused
}

void fullMenu() {
  G().menu = 1;
  G().incredits = 0;
  backdrop();
  newsPanel();
  settingsToggles();
  eng::cancelTag("credits");
  menuButtons();
  versionLines();
  reloadHeroes();
  reloadMaps();
  keptFilesLine();
  resetForMenu();
}

// ---- the splash: three stages in layer 62, every fade tagged "popup" ----------
const char* const kDisclaimer =
    "This game is RNG based, as it\nmeant to be. Don't take it too serious!\n\nThis game "
    "is not intended\nto offend anyone.";

void fadeOut(eng::Obj o, int64_t delay, int64_t time, std::function<void()> done = {}) {
  eng::Tween tw;
  tw.delay = delay;
  tw.time = time;
  tw.alpha = 0;
  tw.tag = "popup";
  tw.group = kGroupSplash;
  tw.onComplete = std::move(done);
  eng::transition(o, tw);
}

eng::Obj screenRect(float r, float g, float b) {
  eng::Obj rect = displayNewRect(eng::kLogicalW, eng::kLogicalH, 240, 160, 62);
  rect.setFill(r, g, b);
  return rect;
}

eng::Obj disclaimer() {
  return displayNewText(kDisclaimer, 240, 160, "", 24, 62, eng::Align::Center);
}

void splashStage3() {
  cleanImg();
  eng::Obj black = screenRect(0, 0, 0);
  eng::Obj text = disclaimer();
  fadeOut(black, 5000, 500, menuDs);
  fadeOut(text, 5000, 500);
  black.setHandler([black, text](const eng::Touch& t) {
    if (t.phase != eng::Phase::Ended) return true;
    eng::cancelTag("popup");
    fadeOut(black, 0, 250);
    fadeOut(text, 0, 250, menuDs);
    return true;
  });
}

void splashStage2() {
  cleanImg();
  screenRect(0, 0, 0);
  disclaimer();
  eng::Obj white = screenRect(1, 1, 1);
  eng::Obj logo = displayNewImage("popup_2.png", 240, 160, 62);
  fadeOut(white, 3000, 500, splashStage3);
  fadeOut(logo, 3000, 500);
  white.setHandler([white, logo](const eng::Touch& t) {
    if (t.phase != eng::Phase::Ended) return true;
    eng::cancelTag("popup");
    fadeOut(white, 0, 250);
    fadeOut(logo, 0, 250, splashStage3);
    return true;
  });
}

}  // namespace

void popupFull() {
  cleanImg();
  screenRect(1, 1, 1);
  displayNewImage("popup_2.png", 240, 160, 62);
  eng::Obj studio = displayNewImage("popup_1.jpg", 240, 160, 62);
  fadeOut(studio, 1500, 500, splashStage2);
  studio.setHandler([studio](const eng::Touch& t) {
    if (t.phase != eng::Phase::Ended) return true;
    eng::cancelTag("popup");
    fadeOut(studio, 0, 250, splashStage2);
    return true;
  });
}

void startUp() {
  GameState& g = G();
  g.config = defaultSettings();
  std::optional<SettingsRecord> stored;
  if (std::optional<json> j = loadTable("cfg")) stored = settingsFromJson(*j);
  if (stored)
    g.config = *stored;  // whole: missing keys stay missing
  else
    saveConfig();
  g.shortRec = NewsRecord{"", "", 0, 0, 1};
  if (std::optional<json> j = loadTable("short"))
    if (std::optional<NewsRecord> n = newsFromJson(*j)) g.shortRec = *n;
  requestNews();
  eng::setKeyListener([](const eng::KeyEvent& e) {
    if (e.name != "back") return;
    backReleased = e.phase == eng::KeyPhase::Up;
    onBackKey();
    backReleased = false;
  });
  eng::onAppStart([] {
    if (eng::settings().simulator || !eng::settings().showSplash)
      menuDs();
    else
      popupFull();
  });
}

void onBackKey() {
  cancelTimers(1);
  eng::cancelAllGroups();
  menuDs();
}

namespace {

// What menuDs() shows. Installed before main() runs, so every program the
// shell is linked into (the game, its tests, its benchmarks) returns to it.
void showMainMenu() {
  // Whatever the way here, the lobby is left and its channels with it.
  onlineReset();
  tutorialLeft();
  eng::cancelGroup(kGroupScenario);  // a computer player's queued steps end with the scenario
  cleanImg();
  auto it = G().config.find("Tutorial");
  if (it != G().config.end() && it->second == 0)
    welcomeQuestion();
  else
    fullMenu();
}

const bool kMenuRouted = (setMenuRoute(showMainMenu), true);

}  // namespace

bool resetTutorial(const eng::Touch& t) {
  if (t.phase != eng::Phase::Ended) return true;
  G().tutorialStep = 0;
  G().config["Tutorial"] = 0;
  saveConfig();
  menuDs();
  return true;
}

}  // namespace bv
