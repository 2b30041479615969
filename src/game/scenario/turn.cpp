// The end of a turn and the new day: the turn passes to the next player
// still in the game; when it wraps to a lower id, heroes rest, cities may
// build again, mines and cities pay (less alliance shares), dwellings grow
// once a week, the calendar rolls over and alliances expire.
#include <algorithm>

#include "engine/clock.h"
#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

constexpr int kStamina = 5;
constexpr int kCityGold = 1000;

void earn(int player, int amount, bool gold) {
  if (ScenarioPlayer* p = playerById(player)) (gold ? p->money : p->minerals) += amount;
}

void mineIncome() {
  GameState& g = G();
  const auto& resources = tables().resources;
  for (const CellXY& r : g.sc_resources) {
    const MapCell* c = scCell(r.x, r.y);
    if (!c) continue;
    auto it = resources.find(c->code);
    int owner = c->mineOwner.value_or(0);
    if (it == resources.end() || owner == 0 || !playerById(owner)) continue;
    payShare(owner, it->second.first, true);
    payShare(owner, it->second.second, false);
  }
}

void cityIncome() {
  GameState& g = G();
  for (const ScCity& city : g.sc_cities) {
    if (city.owner == 0) continue;
    CellXY castle = castleOf(city.cityid);
    int standing = castle.x ? heroAt(castle.x, castle.y) : -1;
    if (standing >= 0)
      earn(g.sc_heroes[standing].owner, kCityGold, true);  // no shares
    else
      payShare(city.owner, kCityGold, true);
  }
}

void weeklyGrowth() {
  const auto& grow = tables().grow;
  for (ScCity& c : G().sc_cities)
    for (int j = 1; j <= 5 && j <= (int)grow.size(); ++j)
      if (isInArray(std::to_string(j), c.buildings)) {
        if ((int)c.buyable.size() < j) c.buyable.resize(j, 0);
        c.buyable[j - 1] += grow[j - 1];
      }
}

}  // namespace

GameDate nextDay(GameDate d) {
  if (++d.day == 8) {
    d.day = 1;
    if (++d.week == 5) {
      d.week = 1;
      if (++d.month == 13) {
        d.month = 1;
        ++d.year;
      }
    }
  }
  return d;
}

void payShare(int owner, int amount, bool gold) {
  int remaining = amount;
  for (const AllianceRecord& a : G().sc_all) {
    int pct = gold ? a.gold : a.minerals;
    bool pays = (a.first == owner && pct > 0) || (a.second == owner && pct < 0);
    if (!pays) continue;
    int share = (int)((long long)remaining * std::abs(pct) / 100);
    earn(a.first == owner ? a.second : a.first, share, gold);
    remaining -= share;
  }
  earn(owner, remaining, gold);
}

void newDay() {
  GameState& g = G();
  for (ScenarioHero& h : g.sc_heroes) h.stamina = kStamina;
  for (ScCity& c : g.sc_cities) c.built = 0;
  GameDate& d = g.sc_local.date;
  ++d.day;
  mineIncome();
  cityIncome();
  if (d.day == 8) {
    weeklyGrowth();
    d.day = 7;
    d = nextDay(d);
  }
  std::erase_if(g.sc_all, [&](const AllianceRecord& a) { return a.expiry == d; });
}

bool passTurn() {
  GameState& g = G();
  g.sc_local.selected = {0, 0};
  const int o = g.sc_local.turn, n = (int)g.sc_players.size();
  int next = 0;
  for (int k = 1; k <= n && !next; ++k) {  // one pass over the ids after o
    int id = ((o - 1 + k) % n + n) % n + 1;
    if (g.sc_players[id - 1].alive == 1) next = id;
  }
  if (!next) return false;
  g.sc_local.turn = next;
  if (next < o) newDay();
  g.sc_local.cityTop = 1;
  return true;
}

bool scTurn(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended) return true;
  // What the computer queued for the player whose turn ends must not move
  // the next player's heroes.
  eng::cancelGroup(kGroupScenario);
  if (checkGameEnded()) return true;
  if (!passTurn()) {
    scEndScreen(0, G().sc_local.mode);
    return true;
  }
  aiTurn();
  displayScenario();
  return true;
}

bool computersTurn() {
  const GameState& g = G();
  const ScenarioPlayer* p = playerById(g.sc_local.turn);
  return p && p->type != 0 && !g.battle;
}

Button scButton(float x, float y, const std::string& text, float fontSize,
                std::function<void()> action, float width, float height) {
  return newButton(x, y, text, fontSize, "", [action] {
    if (!computersTurn()) action();
  }, width, height);
}

bool settledSince(int64_t openedAtMs) { return eng::nowMs() - openedAtMs >= kDialogSettleMs; }

bool castleTouch(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended) return true;
  const CellXY& sel = G().sc_local.selected;
  if (sel.x != 0 && sel == CellXY{e.cellX, e.cellY} && heroAt(sel.x, sel.y) >= 0) return true;
  const MapCell* c = scCell(e.cellX, e.cellY);
  // Opened from the map, the castle screen shows its plain view, whatever
  // redraw replaced the last one.
  G().inside = 0;
  displayCastleSC(c ? cellCityId(*c) : e.cityid);
  return true;
}

}  // namespace bv
