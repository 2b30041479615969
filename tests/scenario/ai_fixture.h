// The computer player's tests: a map with player 1 a computer player and
// player 2 a person, the scenario screen drawn, and helpers to run one turn
// of the computer on the virtual clock.
#pragma once
#include <string>
#include <vector>

#include "game/scenario/ai.h"
#include "game/scenario/castle.h"
#include "scenario_fixture.h"

namespace bvt {

class AiTest : public ScenarioTest {
 protected:
  // Player 1 (a computer) holds castle '1', player 2 (a person) castle '2'.
  void map(const std::vector<std::string>& rows, int mode = 1, std::vector<int> types = {1, 0}) {
    bv::G().battle.reset();
    eng::resetScheduler();
    build(textMap(rows, mode), {}, {}, types);
    bv::displayScenario();
  }
  static bv::ScenarioHero& hero(int n) { return bv::G().sc_heroes[n]; }
  static bv::ScCity& city(int id) { return *bv::cityById(id); }
  static bv::ScenarioPlayer& player(int id) { return *bv::playerById(id); }
  static void setArmy(bv::ScenarioHero& h, std::vector<bv::ArmySlot> stacks) {
    h.army = {};
    for (size_t i = 0; i < stacks.size(); ++i) h.army[i] = stacks[i];
  }
  // A second hero of the owner, standing at `at`.
  static bv::ScenarioHero& addHero(int owner, bv::CellXY at) {
    bv::ScenarioHero h = bv::G().sc_heroes[owner - 1];
    h.id = 50 + (int)bv::G().sc_heroes.size();
    h.owner = owner;
    h.pos = at;
    h.commander = 0;
    bv::G().sc_heroes.push_back(h);
    return bv::G().sc_heroes.back();
  }
  // Nothing for sale and nothing to build: a run that only walks.
  static void quietEconomy() {
    for (auto& c : bv::G().sc_cities) {
      c.built = 1;
      c.buyable = {0, 0, 0, 0, 0};
    }
  }
  // Runs the virtual clock to `t` ms after the run began.
  void until(int64_t t) { advance(t - (eng::nowMs() - start_)); }
  void run() {
    start_ = eng::nowMs();
    bv::aiTurn();
  }
  int64_t start_ = 0;
};

}  // namespace bvt
