// Lookups in the scenario state by identity (a hero by its id, a city by its
// cityid, a player by its id) and by map cell, and the touch carrier that
// turns a picture's fields into a scenario touch.
#include "game/scenario/scenario.h"

namespace bv {

namespace {

// What a person may still touch while a computer player has the turn: the
// end-turn icon, and what only moves the view (the lists and the camera).
bool openToPersonNow(bool (*fn)(const ScTouch&)) {
  for (auto open : {scTurn, ccTouch, cUp, cDown, cUp2, cDown2, moveCamera})
    if (fn == open) return true;
  return false;
}

}  // namespace

void scListen(eng::Obj o, bool (*fn)(const ScTouch&)) {
  o.setHandler([o, fn](const eng::Touch& t) {
    // The computer plays its own turn through touches built in code; a
    // person's touch acts for nobody then.
    if (t.touchType.empty() && computersTurn() && !openToPersonNow(fn)) return true;
    ScTouch e;
    e.phase = t.phase;
    e.x = t.x;
    e.y = t.y;
    e.time = t.time;
    e.touchType = t.touchType;
    e.target = o;
    e.cellX = (int)o.num("cx");
    e.cellY = (int)o.num("cy");
    e.cityid = (int)o.num("cityid");
    e.hid = (int)o.num("hid");
    e.px = (int)o.num("px");
    e.py = (int)o.num("py");
    e.number = (int)o.num("number");
    e.slot = o.str("slot");
    e.spell = (int)o.num("spell");
    e.key = o.str("key");
    e.tier = (int)o.num("tier");
    e.pos = {(int)o.num("posSlot"), (int)o.num("posRow")};
    e.index = (int)o.num("index");
    return fn(e);
  });
}

ScenarioHero* heroById(int id) {
  for (ScenarioHero& h : G().sc_heroes)
    if (h.id == id) return &h;
  return nullptr;
}

ScCity* cityById(int cityid) {
  for (ScCity& c : G().sc_cities)
    if (c.cityid == cityid) return &c;
  return nullptr;
}

ScenarioPlayer* playerById(int id) {
  auto& ps = G().sc_players;
  if (id < 1 || id > (int)ps.size()) return nullptr;
  return &ps[id - 1];
}

int mapW() { return (int)G().sc_map.size(); }
int mapH() { return G().sc_map.empty() ? 0 : (int)G().sc_map[0].size(); }

MapCell* scCell(int x, int y) {
  auto& m = G().sc_map;
  if (x < 1 || x > (int)m.size() || y < 1 || y > (int)m[x - 1].size()) return nullptr;
  return &m[x - 1][y - 1];
}

int heroAt(int x, int y) {
  const auto& hs = G().sc_heroes;
  for (int i = (int)hs.size() - 1; i >= 0; --i)
    if (hs[i].pos.x == x && hs[i].pos.y == y) return i;
  return -1;
}

int cellCityId(const MapCell& c) {
  if (auto* n = std::get_if<double>(&c.data)) return (int)*n;
  if (auto* r = std::get_if<CityRef>(&c.data)) return r->cityid;
  return 0;
}

int cellKind(const MapCell& c) {
  if (auto* n = std::get_if<double>(&c.data)) return (int)*n;
  return 0;
}

CellXY castleOf(int cityid) {
  const auto& m = G().sc_map;
  for (int x = 1; x <= (int)m.size(); ++x)
    for (int y = 1; y <= (int)m[x - 1].size(); ++y) {
      const MapCell& c = m[x - 1][y - 1];
      if (c.code == 1 && cellCityId(c) == cityid) return {x, y};
    }
  return {0, 0};
}

eng::Color ownerColour(int id) {
  const auto& cs = G().colors;
  if (id < 0 || id >= (int)cs.size()) return cs[0];
  return cs[id];
}

std::vector<int> ownCities(int player) {
  std::vector<int> out;
  const auto& cs = G().sc_cities;
  for (int i = 0; i < (int)cs.size(); ++i)
    if (cs[i].owner == player) out.push_back(i);
  return out;
}

std::vector<int> ownHeroes(int player) {
  std::vector<int> out;
  const auto& hs = G().sc_heroes;
  for (int i = 0; i < (int)hs.size(); ++i)
    if (hs[i].owner == player) out.push_back(i);
  return out;
}

}  // namespace bv
