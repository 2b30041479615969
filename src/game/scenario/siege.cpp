// The siege of a foreign castle: the dialog that a step towards it opens,
// "Attack city" (fight the garrison, or take an undefended city at once) and
// "Control city" (stand on the castle without taking the city).
#include <cstdlib>

#include "engine/clock.h"
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/scenario/castle.h"

namespace bv {

namespace {

// The castle next to the selected cell and the hero who stands there, when
// both exist and nothing else is going on.
struct Siege {
  int hero = -1;
  MapCell* castle = nullptr;
  CellXY at;
};

Siege siegeOf(int px, int py) {
  Siege s;
  const GameState& g = G();
  if (g.battle || std::abs(px) + std::abs(py) != 1) return s;
  s.hero = selectedHero();
  if (s.hero < 0) return s;
  s.at = {g.sc_local.selected.x + px, g.sc_local.selected.y + py};
  MapCell* c = scCell(s.at.x, s.at.y);
  if (c && c->code == 1) s.castle = c;
  return s;
}

// A choice that cannot be carried out any more (the hero has gone, or its
// stamina) still closes the dialog, which has no other way out.
void backToMap() {
  if (!G().battle) displayScenarioAlt();
}

bool defended(const ScCity& c) {
  for (const auto& slot : c.army)
    if (holdsStack(slot)) return true;
  return false;
}

}  // namespace

void siegeDialog(int px, int py) {
  cleanImg();
  gui(480, 320, 240, 160, "Siege", 1);
  const Siege s = siegeOf(px, py);
  if (s.castle) {
    const int holder = s.castle->owner.value_or(0);
    displayNewImage("img/map/building/1.png", 240, 110).setScale(2.5f, 2.5f).setFill(ownerColour(holder));
  }
  // The choices lie where the arrow towards the castle may have been
  // touched: a double tap on the arrow neither attacks nor takes control.
  G().siegeOpenedAt = eng::nowMs();
  scButton(240, 200, "Control city", 16, [px, py] {
    if (settledSince(G().siegeOpenedAt)) doControlCity(px, py);
  });
  scButton(240, 244, "Attack city", 16, [px, py] {
    if (settledSince(G().siegeOpenedAt)) doAttackCity(px, py);
  });
}

void doAttackCity(int px, int py) {
  GameState& g = G();
  const Siege s = siegeOf(px, py);
  if (!s.castle) return backToMap();
  const int cityid = cellCityId(*s.castle);
  ScCity* city = cityById(cityid);
  if (city && defended(*city)) {
    prepareBattle2(g.sc_heroes[s.hero].id, 0, "desert", 0, cityid);
    return;
  }
  const int me = g.sc_local.turn;
  if (city) city->owner = me;
  s.castle->owner = me;
  // Every castle cell of the city shows its owner.
  for (auto& column : g.sc_map)
    for (MapCell& c : column)
      if (c.code == 1 && cellCityId(c) == cityid) c.owner = me;
  displayScenarioAlt();
}

void doControlCity(int px, int py) {
  GameState& g = G();
  const Siege s = siegeOf(px, py);
  if (!s.castle) return backToMap();
  ScenarioHero& h = g.sc_heroes[s.hero];
  if (h.stamina <= 0) return backToMap();
  h.pos = s.at;
  h.stamina -= 1;
  displayScenarioAlt();
}

}  // namespace bv
