// A scenario's starting hero against a neutral army, as the map plays it: a
// computer player's hero with its starting army stands on the guard's cell
// of a built-in map and the fight goes through doAIBattle and prepareBattle2,
// both sides played by the battle's computer player on the virtual clock.
// Used by the guard-balance test.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "game/core/catalogue.h"
#include "game/core/state.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bvt {

// The scenario's countries, in selection order.
inline const std::vector<bv::CountryId>& startingCountries() { return bv::G().scn_all; }

// One fight: a built-in hero of country `country` (which one, from the seed)
// with its starting army, or with `army`, against `guard`. True when the
// hero wins, nullopt when the fight did not start or did not end within a
// day of play.
inline std::optional<bool> startingHeroBeats(uint64_t seed, const bv::CountryId& country,
                                             const bv::WildArmy& guard,
                                             const std::optional<bv::Army>& army = std::nullopt) {
  constexpr int64_t kLimitMs = 24LL * 60 * 60 * 1000;
  eng::resetScheduler();
  eng::clearScene();
  auto& g = bv::G();
  g.battle.reset();
  g.aiBg.reset();
  g.heroes = bv::tables().heroes__;
  eng::seedRandom(seed);
  int countryIndex = -1;
  for (int i = 0; i < (int)g.scn_all.size(); ++i)
    if (g.scn_all[i] == country) countryIndex = i;
  const auto candidates = bv::heroesOfCountry(country);
  if (countryIndex < 0 || candidates.empty()) return std::nullopt;
  const int heroPick = (int)(seed % candidates.size());
  const auto& map = bv::tables().a_maps.at("map_twin_rivers");
  if (!bv::buildScenario(map, {countryIndex, 0}, {heroPick, 0}, {1, 1})) return std::nullopt;
  // The hero has stepped onto the guard: it stands on the army's cell.
  bv::ScenarioHero& hero = g.sc_heroes[0];
  if (army) hero.army = *army;
  const int heroId = hero.id;
  const bv::CellXY at{hero.pos.x + 1, hero.pos.y};
  bv::MapCell* cell = bv::scCell(at.x, at.y);
  if (!cell) return std::nullopt;
  cell->env = 0;
  cell->code = 843;
  cell->data = guard;
  hero.pos = at;
  g.displBl = 1;
  bv::doAIBattle(0);
  if (!g.battle) return std::nullopt;
  const int64_t begin = eng::nowMs();
  while (g.battle && !g.battle->over && eng::pendingCount() > 0 &&
         eng::nowMs() - begin < kLimitMs)
    eng::advance(std::max<int64_t>(1, eng::nextDueMs() - eng::nowMs()));
  if (!g.battle || !g.battle->over) return std::nullopt;
  return bv::heroById(heroId) != nullptr && bv::scCell(at.x, at.y)->code != 843;
}

struct GuardRate {
  int fights = 0, won = 0, unfinished = 0;
  // The country that wins least often, and its rate.
  bv::CountryId weakest;
  double weakestRate = 1;
  double rate() const { return fights ? (double)won / fights : 0; }
};

// Every starting country against the guard over `seeds` seeds each.
inline GuardRate startingArmyRate(const bv::WildArmy& guard, int seeds, uint64_t firstSeed = 1) {
  GuardRate r;
  for (const bv::CountryId& c : startingCountries()) {
    int won = 0;
    for (int s = 0; s < seeds; ++s) {
      const auto result = startingHeroBeats(firstSeed + (uint64_t)s * 7919, c, guard);
      ++r.fights;
      if (!result) ++r.unfinished;
      if (result.value_or(false)) ++won;
    }
    r.won += won;
    const double rate = seeds ? (double)won / seeds : 0;
    if (rate < r.weakestRate) {
      r.weakestRate = rate;
      r.weakest = c;
    }
  }
  return r;
}

}  // namespace bvt
