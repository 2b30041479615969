// The start of a scenario: the state built from a map file and the choices
// of the selection screen, the starting heroes, and the deferred redraws
// through which scenario actions return to the scenario screen.
#include <algorithm>

#include "engine/scheduler.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

constexpr int kMapSlot = 13;
int countrySlot(int owner) { return 26 + 2 * owner; }
int heroSlot(int owner) { return 27 + 2 * owner; }

int slotValue(int slot) {
  const auto& a = G().arrows;
  return slot >= 0 && slot < (int)a.size() ? a[slot] : 0;
}

const CountryId& countryChoice(const std::vector<int>& sel, int owner) {
  const auto& all = G().scn_all;
  int v = owner >= 1 && owner <= (int)sel.size() ? sel[owner - 1] : 0;
  return all[std::clamp(v, 0, (int)all.size() - 1)];
}

void resetScenario() {
  GameState& g = G();
  g.sc_local = ScLocal{};
  g.sc_map.clear();
  g.sc_cities.clear();
  g.sc_heroes.clear();
  g.sc_players.clear();
  g.sc_resources.clear();
  g.sc_all.clear();
  g.sc_all_o.clear();
  g.tm_heroes.clear();
  g.buildingOn = 0;
  g.displBl = 0;
  // The castle screen's exchange starts afresh: city ids repeat from game to game.
  g.slSel = {};
  g.slSelCity = 0;
  g.exchangePos = {};
  // Hero ids repeat too: no pocket choice of the last game's Hero Info.
  g.jdsajd2 = 0;
  g.jdsajdId = 0;
}

// A call ms later through a short transition of the carrier (the back key
// cancels it with every game group).
void after(eng::Obj carrier, int ms, void (*fn)()) {
  eng::Tween tw;
  tw.time = ms;
  tw.group = kGroupUi;
  tw.onComplete = fn;
  eng::transition(carrier, tw);
}

// A redraw one frame later, after the current handler has returned.
eng::Obj deferredRedraw() {
  GameState& g = G();
  eng::Obj carrier = displayNewText("", 0, 0, "", 1);
  g.wait = 1;
  g.inside = 0;
  after(carrier, 1, [] { displayScenario(); });
  return carrier;
}

// "franceball" plays in white: the first of this game's players of that
// country does (a second one keeps its own colour, so no two players look
// alike); every other owner has the colour of the static data, whatever
// an earlier game painted.
void whitenFranceball() {
  GameState& g = G();
  restoreOwnerColours();
  for (const ScenarioPlayer& p : g.sc_players)
    if (p.country == "franceball" && p.id >= 1 && p.id < (int)g.colors.size()) {
      g.colors[p.id] = {1, 1, 1};
      return;
    }
}

}  // namespace

Army startingArmy(const CountryId& c, int n1, int n2) {
  Army a;
  a[0] = ArmySlot{c, 1, n1};
  a[1] = ArmySlot{c, 2, n2};
  return a;
}

void tmAddPlayer(int owner, int hid) {
  GameState& g = G();
  if (hid < 1 || hid > (int)g.heroes.size()) return;
  const HeroType& t = g.heroes[hid - 1];
  ScenarioHero h;
  h.id = (int)g.tm_heroes.size() + 1;
  h.hid = hid;
  h.owner = owner;
  h.army = startingArmy(t.allowed.value_or(t.country), 13, 5);
  h.pos = {h.id, h.id};  // placed by the start
  if (t.att > 9) h.spells.push_back(13);
  if (t.def > 9) h.spells.push_back(5);
  if (t.intel > 9) h.spells.push_back(14);
  g.tm_heroes.push_back(std::move(h));
}

