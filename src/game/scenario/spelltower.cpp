// The spell tower: a dialog over the map that offers the tower's spells,
// eight a page, shows a spell's details while the finger rests on its icon
// and sells it, for four times its mana cost, when the touch ends there.
#include <cmath>

#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

constexpr int kPageSlot = 48;
// The details have a layer of their own so that they can be replaced or cleared without redrawing
// the dialog.
constexpr int kDetailLayer = 17;
constexpr float kCx = kMapDialogX;
constexpr float kBoxY[2] = {66, 116};
constexpr float kDetailY = 186;
const eng::Color kYellow{1, 1, 0};

// Both the shown cost and the sale use this, so they agree: 5 mana costs 20 gold.
int price(const SpellRecord& s) { return 4 * s.mana; }

bool knows(const ScenarioHero& h, int spellId) { return isInArray(spellId, h.spells); }

// The hero the dialog was last opened for, or nullptr when the stored index no longer fits
// sc_heroes.
ScenarioHero* towerHero() {
  GameState& g = G();
  return g.hst >= 0 && g.hst < (int)g.sc_heroes.size() ? &g.sc_heroes[g.hst] : nullptr;
}

void showDetails(const SpellRecord& s) {
  cleanImg(kDetailLayer);
  std::string text = s.name + "\n" + wrapText(s.description, 10, 260) + "\nMana: " +
                     eng::numText(s.mana) + " Turns: " + eng::numText(s.turns) +
                     " Cost: " + eng::numText(price(s)) + " gold";
  displayNewText(text, kCx, kDetailY, "", 10, kDetailLayer, eng::Align::Center);
}

}  // namespace

std::vector<int> towerOffer(const MapCell& tower) {
  const int kind = cellKind(tower);
  // On a tower cell the owner field holds no player but the choice of a single spell, 0 meaning
  // none.
  const int choice = tower.owner.value_or(0);
  std::vector<int> out;
  const int n = spellCount();
  if (kind == 3 && choice == 0) {
    for (int id = 1; id <= n; ++id) out.push_back(id);
    return out;
  }
  // Kind 3 with a choice offers one spell, counted within its category: if that category has ids
  // 2, 7 and 9, choice 2 gives 7, and choice 4 gives an empty offer. Other kinds offer their whole
  // category and ignore the choice.
  int seen = 0;
  for (int id = 1; id <= n; ++id) {
    if (spell(id)->category != kind) continue;
    if (kind != 3)
      out.push_back(id);
    else if (++seen == choice)
      out.push_back(id);
  }
  return out;
}

void doSpellTower(std::optional<int> h) {
  GameState& g = G();
  if (g.battle) return;
  // The index is kept, so the page arrows and the redraw after a touch can call this without a
  // hero.
  if (h) g.hst = *h;
  const ScenarioHero* hero = towerHero();
  if (!hero) return;
  const MapCell* cell = scCell(hero->pos.x, hero->pos.y);
  if (!cell || !openMapDialog("Spell Tower")) return;

  // A hero who is not on a tower gets the dialog with empty boxes.
  const std::vector<int> offer = cell->code == 6 ? towerOffer(*cell) : std::vector<int>{};
  const int page = arrowSlot(kPageSlot);
  for (int k = 1; k <= 8; ++k) {
    // Four columns at x 252, 308, 364 and 420. Box 6 is the second of the lower row, at (308,
    // 116).
    const float x = kCx + ((k - 1) % 4 - 1.5f) * 56, y = kBoxY[(k - 1) / 4];
    gui(44, 44, x, y, "", 2);
    // Pages count from 0: box 3 of page 1 shows entry 11.
    const long n = (long)k + 8L * page;  // 1-based entry of the offer
    if (n < 1 || n > (long)offer.size()) continue;
    const int id = offer[n - 1];
    eng::Obj icon = displayNewImage("img/spells/" + std::to_string(id) + ".png", x, y);
    icon.setSize(40, 40);
    if (knows(*hero, id)) icon.setAlpha(0.45f);  // bought already
    icon.setNum("spell", id);
    scListen(icon, spellTowerTouch);
  }
  gui(288, 70, kCx, kDetailY, "", 2);
  // 17 spells make 3 pages, so the highest page index is 2; an empty offer gives 0.
  const int pages = (int)std::ceil(offer.size() / 8.0);
  displayArrows(kCx, kMapDialogExitY, 2.5f, [] { doSpellTower(); }, kPageSlot, std::max(0, pages - 1),
                kYellow);
}

bool spellTowerTouch(const ScTouch& e) {
  GameState& g = G();
  if (g.battle) return true;
  const SpellRecord* s = spell(e.spell);
  if (!s) return true;
  switch (e.phase) {
    case eng::Phase::Moved:
      showDetails(*s);
      return true;
    case eng::Phase::Ended: {
      ScenarioHero* hero = towerHero();
      ScenarioPlayer* p = playerById(g.sc_local.turn);
      // Checked at the moment of sale, since dimmed icons still take touches: a second tap finds
      // the spell known and costs nothing. The player whose turn it is pays.
      if (hero && p && p->money >= price(*s) && !knows(*hero, e.spell)) {
        p->money -= price(*s);
        hero->spells.push_back(e.spell);
      }
      // Runs whether or not a spell was sold; after a sale it shows the icon dimmed.
      doSpellTower();
      return true;
    }
    default:
      // Any other phase, such as the start of a touch, removes details left on the screen.
      cleanImg(kDetailLayer);
      return true;
  }
}

}  // namespace bv
