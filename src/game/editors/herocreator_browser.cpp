// The hero browser and the delete confirmation.
#include <algorithm>

#include "engine/scheduler.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/core/state.h"
#include "game/editors/herocreator.h"
#include "game/core/menu_route.h"

namespace bv {

namespace {

constexpr float kPictureX = 150, kPictureY = 140;
constexpr float kStatsX = 340;
// A name is data: one far longer than any real name is shortened for the
// question so the question stays readable.
constexpr size_t kShownNameChars = 24;

// The confirmation's panel, which carries the deferral of "Yes".
eng::Obj& deletePanel() {
  // A static local keeps the handle alive after heroDelete returns, so that heroDelete01 can hang
  // its tween on the same panel.
  static eng::Obj panel;
  return panel;
}

// Counts characters, not bytes, so a cut never splits a UTF-8 sequence. A name of exactly 24
// characters comes back whole; a 25th makes the result the first 24 plus "...".
std::string shownName(const std::string& name) {
  size_t chars = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (((unsigned char)name[i] & 0xC0) == 0x80) continue;  // inside a character
    if (chars++ == kShownNameChars) return name.substr(0, i) + "...";
  }
  return name;
}

void statRows(const HeroType& h) {
  heroBox(kStatsX, 150, 150, 190, "");
  const char* labels[3] = {"Attack", "Defense", "Inteligence"};
  const int values[3] = {h.att, h.def, h.intel};
  for (int i = 0; i < 3; ++i) {
    float y = 85 + 55 * i;
    displayNewText(labels[i], kStatsX, y, "", 20, 1, eng::Align::Center);
    heroColouredText(eng::numText(values[i]), kStatsX, y + 22, 16, statColour(values[i]));
  }
}

}  // namespace

// Also serves as its own redraw: the arrows change hcc.pos and call it again.
void heroCreator0() {
  GameState& g = G();
  heroBackdrop("img/background/menu_3.png", "Hero Creator");
  const int n = (int)g.heroes.size();
  // The catalogue may have shrunk since the last visit, so a position outside it returns to the
  // first hero.
  if (g.hcc.pos < 0 || g.hcc.pos >= n) g.hcc.pos = 0;
  const int pos = g.hcc.pos;

  newButton(75, 282, "Exit", 18, "", menuDs, 100, 34);
  newButton(185, 282, "New", 18, "", heroCreatorInit, 100, 34);
  // Only rows behind the built-in ones can be changed. Positions count from 0 but ids from 1: with
  // 20 built-in heroes, position 20 is the first with these buttons and passes id 21.
  if (pos > builtInHeroCount() - 1 && pos < n) {
    newButton(295, 282, "Edit", 18, "", [pos] { heroCreator01(pos + 1); }, 100, 34);
    newButton(405, 282, "Delete", 18, "", [pos] { heroDelete(pos + 1, heroCreator0); }, 100, 34);
  }
  // With an empty catalogue pos is 0 but g.heroes[0] does not exist, so only the buttons are
  // drawn.
  if (n == 0) return;

  heroBox(kPictureX, 140, 170, 190, "");
  drawHeroPicture(g.heroes[pos], kPictureX, kPictureY + 12, 1, 2);
  statRows(g.heroes[pos]);
  heroArrow(kPictureX - 52, 212, -1, pos <= 0, heroCreator0);
  heroArrow(kPictureX + 52, 212, +1, pos >= n - 1, heroCreator0);
}

void heroDelete(int id, std::function<void()> f) {
  GameState& g = G();
  g.hc_aa = PendingDelete{id, f, false};
  cleanImg();
  displayNewImage("img/background/menu_3.png", 240, 160);
  deletePanel() = gui(480, 320, 240, 160, "Hero Deleting", 1);
  // An id outside the catalogue gives an empty name instead of a read past the list.
  std::string name = id >= 1 && id <= (int)g.heroes.size() ? g.heroes[id - 1].name : "";
  eng::Obj q = displayNewText("Are you sure that you want to delete " + shownName(name) + " [" +
                                  std::to_string(id) + "]?",
                              240, 140, "", 16, 1, eng::Align::Center);
  const float room = 440;
  // Shrinks a question that is too wide to fit: at a width of 550 the scale is 440 / 550 = 0.8.
  if (q.contentWidth() > room) {
    float s = room / q.contentWidth();
    q.setScale(s, s);
  }
  newButton(120, 270, "Cancel", 22, "", [f] { if (f) f(); }, 160, 40);
  newButton(360, 270, "Yes", 22, "", heroDelete01, 160, 40);
}

void heroDelete01() {
  PendingDelete& aa = G().hc_aa;
  if (aa.armed) return;  // a second "Yes" while the first is on its way
  // Set before the tween starts, so a second tap finds it and cannot queue another deletion.
  aa.armed = true;
  eng::Tween wait;
  wait.time = 1;
  wait.group = kGroupUi;  // the back key cancels it: the file stays untouched
  wait.tag = "herodelete";
  wait.onComplete = heroDelete02;
  eng::transition(deletePanel(), wait);
}

void heroDelete02() {
  // Works on a copy, so the id and callback handed on do not depend on hc_aa, which a new
  // heroDelete overwrites.
  PendingDelete aa = G().hc_aa;
  if (!aa.armed) return;
  // Disarmed before the deletion runs, so a repeated call stops at the check above.
  G().hc_aa.armed = false;
  heroDelete2(aa.id, aa.f);
}

}  // namespace bv
