// The step-by-step hero screens: country, overlays, mount, then the stats
// with their points counter, ending in the editor's save.
#include <algorithm>

#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/core/state.h"
#include "game/data/tables.h"
#include "game/editors/herocreator.h"
#include "game/core/menu_route.h"

namespace bv {

namespace {

constexpr float kBoxX = 390, kBoxY = 102;  // the "Preview" / "Current" box
constexpr float kBoxW = 124, kBoxH = 112;
constexpr float kRowY = 202;               // the row of choices
constexpr float kChoiceStep = 56;

// Background, panel and "Exit", shared by every step.
void stepScreen() {
  heroBackdrop("img/background/menu_3.png", "Hero Creator");
  newButton(90, 282, "Exit", 18, "", menuDs, 120, 34);
}

void acceptButton(std::function<void()> action) {
  newButton(390, 282, "Accept", 18, "", std::move(action), 120, 34);
}

void bodyBox(const std::string& title) {
  heroBox(kBoxX, kBoxY, kBoxW, kBoxH, title);
  // Reads the country and overlays straight from the draft, so each redraw after a choice shows
  // the new state.
  drawBodyPicture(G().hcc.country, G().hcc.attr, kBoxX, kBoxY + 14, 1.8f);
}

// The box with the whole hero on the given mount.
void heroPreview(int mount) {
  heroBox(kBoxX, kBoxY, kBoxW, kBoxH, "Preview");
  // Works on a copy of the draft with only the mount replaced, so browsing mounts leaves the
  // chosen one unchanged.
  HeroType h = draftHero();
  h.horse = mount;
  drawHeroPicture(h, kBoxX, kBoxY + 24, 1, 1.1f);
}

// The plate behind a row of five choices and its arrows.
void choicePlate() { heroBox(240, kRowY, 424, 66, ""); }

// Index 2 sits on the panel's centre: 0 gives 128, 2 gives 240 and 4 gives 352.
float choiceX(int i) { return 240 + kChoiceStep * (i - 2); }

}  // namespace

void heroCreator1() {
  GameState& g = G();
  const auto& countries = tables().countries;
  const int n = (int)countries.size();
  // Keeps the last page full: with 7 countries the first shown index runs from 0 to 2. With fewer
  // than five the upper bound would be negative, so it is held at 0.
  g.hcc.pos = std::clamp(g.hcc.pos, 0, std::max(0, n - 5));
  stepScreen();
  displayNewText("Select your orbling", 170, 80, "", 16, 1, eng::Align::Center);
  if (!g.hcc.country.empty()) bodyBox("Current");
  choicePlate();
  for (int i = 0; i < 5 && g.hcc.pos + i < n; ++i) {
    eng::Obj icon = displayNewImage("img/countries/" + countries[g.hcc.pos + i].first + "/1.png",
                                    choiceX(i), kRowY);
    icon.setScale(1.3f, 1.3f);
    icon.setStr("c", countries[g.hcc.pos + i].first);
    icon.setHandler([icon](const eng::Touch& t) { return heroCreator2(t, icon); });
  }
  heroArrow(choiceX(0) - 56, kRowY, -1, g.hcc.pos <= 0, heroCreator1);
  // With five countries or fewer, n - 5 is at most 0 and both arrows are dimmed.
  heroArrow(choiceX(4) + 56, kRowY, +1, g.hcc.pos >= n - 5, heroCreator1);
}

bool heroCreator2(const eng::Touch& t, const eng::Obj& icon) {
  if (t.phase != eng::Phase::Ended) return true;
  // The steps share one position field, so the country page's offset is cleared before the overlay
  // page reads it.
  G().hcc.pos = 0;
  G().hcc.country = icon.str("c");
  heroCreator3();
  return true;
}

void heroCreator3() {
  GameState& g = G();
  g.hcc.pos = std::clamp(g.hcc.pos, 0, std::max(0, g.attrs - 5));
  stepScreen();
  acceptButton(heroCreator5);
  bodyBox("Preview");
  choicePlate();
  // Overlay ids start at 1 while the position starts at 0: position 2 shows ids 3 to 7, stopping
  // early at the last id.
  for (int i = 0; i < 5 && g.hcc.pos + i + 1 <= g.attrs; ++i) {
    const int id = g.hcc.pos + i + 1;
    const float x = choiceX(i);
    eng::Obj body = displayNewImage("img/countries/" + g.hcc.country + "/1.png", x, kRowY);
    body.setScale(1.3f, 1.3f);
    body.setNum("c", id);
    // The handler sits on the body picture, which carries the overlay id as "c". The mark for an
    // already chosen overlay and the overlay itself are drawn above it.
    body.setHandler([body](const eng::Touch& t) { return addAttr(t, body); });
    if (isInArray(id, g.hcc.attr)) displayNewImage("img/exit.png", x, kRowY).setAlpha(0.8f);
    drawOverlay(id, x, kRowY, 1.3f);
  }
  heroArrow(choiceX(0) - 56, kRowY, -1, g.hcc.pos <= 0, heroCreator3);
  heroArrow(choiceX(4) + 56, kRowY, +1, g.attrs - 5 <= g.hcc.pos, heroCreator3);
}

void heroCreator5() {
  GameState& g = G();
  const int mounts = (int)tables().horses.size();
  // In this step the position is the index of the single mount on show, not the start of a page.
  // One that lies outside the mount table goes back to the first mount.
  if (g.hcc.pos + 1 > mounts || g.hcc.pos < 0) g.hcc.pos = 0;
  stepScreen();
  const int n = g.hcc.pos + 1;
  heroPreview(n);
  heroBox(200, 172, 250, 150, "");
  eng::Obj mount = displayNewImage("img/horses/" + std::to_string(n) + ".png", 200, 180);
  mount.setScale(2.5f, 2.5f);
  mount.setNum("n", n);
  mount.setHandler([mount](const eng::Touch& t) { return heroCreator6(t, mount); });
  heroArrow(200 - 100, 180, -1, g.hcc.pos <= 0, heroCreator5);
  heroArrow(200 + 100, 180, +1, mounts - 1 <= g.hcc.pos, heroCreator5);
}

bool heroCreator6(const eng::Touch& t, const eng::Obj& mount) {
  if (t.phase != eng::Phase::Ended) return true;
  // Stores the mount number from 1, as shown in the picture's file name, not the position from 0.
  // The stats step needs it for its preview.
  G().hcc.horse = (int)mount.num("n");
  heroCreator4();
  return true;
}

// Runs again in full after each arrow step, so the counter, its colour and the dimmed arrows are
// all worked out afresh from the draft's stats.
void heroCreator4() {
  GameState& g = G();
  const auto& s = g.hcc.stats;
  // The three stats share 25 points: 3, 3 and 3 leave 16, while 10, 8 and 5 leave 2.
  const int left = 25 - (s[0] + s[1] + s[2]);
  stepScreen();
  acceptButton(heroCreatorSave);
  heroPreview(g.hcc.horse);
  heroBox(172, 148, 290, 210, "");
  // Red means more than 5 points left, a sum under 20, which is exactly when heroCreatorSave
  // returns without saving. Yellow covers 3 to 5 and green 2 or fewer.
  heroColouredText("Points left: " + eng::numText(left), 172, 66, 16,
                   left > 5 ? eng::Color{1, 0, 0} : left > 2 ? eng::Color{1, 1, 0} : eng::Color{0, 1, 0});
  const char* labels[3] = {"Attack", "Defense", "Inteligence"};
  for (int i = 0; i < 3; ++i) {
    const float y = 112 + 48 * i;
    heroLabel(labels[i], 44, y, 20);
    displayNewText((double)s[i], 250, y, "", 20, 1, eng::Align::Center);
    // A stat can't be stepped below 3, nor any stat raised once no points are left. The stat
    // number is passed from 1 because heroArrow takes 0 as "no stat".
    heroArrow(250 - 40, y, -1, s[i] <= 3, heroCreator4, i + 1);
    heroArrow(250 + 40, y, +1, left <= 0, heroCreator4, i + 1);
  }
}

}  // namespace bv
