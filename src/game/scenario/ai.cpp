// The scenario's computer player. One run builds, buys, hires and re-equips
// at once, through the same handlers as a person's touches, and queues its
// heroes' steps, the garrison hand-over and a final redraw on one growing
// delay. Every queued action belongs to its run: a later run, the end of the
// turn, a battle, the result screen or the main menu leaves it without
// effect, and each step is checked again when it comes due.
#include <algorithm>
#include <cstdlib>

#include "engine/clock.h"
#include "engine/scheduler.h"
#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/ai.h"
#include "game/scenario/castle.h"

namespace bv {

namespace {

constexpr int kMoveAfterSelect = 50;
constexpr int kPocketPage = 51;  // the pocket window's selector
const char* const kSlotOrder[] = {"hat", "left", "right", "back"};

// The three meanings of a touch's hid, kept apart.
struct HeroTypePos {
  int v;  // position in the catalogue heroes: the tavern's portraits
};
struct HeroListPos {
  int v;  // position in sc_heroes: the hero screen's boxes
};
struct HeroIdent {
  int v;  // a hero's id: its body on the map
};

ScTouch built() {
  ScTouch e;
  e.phase = eng::Phase::Ended;
  e.touchType = "AI";
  return e;
}
ScTouch buildingCell(int cityid, const std::string& key) {
  ScTouch e = built();
  e.cityid = cityid;
  e.key = key;
  return e;
}
ScTouch acceptAmount(int cityid, int tier) {
  ScTouch e = built();
  e.cityid = cityid;
  e.tier = tier;
  return e;
}
ScTouch slideCell(int cityid, int slot, int row) {
  ScTouch e = built();
  e.cityid = cityid;
  e.pos = {slot, row};
  return e;
}
ScTouch portrait(int cityid, HeroTypePos t) {
  ScTouch e = built();
  e.cityid = cityid;
  e.hid = t.v;
  return e;
}
ScTouch wornItem(HeroListPos h, const std::string& slot) {
  ScTouch e = built();
  e.hid = h.v;
  e.slot = slot;
  return e;
}
ScTouch pocketBox(HeroListPos h, int number) {
  ScTouch e = built();
  e.hid = h.v;
  e.number = number;
  return e;
}
ScTouch heroBody(HeroIdent h) {
  ScTouch e = built();
  e.hid = h.v;
  return e;
}
ScTouch moveArrow(int px, int py) {
  ScTouch e = built();
  e.px = px;
  e.py = py;
  return e;
}

// ---- the immediate phases -------------------------------------------------------------------
void build(int p) {
  auto& cities = G().sc_cities;
  for (size_t i = 0; i < cities.size(); ++i) {
    if (cities[i].owner != p || cities[i].built != 0) continue;
    const std::string key = wantedBuilding(cities[i]);
    if (!key.empty()) buybuildingTouch(buildingCell(cities[i].cityid, key));
  }
}

void buy(int p) {
  const ScenarioPlayer* player = playerById(p);
  if (!player) return;
  auto& cities = G().sc_cities;
  for (size_t i = 0; i < cities.size(); ++i) {
    if (cities[i].owner != p) continue;
    for (int tier = 5; tier >= 1; --tier) {
      if (!isInArray(std::to_string(tier), cities[i].buildings)) continue;
      G().count = purchaseAmount(*player, cities[i], tier);
      countBar5(acceptAmount(cities[i].cityid, tier));
    }
  }
}

void hire(int p) {
  if (auto c = hireChoice(p)) buyHero(portrait(c->cityid, HeroTypePos{c->heroType}));
}

bool wears(const ScenarioHero& h, const std::string& slot) {
  for (int id : h.items)
    if (const ItemRecord* r = item(id); r && r->slot == slot) return true;
  return false;
}

// Puts on the best item of each slot when it lies in the pocket. The pocket
// window moves as a person's arrows move it, so the item shows in a box.
void equip(int p) {
  GameState& g = G();
  for (int i = 0; i < (int)g.sc_heroes.size(); ++i) {
    if (g.sc_heroes[i].owner != p) continue;
    for (const char* slot : kSlotOrder) {
      const int k = bestPocketItem(g.sc_heroes[i], slot);
      if (k < 0) continue;
      if (wears(g.sc_heroes[i], slot)) itemTouch(wornItem(HeroListPos{i}, slot));
      const int size = (int)g.sc_heroes[i].pocket.size();
      int& page = arrowSlot(kPocketPage);
      page = std::clamp(page, std::max(0, k - 3), std::min(k, std::max(0, size - 4)));
      pocketTouch(pocketBox(HeroListPos{i}, k + 1 - page));
    }
  }
}

// ---- the queued actions ---------------------------------------------------------------------
// Whether an action of run `serial` of player p may still act.
bool runLive(int serial, int p) {
  const GameState& g = G();
  return serial == g.aiSerial && !g.battle && g.sc_local.turn == p;
}

bool dropped(int hero) { return isInArray(hero, G().aiDropped); }
void drop(int hero) {
  if (!dropped(hero)) G().aiDropped.push_back(hero);
}

int indexOf(int hero) {
  const auto& hs = G().sc_heroes;
  for (int i = 0; i < (int)hs.size(); ++i)
    if (hs[i].id == hero) return i;
  return -1;
}

void selectStep(int serial, int p, const AiStep& s) {
  if (!runLive(serial, p) || dropped(s.hero)) return;
  if (!stepFits(s, p)) {
    drop(s.hero);
    return;
  }
  // A won attack leaves the hero selected; a second touch would clear it.
  if (selectedHero() == indexOf(s.hero)) return;
  // The view follows a walk that leaves it, so a person watching sees it.
  CellXY& camera = G().sc_local.camera;
  if (std::abs(s.from.x - camera.x) > 3 || std::abs(s.from.y - camera.y) > 3) camera = s.from;
  G().st = eng::nowMs();
  scHeroTouch(heroBody(HeroIdent{s.hero}));
}

void moveStep(int serial, int p, const AiStep& s) {
  if (!runLive(serial, p) || dropped(s.hero)) return;
  if (!stepFits(s, p) || selectedHero() != indexOf(s.hero)) {
    drop(s.hero);
    return;
  }
  heroMove(moveArrow(s.px, s.py));
  // A step that neither ends as a plain step nor starts a battle has opened
  // a dialog (a spell tower's); the computer answers none, so it goes at once.
  if (!G().battle && G().sc_local.selected != CellXY{0, 0}) displayScenario();
}

void schedule(const AiRun& run) {
  GameState& g = G();
  const int serial = ++g.aiSerial, p = run.player;
  g.aiDropped.clear();
  for (const AiAction& a : run.queue) {
    switch (a.kind) {
      case AiAction::Step:
        eng::timer(a.at, [serial, p, s = a.step] { selectStep(serial, p, s); }, kGroupScenario);
        eng::timer(a.at + kMoveAfterSelect, [serial, p, s = a.step] { moveStep(serial, p, s); },
                   kGroupScenario);
        break;
      case AiAction::HandOver:
        eng::timer(a.at, [serial, p] { if (runLive(serial, p)) armyMoving(p); }, kGroupScenario);
        break;
      case AiAction::Redraw:
        eng::timer(a.at, [serial, p] { if (runLive(serial, p)) displayScenario(); }, kGroupScenario);
        break;
    }
  }
}

}  // namespace

bool stepFits(const AiStep& s, int p) {
  const GameState& g = G();
  if (g.battle || g.sc_local.turn != p) return false;
  const ScenarioHero* h = heroById(s.hero);
  return h && h->owner == p && h->pos == s.from && stepOffered(*h, s.px, s.py) &&
         !stepOpensSiege(*h, s.px, s.py);
}

void armyMoving(int p) {
  GameState& g = G();
  for (int x = 1; x <= mapW(); ++x)
    for (int y = 1; y <= (int)g.sc_map[x - 1].size(); ++y) {
      const MapCell& cell = g.sc_map[x - 1][y - 1];
      if (cell.code != 1 || cell.owner.value_or(0) != p) continue;
      const int cityid = cellCityId(cell);
      for (int i = 0; i < (int)g.sc_heroes.size(); ++i) {
        if (g.sc_heroes[i].owner != p || g.sc_heroes[i].pos != CellXY{x, y}) continue;
        g.exchangePos = {x, y};
        for (int slot = 1; slot <= 5; ++slot) {
          ScCity* city = cityById(cityid);
          if (!city || !holdsStack(city->army[slot - 1])) continue;
          const ArmySlot& stack = *city->army[slot - 1];
          const Army& army = g.sc_heroes[i].army;
          int target = 0;
          for (int s = 1; s <= 5 && !target; ++s)
            if (holdsStack(army[s - 1]) && army[s - 1]->country == stack.country &&
                army[s - 1]->tier == stack.tier)
              target = s;
          for (int s = 1; s <= 5 && !target; ++s)
            if (!holdsStack(army[s - 1])) target = s;
          if (!target) continue;
          // A selection left by a person's touches would make the first
          // touch a second one.
          g.slSel = {};
          g.slSelCity = 0;
          slideSelect(slideCell(cityid, slot, 1));
          slideSelect(slideCell(cityid, target, 2));
        }
      }
    }
}

void aiTurn() {
  GameState& g = G();
  const int p = g.sc_local.turn;
  const ScenarioPlayer* player = playerById(p);
  if (!player || player->type == 0 || player->alive != 1 || g.battle) return;
  build(p);
  buy(p);
  AiRun run(p);
  if (mineYield(p) == 0) planMineWalks(run);
  planCastleWalks(run);
  queueHandOver(run);
  hire(p);
  equip(p);
  planObjectiveWalks(run);
  queueRedraw(run);
  schedule(run);
}

}  // namespace bv
