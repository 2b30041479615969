// Small country tables in place of the shipped ones for the balance tools,
// restored after every test.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "game/data/tables.h"
#include "support/harness.h"

namespace bvt {

inline bv::UnitType unit(int att, int def, int acc, int sp, bv::Cost cost = {}) {
  return bv::UnitType{"Unit", att, def, acc, sp, cost, std::nullopt};
}

// Every picture on the screen was drawn by the generator (a missing one
// loads as an empty placeholder).
inline void expectEveryPictureDrawn() {
  for (const eng::Obj& o : eng::drawList()) {
    if (o.kind() == eng::Kind::Image) {
      EXPECT_GT(o.width(), 0) << o.path();
    }
  }
}

class TablesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    saved_ = bv::tables();
  }
  void TearDown() override {
    bv::tablesMut() = saved_;
    GameTest::TearDown();
  }
  // The countries in this order, with their ranged tiers.
  void useCountries(std::vector<std::pair<bv::CountryId, bv::CountryRecord>> countries,
                    std::map<bv::CountryId, std::vector<int>> archers = {}) {
    bv::Tables& t = bv::tablesMut();
    t.countries = std::move(countries);
    t.archers = std::move(archers);
  }
  bv::Tables saved_;
};

}  // namespace bvt
