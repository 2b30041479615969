// A step of the selected hero: an attack on the hero it points at, the siege
// dialog at a foreign castle, or one cell on with its stamina and what the
// hero meets where it arrives (a mine, the capture base, a spell tower, a
// chest, a neutral army).
#include <cstdlib>

#include "engine/clock.h"
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

std::string battlegroundOf(const MapCell& c) {
  const auto& gs = tables().grounds;
  if (c.ground < 1 || c.ground > (int)gs.size()) return "desert";
  return gs[c.ground - 1].battleground;
}

// What the cell the hero arrived on does. False when the handler ends there
// (the spell tower's dialog is up).
bool arrive(int idx) {
  GameState& g = G();
  const CellXY at = g.sc_heroes[idx].pos;
  MapCell& cell = *scCell(at.x, at.y);
  const int me = g.sc_local.turn;
  if (tables().resources.count(cell.code)) {
    cell.mineOwner = me;
    return true;
  }
  switch (cell.code) {
    case 4: cell.owner = me; return true;
    case 6: doSpellTower(idx); return false;
    case 10: doTakeItem(idx); return true;
    case 843:
      g.displBl = 1;
      doAIBattle(idx);
      return true;
    default: return true;
  }
}

}  // namespace

bool stepOffered(const ScenarioHero& h, int px, int py) {
  if (std::abs(px) + std::abs(py) != 1 || h.stamina <= 0) return false;
  const int tx = h.pos.x + px, ty = h.pos.y + py;
  const MapCell* c = scCell(tx, ty);
  if (!c || c->env != 0) return false;
  return moveArrowLook(h, tx, ty).shown;
}

bool stepOpensSiege(const ScenarioHero& h, int px, int py) {
  const int tx = h.pos.x + px, ty = h.pos.y + py;
  const MapCell* c = scCell(tx, ty);
  return c && c->code == 1 && c->owner.value_or(0) != G().sc_local.turn && heroAt(tx, ty) < 0;
}

int selectedHero() {
  const GameState& g = G();
  const CellXY sel = g.sc_local.selected;
  if (sel.x == 0 && sel.y == 0) return -1;
  for (int i = (int)g.sc_heroes.size() - 1; i >= 0; --i)
    if (g.sc_heroes[i].pos == sel && g.sc_heroes[i].owner == g.sc_local.turn) return i;
  return -1;
}

bool heroMove(const ScTouch& e) {
  GameState& g = G();
  if (e.phase != eng::Phase::Ended || g.battle) return true;
  const int idx = selectedHero();
  if (idx < 0) return true;
  ScenarioHero& h = g.sc_heroes[idx];
  // A built event may ask for anything; only what an arrow offers is taken.
  if (!stepOffered(h, e.px, e.py)) return true;
  const int tx = h.pos.x + e.px, ty = h.pos.y + e.py;
  const MapCell& target = *scCell(tx, ty);

  if (int other = heroAt(tx, ty); other >= 0) {
    g.displBl = 1;
    prepareBattle2(h.id, g.sc_heroes[other].id, battlegroundOf(target), 0, 0);
    return true;
  }
  if (stepOpensSiege(h, e.px, e.py)) {
    siegeDialog(e.px, e.py);
    return true;
  }

  h.pos = {tx, ty};
  h.stamina -= 1;
  if (!arrive(idx)) return true;
  if (g.displBl == 0 && !g.battle) {
    displayScenarioAlt();
    g.sc_local.selected = {0, 0};
  }
  return true;
}

void doAIBattle(int h) {
  GameState& g = G();
  if (g.battle || h < 0 || h >= (int)g.sc_heroes.size()) return;
  const ScenarioHero& hero = g.sc_heroes[h];
  const MapCell* c = scCell(hero.pos.x, hero.pos.y);
  const WildArmy* w = c ? std::get_if<WildArmy>(&c->data) : nullptr;
  if (!w) {
    g.displBl = 0;  // nothing to fight: the map goes on
    return;
  }
  prepareBattle2(hero.id, 0, "desert", 0, 0, *w);
}

void doTakeItem(int h) {
  GameState& g = G();
  if (h < 0 || h >= (int)g.sc_heroes.size()) return;
  ScenarioHero& hero = g.sc_heroes[h];
  MapCell* c = scCell(hero.pos.x, hero.pos.y);
  if (!c || c->code != 10) return;
  const int kind = cellKind(*c);
  const int value = c->owner.value_or(0);
  const auto& items = tables().items;
  if (kind == 1 && item(value)) {
    hero.pocket.push_back(value);
  } else if (kind == 2) {
    std::vector<int> candidates;
    for (int id = 1; id <= (int)items.size(); ++id)
      if (items[id - 1].cls == value) candidates.push_back(id);
    if (!candidates.empty()) hero.pocket.push_back(candidates[eng::rnd(1, (int)candidates.size()) - 1]);
  }
  c->code = 0;
  c->data = std::monostate{};
  c->owner.reset();
  displayScenario();
}

}  // namespace bv
