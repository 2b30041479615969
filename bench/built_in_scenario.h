// A scenario on one of the built-in maps, started afresh for a benchmark.
#pragma once
#include <string>
#include <vector>

#include "engine/scene.h"
#include "game/core/catalogue.h"
#include "game/core/state.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"
#include "headless.h"

namespace bvb {

// The game state as at load (no stub battle record), the hero catalogue, and
// the map "map_" + key with the given country and hero choices, every
// player a person.
inline void startBuiltInScenario(const std::string& key, const std::vector<int>& countries,
                                 const std::vector<int>& heroes) {
  ensureHeadless();
  eng::clearScene();
  bv::resetGameState();
  bv::G().battle.reset();
  bv::reloadHeroes();
  bv::buildScenario(bv::tables().a_maps.at("map_" + key), countries, heroes, {});
}

}  // namespace bvb
