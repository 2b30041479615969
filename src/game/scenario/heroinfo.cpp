// A touch on a hero's body on the map (a tap selects or clears, a hold opens
// its information) and the "Hero Info" dialog: the stats as they grow with
// the level, the experience, the four worn items and a window on the pocket.
#include "engine/clock.h"
#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/core/left_text.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

constexpr int64_t kHoldMs = 500;
constexpr int kPocketSlot = 51;
constexpr float kCx = kMapDialogX;
constexpr float kBodyX = 218, kTextX = 242;
constexpr float kPocketY = 206;
// The level and experience lines stand left of the item boxes; a long
// experience line shrinks rather than run under them.
constexpr float kLevelX = 200, kLevelY = 126, kLevelMaxW = 376 - 32 - 4 - kLevelX;
const eng::Color kYellow{1, 1, 0};

// The boxes in two rows of two: label and the slot whose item each shows.
struct SlotBox {
  const char* label;
  const char* slot;
  float x, y;
};
constexpr SlotBox kBoxes[4] = {{"BACK", "back", 376, 60},
                               {"HAT", "hat", 442, 60},
                               {"RIGHT", "left", 376, 126},
                               {"LEFT", "right", 442, 126}};

float pocketX(int i) { return kCx + (i - 2.5f) * 54; }

int& pocketOffset() { return arrowSlot(kPocketSlot); }

std::string statsText(const HeroType& t, int level) {
  const double a = t.att + t.att * level * 0.1, d = t.def + t.def * level * 0.1;
  return "Attack: " + eng::numText(a) + "\nDefense: " + eng::numText(d) + "\nInteligence: " +
         eng::numText((double)t.intel * level) + "\nMax mana: " + eng::numText((double)t.intel * level * 5);
}

std::string levelText(const ScenarioHero& h) {
  const auto& levels = tables().levels;
  const int next = h.level < (int)levels.size() ? levels[std::max(0, h.level)] : levels.back();
  return "Level: " + eng::numText(h.level) + "\nExperience: " + eng::numText(h.xp) + "/" +
         eng::numText(next);
}

const ItemRecord* wornIn(const ScenarioHero& h, const std::string& slot, int* id) {
  for (int w : h.items)
    if (const ItemRecord* r = item(w); r && r->slot == slot) {
      *id = w;
      return r;
    }
  return nullptr;
}

void drawSlots(const ScenarioHero& h, int idx) {
  for (const SlotBox& b : kBoxes) {
    gui(64, 64, b.x, b.y, "", 2);
    displayNewText(b.label, b.x, b.y + 22, "", 10, 1, eng::Align::Center).setAlpha(0.5f);
    int id = 0;
    if (!wornIn(h, b.slot, &id)) continue;
    eng::Obj pic = displayNewImage("img/items/" + std::to_string(id) + ".png", b.x, b.y - 4);
    pic.setScale(0.75f, 0.75f);
    pic.setStr("slot", b.slot).setNum("hid", idx);
    scListen(pic, itemTouch);
  }
}

void drawPocket(const ScenarioHero& h, int idx) {
  const GameState& g = G();
  const long offset = pocketOffset();
  for (int i = 1; i <= 4; ++i) {
    const bool chosen = g.jdsajd2 == i;
    gui(48, 48, pocketX(i), kPocketY, "", chosen ? 2 : 1);
    const long n = offset + i;  // 1-based pocket entry
    if (n < 1 || n > (long)h.pocket.size()) continue;
    eng::Obj pic = displayNewImage("img/items/" + std::to_string(h.pocket[n - 1]) + ".png",
                                   pocketX(i), kPocketY);
    pic.setScale(0.5f, 0.5f);
    pic.setNum("number", i).setNum("hid", idx);
    scListen(pic, pocketTouch);
  }
  displayArrows(kCx, kPocketY, 3.4f, [] { heroInfo(); }, kPocketSlot,
                std::max(0, (int)h.pocket.size() - 4), kYellow);
}

// The comparison of the selected pocket item with the worn item of its slot.
void compareSelected(const ScenarioHero& h, int idx) {
  const GameState& g = G();
  const long n = pocketOffset() + (long)g.jdsajd2;
  if (g.jdsajd2 < 1 || n < 1 || n > (long)h.pocket.size()) return;
  const ItemRecord* candidate = item(h.pocket[n - 1]);
  if (!candidate) return;
  for (int w : h.items)
    if (const ItemRecord* r = item(w); r && r->slot == candidate->slot) switchDisplay(idx, r->slot);
}

}  // namespace

bool scHeroTouch(const ScTouch& e) {
  GameState& g = G();
  if (g.battle) return true;
  if (e.phase == eng::Phase::Began) {
    g.st = eng::nowMs();
    return true;
  }
  if (e.phase != eng::Phase::Ended) return true;
  int idx = -1;
  for (int i = 0; i < (int)g.sc_heroes.size(); ++i)
    if (g.sc_heroes[i].id == e.hid) idx = i;
  // Another player's hero is not the current player's to touch: the touch
  // goes on to what lies below, such as the castle it occupies.
  if (idx < 0 || g.sc_heroes[idx].owner != g.sc_local.turn) return false;
  if (g.st + kHoldMs <= eng::nowMs()) {
    heroInfo(idx);
    return true;
  }
  CellXY& sel = g.sc_local.selected;
  const CellXY at = g.sc_heroes[idx].pos;
  sel = sel == at ? CellXY{0, 0} : at;
  displayScenario();
  return true;
}

void heroInfo(std::optional<int> h) {
  GameState& g = G();
  if (g.battle) return;
  if (!h) {
    h = g.jdsajd;
    g.jdsajd2 = 0;
  }
  const int idx = *h;
  if (idx < 0 || idx >= (int)g.sc_heroes.size()) return;
  const ScenarioHero& hero = g.sc_heroes[idx];
  if (hero.hid < 1 || hero.hid > (int)g.heroes.size()) return;
  if (!openMapDialog("Hero Info")) return;
  // A pocket box chosen for one hero means nothing in another's pocket.
  if (hero.id != g.jdsajdId) g.jdsajd2 = 0;
  g.jdsajd = idx;
  g.jdsajdId = hero.id;
  const HeroType& t = g.heroes[hero.hid - 1];
  drawBodyPicture(t.country, t.attr, kBodyX, 58, 1.2f);
  leftText(statsText(t, hero.level), kTextX, 60, 14);
  float size = 14;
  const std::string level = fitText(levelText(hero), size, kLevelMaxW, 48, 9, &size);
  leftText(level, kLevelX, kLevelY, size);
  drawSlots(hero, idx);
  drawPocket(hero, idx);
  compareSelected(hero, idx);
}

}  // namespace bv
