// A scenario of computer players only on a map of the list, started through
// the selection screen's own path and played as a person watching it would: the
// end-turn icon once the computer's queued actions have run, the report's
// exit after each battle. Shared by the scenario soak and the benchmarks.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "game/core/catalogue.h"
#include "game/core/state.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bvt {

// Centre of the first visible picture whose path ends with the suffix (the
// benchmarks have no test harness to ask).
inline std::optional<std::pair<float, float>> pictureAt(const std::string& suffix) {
  for (const eng::Obj& o : eng::drawList()) {
    const std::string& path = o.path();
    if (o.kind() == eng::Kind::Image && o.alpha() > 0 && path.size() >= suffix.size() &&
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return std::make_pair(o.x(), o.y());
  }
  return std::nullopt;
}

// The stored files must exist (a started game or reloadMaps()); countries and
// heroes are drawn from the seed. False when the map is unknown or the
// scenario did not start.
inline bool startComputerScenario(uint64_t seed, const std::string& mapKey) {
  eng::resetScheduler();
  eng::clearScene();
  bv::resetGameState();
  auto& g = bv::G();
  g.battle.reset();  // as the main menu leaves it
  bv::reloadHeroes();
  bv::reloadMaps();
  eng::seedRandom(seed);
  int pick = -1;  // the first entry of that key: a built-in one before the player's
  for (int i = 0; i < (int)g.maps.size() && pick < 0; ++i)
    if (g.maps[i].key == mapKey) pick = i;
  if (pick < 0) return false;
  g.arrows[13] = pick;
  for (int n = 1; n <= 4; ++n) {
    const int c = eng::rnd(0, (int)g.scn_all.size() - 1);
    g.arrows[26 + 2 * n] = c;
    g.arrows[27 + 2 * n] = eng::rnd(0, std::max(0, (int)bv::heroesOfCountry(g.scn_all[c]).size() - 1));
  }
  g.PtC = {1, 1, 1, 1};
  return bv::startScenario();
}

// What must hold after every turn; one line per fault, none when all is well.
inline std::vector<std::string> scenarioFaults() {
  const auto& g = bv::G();
  std::vector<std::string> out;
  std::set<std::pair<int, int>> taken;
  auto stacks = [&](const bv::Army& a, const std::string& who) {
    for (const auto& s : a)
      if (s && s->count <= 0) out.push_back(who + " has a stack of " + std::to_string(s->count));
  };
  for (const bv::ScenarioHero& h : g.sc_heroes) {
    const std::string who = "hero " + std::to_string(h.id);
    const bv::MapCell* c = bv::scCell(h.pos.x, h.pos.y);
    if (!c)
      out.push_back(who + " is outside the map");
    else if (c->env != 0)
      out.push_back(who + " stands on an obstacle");
    if (!taken.insert({h.pos.x, h.pos.y}).second) out.push_back(who + " shares its cell");
    stacks(h.army, who);
    std::set<std::string> slots;
    for (int id : h.items)
      if (const bv::ItemRecord* r = bv::item(id); r && !slots.insert(r->slot).second)
        out.push_back(who + " wears two items of slot " + r->slot);
  }
  for (const bv::ScenarioPlayer& p : g.sc_players)
    if (p.money < 0 || p.minerals < 0) out.push_back("player " + std::to_string(p.id) + " is in debt");
  for (const bv::ScCity& c : g.sc_cities) {
    for (int n : c.buyable)
      if (n < 0) out.push_back("city " + std::to_string(c.cityid) + " sells a negative amount");
    stacks(c.army, "city " + std::to_string(c.cityid));
  }
  return out;
}

struct ScenarioPlay {
  bool ended = false;  // the result screen shows
  bool stuck = false;  // a turn never became idle, or nothing could be touched
  int turns = 0;
  int battles = 0;
  int64_t virtualMs = 0;
};

// Plays until the result screen or until day lastDay has been played;
// afterTurn runs whenever a turn has played out, before its end-turn touch.
inline ScenarioPlay playComputerScenario(long lastDay, const std::function<void()>& afterTurn = {}) {
  constexpr int64_t kTurnLimitMs = 60LL * 60 * 1000;  // an hour of play for one turn
  ScenarioPlay p;
  const int64_t begin = eng::nowMs();
  int64_t turnStart = begin;
  bool inBattle = false;
  while (true) {
    const auto& g = bv::G();
    if (g.battle && !inBattle) ++p.battles;
    inBattle = g.battle.has_value();
    if (eng::pendingCount() > 0) {
      if (eng::nowMs() - turnStart > kTurnLimitMs) {
        p.stuck = true;
        break;
      }
      eng::advance(std::max<int64_t>(1, eng::nextDueMs() - eng::nowMs()));
      continue;
    }
    if (g.battle) {
      if (!g.battle->over) {
        p.stuck = true;  // a side waits for a person
        break;
      }
      eng::tap(240, 176);  // the report's exit
      continue;
    }
    if (pictureAt("img/background/end_1.png")) {
      p.ended = true;
      break;
    }
    if (afterTurn) afterTurn();
    if (g.sc_local.date.dayNumber() > lastDay) break;
    const auto turn = pictureAt("img/turn.png");
    if (!turn) {
      p.stuck = true;
      break;
    }
    eng::tap(turn->first, turn->second);
    ++p.turns;
    turnStart = eng::nowMs();
  }
  p.virtualMs = eng::nowMs() - begin;
  return p;
}

}  // namespace bvt
