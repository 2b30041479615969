// The built-in maps' neutral armies against the scenario's starting army,
// fought as a map fights them with the battle's computer player on both
// sides, every starting country over seeded fights. A weak guard falls to a
// starting army most of the time; a strong one waits for a grown army.
#include <gtest/gtest.h>

#include <sstream>

#include "scenario/scenario_fixture.h"
#include "support/guard_fight.h"

namespace {

class GuardBalanceTest : public bvt::ScenarioTest {};

std::string describe(const bvt::GuardRate& r) {
  std::ostringstream s;
  s << r.won << " of " << r.fights << " won, " << r.unfinished << " unfinished; " << r.weakest
    << " wins " << r.weakestRate;
  return s.str();
}

TEST_F(GuardBalanceTest, AStartingArmyUsuallyBeatsTheWeakGuardAndRarelyTheStrongOne) {
  const auto& t = bv::tables();
  ASSERT_EQ(t.map_guards.size(), t.maps_.size());
  for (const auto& [key, guards] : t.map_guards) {
    SCOPED_TRACE(key);
    const bvt::GuardRate weak = bvt::startingArmyRate(guards.weak, 20);
    EXPECT_EQ(weak.unfinished, 0) << describe(weak);
    EXPECT_GE(weak.rate(), 0.70) << describe(weak);
    EXPECT_LE(weak.rate(), 0.95) << describe(weak);
    EXPECT_GE(weak.weakestRate, 0.50) << describe(weak);
    const bvt::GuardRate strong = bvt::startingArmyRate(guards.strong, 10);
    EXPECT_EQ(strong.unfinished, 0) << describe(strong);
    EXPECT_LE(strong.rate(), 0.10) << describe(strong);
  }
}

// The measure must see the army it fights: the same weak guard with every
// stack grown sevenfold beats a starting army nearly always.
TEST_F(GuardBalanceTest, TheMeasureSeesAStrongerGuard) {
  bv::WildArmy grown = bv::tables().map_guards.at("twin_rivers").weak;
  grown.amount *= 7;
  const bvt::GuardRate r = bvt::startingArmyRate(grown, 10);
  EXPECT_LE(r.rate(), 0.15) << describe(r);
}

}  // namespace
