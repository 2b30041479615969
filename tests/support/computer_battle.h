// A fresh fast battle between two "AI (Easy)" sides, countries and heroes
// drawn from the seed, drawn and planned. Shared by the soak test and the
// battle benchmark.
#pragma once
#include <cstdint>

#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "game/battle/battle.h"
#include "game/core/state.h"
#include "game/data/tables.h"

namespace bvt {

// False when no country fits the type and tier (nothing is started).
inline bool startComputerBattle(uint64_t seed, int type, int tier) {
  eng::resetScheduler();
  eng::clearScene();
  bv::resetGameState();
  auto& g = bv::G();
  g.heroes = bv::tables().heroes__;
  eng::seedRandom(seed);
  const int n = (int)bv::eligibleCountries(type, tier).size();
  if (n == 0) return false;
  g.arrows[5] = type;
  g.arrows[6] = tier - 1;
  g.arrows[52] = g.arrows[53] = 1;
  g.arrows[1] = eng::rnd(0, n - 1);
  g.arrows[2] = eng::rnd(0, n - 1);
  g.arrows[9] = eng::rnd(0, (int)g.heroes.size() - 1);
  g.arrows[10] = eng::rnd(0, (int)g.heroes.size() - 1);
  g.battle = bv::freshBattle();
  bv::startBattle();
  return true;
}

}  // namespace bvt
