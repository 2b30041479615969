// The hero's spell list: a touch on the own hero opens it over the field, a
// press on a spell describes it, a release on a castable one chooses it.
#include <string>
#include <vector>

#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "engine/scheduler.h"
#include "game/data/tables.h"

namespace bv {
namespace {

constexpr int kListLayer = 1;   // the list's body, drawn over the field
constexpr int kInfoLayer = 2;   // the description strip's texts
constexpr int kArrowLayer = 3;  // the page selector (the kit's arrow layer)
constexpr int kPageSlot = 8;
constexpr int kPerPage = 15;
constexpr float kInfoY = 266;

// The body shares layer 1 with the battle under it, so the list keeps its own
// objects to remove them alone when it is drawn again for another page.
std::vector<eng::Obj>& listObjects() {
  static std::vector<eng::Obj> objs;
  return objs;
}

// Takes the objects added to layer 1 since `from` as the list's own.
void adoptFromLayer1(size_t from) {
  auto& l1 = G().img_array[kListLayer];
  for (size_t i = from; i < l1.size(); ++i) listObjects().push_back(l1[i]);
}

// Removes a list drawn before (its body, its description, its arrows).
void removeOldList() {
  auto& l1 = G().img_array[kListLayer];
  for (eng::Obj& o : listObjects()) {
    o.remove();
    std::erase(l1, o);
  }
  listObjects().clear();
  cleanImg(kInfoLayer);
  cleanImg(kArrowLayer);
}

}  // namespace

void describeSpell(int spellId) {
  cleanImg(kInfoLayer);
  const SpellRecord* sp = spell(spellId);
  if (!sp) return;
  displayNewText(wrapText(sp->description, 12, 380), 240, kInfoY, "Zurevava", 12, kInfoLayer,
                 eng::Align::Center);
  displayNewText(spellInfoLine(sp->turns, sp->mana), 240, kInfoY + 30, "Zurevava", 12, kInfoLayer,
                 eng::Align::Center);
}

namespace {

void drawCell(int spellId, const SpellCellTouch& touch, float x, float y, int side) {
  gui(72, 42, x, y, "", 2, kListLayer);
  eng::Obj face = displayNewRect(66, 36, x, y, kListLayer);
  face.setAlpha(0.25f);
  if (spellId != 0) {
    face.setFill(castable(side, spellId) ? eng::Color{0, 1, 0} : eng::Color{1, 0, 0});
    const SpellRecord* sp = spell(spellId);
    if (sp) displayNewText(wrapText(sp->name, 11, 62), x, y, "Zurevava", 11, kListLayer, eng::Align::Center);
  }
  if (touch) face.setHandler([spellId, touch](const eng::Touch& t) { return touch(t, spellId); });
}

}  // namespace

std::string spellInfoLine(int turns, int cost) {
  std::string s;
  if (turns > 0) s = "Turns: " + eng::numText(turns);
  if (cost > 0) s += (s.empty() ? "Mana cost: " : " | Mana cost: ") + eng::numText(cost);
  return s;
}

bool castable(int side, int spellId) {
  auto& g = G();
  const SpellRecord* sp = spell(spellId);
  if (!sp || !g.battle || side < 1 || side > 2) return false;
  BattleHeroRef h = battleHero(side);
  if (!h.valid()) return false;
  if (*h.mana - sp->mana < 0) return false;
  return g.battle->cooldowns[side - 1].count(spellId) == 0;
}

bool heroTouchAccepted(const eng::Touch& t) {
  auto& g = G();
  if (t.phase != eng::Phase::Ended || g.wait != 0 || !battleLive()) return false;
  if (!controllerAccepts(t.touchType)) return false;
  int side = g.battle->side;
  if (!(side == 1 ? t.x < 240 : t.x > 240)) return false;
  return battleHero(side).valid();
}

bool heroTouch(const eng::Touch& t) {
  if (!heroTouchAccepted(t)) return true;
  SpellListView v;
  v.exit = [] { displayBattle(); };
  v.pageTurn = heroTouchAlt;
  v.cell = spellTouch;
  drawSpellList(v);
  return true;
}

void drawSpellList(const SpellListView& v) {
  auto& g = G();
  if (!g.battle) return;
  const int side = g.battle->side;
  BattleHeroRef hero = battleHero(side);
  if (!hero.valid()) return;

  // A page turn or a second touch on the hero draws the list anew: the old
  // list, its description and its arrows go first.
  removeOldList();
  g.inSpells = 1;
  const size_t before = g.img_array[kListLayer].size();

  gui(440, 308, 240, 160, "Spells", 1, kListLayer);
  displayNewText("Mana: " + eng::numText(*hero.mana), 110, 25, "Zurevava", 16, kListLayer,
                 eng::Align::Center);
  newButton(390, 25, "Exit", 16, "Zurevava", v.exit, 90, 26);

  static const std::vector<int> none;
  const std::vector<int>& spells = hero.spells ? *hero.spells : none;
  int pages = ((int)spells.size() + kPerPage - 1) / kPerPage;
  if (pages < 1) pages = 1;
  // Without page turns the list shows its first page.
  int page = v.pageTurn ? arrowSlot(kPageSlot) : 0;
  displayArrows(240, 52, 1, v.pageTurn, kPageSlot, v.pageTurn ? pages - 1 : 0);

  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 5; ++i) {
      int n = page * kPerPage + (j - 1) * 5 + i;  // 1-based entry of the hero's list
      int id = (n >= 1 && n <= (int)spells.size()) ? spells[n - 1] : 0;
      drawCell(id, v.cell, spellCellX(i), spellCellY(j), side);
    }

  gui(420, 66, 240, kInfoY + 13, "", 2, kListLayer);
  displayNewText("Spell info", 240, kInfoY - 30, "Zurevava", 12, kListLayer, eng::Align::Center)
      .setFill(1, 1, 0.6f);
  adoptFromLayer1(before);
}

float spellCellX(int i) { return 240 + (i - 3) * 78.0f; }
float spellCellY(int j) { return 60 + j * 46.0f; }

void heroTouchAlt() {
  auto& g = G();
  if (!g.battle) return;
  eng::Touch t;
  t.phase = eng::Phase::Ended;
  t.x = g.battle->side == 1 ? 239 : 241;
  t.y = 160;
  heroTouch(t);
}

bool spellTouch(const eng::Touch& t, int spellId) {
  auto& g = G();
  if (g.inSpells != 1) return true;
  g.selectedBall.a = g.selectedBall.b = 0;
  if (t.phase == eng::Phase::Ended && spellId != 0 && g.battle && castable(g.battle->side, spellId)) {
    g.spellid = spellId;
    g.inSpells = 0;
    g.wait = 1;
    cleanImg();
    afterInTurn(1, displayBattle);
    return true;
  }
  if ((t.phase == eng::Phase::Began || t.phase == eng::Phase::Moved) && spellId != 0) {
    describeSpell(spellId);
    return true;
  }
  cleanImg(kInfoLayer);
  return true;
}

}  // namespace bv
