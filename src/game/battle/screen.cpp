// The battle screen: battleground, heroes, cell shades, stacks with their
// markers, statuses and counts, and the skip, autoplay and spell-cancel
// controls with their dialogs.
#include <string>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "game/data/tables.h"

namespace bv {

namespace {

// A person's touch on a stack's area or a cell's shade, as the battle reads it:
// the column and row come from the touched object's fields.
BattleTouch battleTouchOf(const eng::Touch& t, const eng::Obj& o) {
  BattleTouch e;
  e.phase = t.phase;
  e.x = t.x;
  e.y = t.y;
  e.touchType = t.touchType;
  e.posx = (int)o.num("posx");
  e.posy = (int)o.num("posy");
  e.target = o;
  return e;
}

constexpr int kDialogLayer = 61;

bool ended(const eng::Touch& t) { return t.phase == eng::Phase::Ended; }

// A control that answers only while the battle is live and no action's
// animation owns the input.
bool controlsFree() { return battleLive() && G().wait == 0; }

const HeroType* sideHeroType(int side) {
  BattleHeroRef h = battleHero(side);
  if (h.type) return h.type;
  const auto& hs = G().heroes;
  return hs.empty() ? nullptr : &hs[0];
}

void drawHero(int side, const BattleView& v) {
  const HeroType* t = sideHeroType(side);
  if (!t) return;
  const bool left = side == 1;
  const float mx = left ? 72 : 408, bx = left ? 68 : 412;
  const std::string folder = left || v.rightBodyOwnFolder ? t->country : leftFolder(t->country);
  const std::string mountPath = "img/horses/" + std::to_string(t->horse) + ".png";
  const std::string bodyPath = "img/countries/" + folder + "/1.png";
  const auto& horses = tables().horses;
  bool mountFirst = t->horse < 1 || t->horse > (int)horses.size() || horses[t->horse - 1].order == 0;
  const HeroTouch& touch = v.hero[side - 1];

  auto drawMount = [&] {
    eng::Obj m = displayNewImage(mountPath, mx, 130);
    if (!left) m.setXScale(-1);
    if (touch.handler) m.setHandler(touch.handler);
  };
  auto drawBody = [&] {
    eng::Obj b = displayNewImage(bodyPath, bx, 105);
    if (!left) b.setXScale(-1);
    if (touch.handler && touch.body) b.setHandler(touch.handler);
  };
  if (mountFirst) {
    drawMount();
    drawBody();
  } else {
    drawBody();
    drawMount();
  }
  for (int a : t->attr) {
    eng::Obj o = displayNewImage("img/attributes/" + std::to_string(a) + ".png", bx, 106);
    if (!left) o.setXScale(-1);
  }
}

// Status icons of one drawing layer, in ascending spell id, one per id.
void drawStatuses(const BattleStack& s, float x, float y, int layer, std::vector<eng::Obj>& aa) {
  for (int i = 1; i <= spellCount(); ++i) {
    const SpellRecord* sp = spell(i);
    if (!sp || sp->icon.empty() || sp->layer != layer || !s.has(i)) continue;
    eng::Obj o = displayNewImage("img/spells/" + sp->icon + ".png", x, y + 1);
    o.setAlpha(0.6f);
    aa.push_back(o);
  }
}

bool isSelected(int row, int col) {
  const auto& g = G();
  const Selection& s = g.selectedBall;
  if (g.spellid == 16 || g.spellid == 17) return s.a == row && s.b == col;
  return s.a == col && s.b == row;
}

void drawStack(BattleStack& s, int row, int col, bool live) {
  const float x = cellX(col), y = cellY(row);
  std::vector<eng::Obj> aa;
  const bool mine = s.side == G().battle->side;
  aa.push_back(displayNewImage(mine ? "img/green_shade.png" : "img/red_shade.png", x, y + 1));
  drawStatuses(s, x, y, 0, aa);

  const bool right = s.facing >= 0;
  const std::string folder = right ? s.country : leftFolder(s.country);
  eng::Obj pic = displayNewImage("img/countries/" + folder + "/" + std::to_string(s.tier) + ".png", x, y);
  if (!right) pic.setXScale(-1);
  if (pic.height() > 32) pic.setY(y - (pic.height() - 32) / 2);
  if (isSelected(row, col)) pic.setAlpha(0.75f);

  eng::Obj area = displayNewRect(32, 32, x, y);
  area.setAlpha(0.01f);
  area.setNum("posx", col).setNum("posy", row);
  if (live)
    area.setHandler([area](const eng::Touch& t) {
      ballTouch(battleTouchOf(t, area));
      return false;  // the touch goes on to the cell's shade
    });

  eng::Obj dark = displayNewText((double)s.count, x + 8, y + 8, "", 17, 1, eng::Align::Center);
  dark.setFill(0, 0, 0);
  aa.push_back(dark);
  eng::Obj light = outlined(displayNewText((double)s.count, x + 8, y + 8, "", 16, 1, eng::Align::Center));
  aa.push_back(light);
  drawStatuses(s, x, y, 1, aa);
  // The icons drawn over the unit stay under its count.
  dark.toFront();
  light.toFront();

  area.setRefs("b", {pic});
  area.setRefs("aa", aa);
  s.area = area;
}

void drawShade(int row, int col, bool live) {
  eng::Obj sh = displayNewImage("img/shade.png", cellX(col), cellY(row));
  sh.setAlpha(0.6f);
  sh.setNum("posx", col).setNum("posy", row);
  if (live)
    sh.setHandler([sh](const eng::Touch& t) {
      shadeTouch(battleTouchOf(t, sh));
      return true;
    });
  G().sh[row - 1][col - 1] = sh;
}

// The confirmation dialog of the skip and autoplay controls. Its accept acts
// only in the turn it was opened in and while no animation is pending. The
// field stays live under it, so an action may start while it is open; its
// cancel then only closes it: a redraw would release the input in the middle
// of that action and let the side act a second time.
void confirmDialog(const std::string& question, void (*onAccept)()) {
  const int serial = turnSerial();
  cleanImg(kDialogLayer);  // one question at a time: a new one replaces the open one
  eng::Obj p = gui(200, 128, 240, 160, "", 1, kDialogLayer);
  p.setAlpha(0.8f);
  displayNewText(question, 240, 132, "", 20, kDialogLayer, eng::Align::Center);
  displayNewImage("img/exit.png", 196, 194, kDialogLayer).setHandler([](const eng::Touch& t) {
    if (!ended(t) || !battleLive()) return true;
    if (controlsFree())
      displayBattle();
    else
      cleanImg(kDialogLayer);
    return true;
  });
  displayNewImage("img/accept.png", 284, 194, kDialogLayer)
      .setHandler([serial, onAccept](const eng::Touch& t) {
        if (ended(t) && controlsFree() && turnSerial() == serial) onAccept();
        return true;
      });
}

// Hands a person's side to the computer player. A side that the computer
// already plays keeps its code and its running set of touches: starting a
// second set would let the computer act, and end the turn, twice.
void acceptAutoplay() {
  Battle& b = *G().battle;
  int& c = b.controller[b.side - 1];
  const bool handedOver = c == 0;
  if (handedOver) {
    c = 4;
    // The computer player never casts: a spell the person had chosen, or a
    // first pick of a two-touch spell, is dropped with the hand-over.
    G().spellid = 0;
    G().selectedBall.a = G().selectedBall.b = 0;
  }
  displayBattle();
  if (handedOver) aiMove();
}

bool skipTouch(const eng::Touch& t) {
  if (ended(t) && controlsFree()) confirmDialog("Do you want\nto skip your turn?", endTurn);
  return true;
}

// Switching autoplay off ends no turn, so it answers even while the
// computer's action is animating (when it is most often touched); the dialog
// that switches it on waits until nothing is pending. The person sees the
// switch at once: the field is drawn again when nothing is pending, else the
// marker leaves and the animation's end draws the rest.
bool autoplayTouch(const eng::Touch& t, eng::Obj marker) {
  if (!ended(t) || !battleLive()) return true;
  Battle& b = *G().battle;
  int& c = b.controller[b.side - 1];
  if (c == 4) {
    c = 0;
    if (controlsFree())
      displayBattle();
    else
      marker.setX(-1000);
    return true;
  }
  if (controlsFree()) confirmDialog("Do you want\nto turn on autoplay?", acceptAutoplay);
  return true;
}

}  // namespace

bool battleLive() {
  const auto& b = G().battle;
  return b.has_value() && !b->shortForm && !b->over;
}

void drawBattleView(const BattleView& v) {
  auto& g = G();
  if (!battleLive()) return;
  cleanImg();
  g.wait = 0;
  g.inSpells = 0;
  Battle& b = *g.battle;

  displayNewImage("img/maps/" + (b.ground.empty() ? std::string("desert") : b.ground) + ".png", 240, 160);
  if (b.hero[0] != 0) drawHero(1, v);
  if (b.hero[1] != 0) drawHero(2, v);

  auto live = [](const std::function<bool(int, int)>& takes, int r, int c) {
    return !takes || takes(r, c);
  };
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c) drawShade(r, c, live(v.shadeTakes, r, c));
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c)
      if (auto& s = b.cell(r, c)) drawStack(*s, r, c, live(v.stackTakes, r, c));

  if (!v.controls) return;
  displayNewImage("img/skip_x2.png", 22, 22).setHandler(skipTouch);
  eng::Obj autoplay = displayNewImage("img/autoplay.png", 58, 22);
  eng::Obj marker;
  if (b.controller[b.side - 1] == 4) marker = displayNewImage("img/exit.png", 58, 22).setAlpha(0.8f);
  autoplay.setHandler([marker](const eng::Touch& t) { return autoplayTouch(t, marker); });
  if (g.spellid != 0) displayNewImage("img/exit.png", 94, 22).setHandler(spellExit);
}

void displayBattle() {
  BattleView v;
  v.hero[0].handler = v.hero[1].handler = heroTouch;
  drawBattleView(v);
}

bool spellExit(const eng::Touch& t) {
  auto& g = G();
  if (!ended(t) || !controlsFree()) return true;
  g.spellid = 0;
  g.selectedBall.a = 0;
  g.selectedBall.b = 0;
  displayBattle();
  return true;
}

}  // namespace bv