bool buildScenario(const MapFile& m, const std::vector<int>& countrySel,
                   const std::vector<int>& heroSel, const std::vector<int>& types) {
  GameState& g = G();
  resetScenario();
  g.sc_map = m.grid;
  g.sc_local.mode = m.mode.mode;
  g.sc_local.base = {m.mode.x, m.mode.y};
  const auto& resources = tables().resources;
  for (int x = 1; x <= (int)g.sc_map.size(); ++x)
    for (int y = 1; y <= (int)g.sc_map[x - 1].size(); ++y)
      if (resources.count(g.sc_map[x - 1][y - 1].code)) g.sc_resources.push_back({x, y});

  const int p = (int)mapOwners(m).size();
  if (p < 2) return false;

  for (int n = 1; n <= p; ++n) {
    const CountryId& c = countryChoice(countrySel, n);
    std::vector<int> cands = heroesOfCountry(c);
    if (cands.empty()) {
      resetScenario();
      return false;
    }
    int pick = n <= (int)heroSel.size() ? heroSel[n - 1] : 0;
    if (pick < 0 || pick >= (int)cands.size()) pick = 0;
    int type = n <= (int)types.size() ? types[n - 1] : 0;
    g.sc_players.push_back({n, c, 5000, 250, 1, type});
    tmAddPlayer(n, cands[pick]);
  }
  g.sc_heroes = g.tm_heroes;

  // Each hero below its owner's castle: the topmost one of the last column
  // that holds one.
  for (ScenarioHero& h : g.sc_heroes)
    for (int x = 1; x <= (int)g.sc_map.size(); ++x) {
      const auto& col = g.sc_map[x - 1];
      for (int y = 1; y <= (int)col.size(); ++y)
        if (col[y - 1].code == 1 && col[y - 1].owner.value_or(0) == h.owner) {
          h.pos = {x, y + 1};
          h.commander = 1;
          break;
        }
    }

  for (const ScenarioCity& file : m.cities) {
    ScCity c;
    c.owner = file.owner;
    c.cityid = file.cityid;
    c.country = countryChoice(countrySel, file.owner);
    // Five tiers for sale whatever the file lists.
    for (int j = 0; j < 5 && j < (int)file.buyable.size(); ++j)
      c.buyable[j] = std::max(0, file.buyable[j]);
    c.army = startingArmy(c.country, 16, 6);
    g.sc_cities.push_back(std::move(c));
  }
  whitenFranceball();

  // A mine owned, in a hand-edited file, by a player the map does not have
  // belongs to nobody.
  for (const CellXY& r : g.sc_resources) {
    MapCell& cell = g.sc_map[r.x - 1][r.y - 1];
    if (cell.mineOwner && (*cell.mineOwner < 0 || *cell.mineOwner > p)) cell.mineOwner = 0;
  }
  return true;
}

bool startScenario() {
  GameState& g = G();
  int pick = slotValue(kMapSlot);
  if (pick < 0 || pick >= (int)g.maps.size()) return false;
  std::optional<MapFile> m = loadMapFile(g.maps[pick].key);
  if (!m || !mapProblem(*m).empty()) {
    // Shows why under the map's name (the file may have gone meanwhile).
    scenarioSel1();
    return false;
  }
  std::vector<int> countries, heroes;
  for (int n = 1; n <= kMaxPlayers; ++n) {
    countries.push_back(slotValue(countrySlot(n)));
    heroes.push_back(slotValue(heroSlot(n)));
  }
  if (!buildScenario(*m, countries, heroes, g.PtC)) return false;
  eng::timer(100, [] { aiTurn(); }, kGroupScenario);  // doai
  displayScenarioAlt();
  return true;
}

bool scenarioStart(const eng::Touch& t) {
  if (t.phase == eng::Phase::Ended) startScenario();
  return true;
}

void displayScenarioAlt() { deferredRedraw(); }

bool displayScenarioAlt1(const eng::Touch& t) {
  if (t.phase != eng::Phase::Ended) return true;
  G().battle.reset();
  after(deferredRedraw(), 2, aiTurn);
  return true;
}

}  // namespace bv
