// The way in (only with online = 1), the online setup screen and the battle
// built from both choices.
#include <gtest/gtest.h>

#include "game/battle/battle.h"
#include "game/core/catalogue.h"
#include "game/data/tables.h"
#include "game/online/online.h"
#include "game/shell/menu.h"
#include "support/harness.h"

namespace bvt {
namespace {

using bv::G;

class OnlineSetupTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The settings document is written once the base fixture is up and before openFastBattle calls
    // startGame, so it is in place when the game starts.
    writeDoc("cfg", R"({"Music":1,"Sounds":0,"Vibrations":1,"Tutorial":26})");
  }
  void TearDown() override {
    // Online state is cleared first, while everything the base fixture set up still exists.
    bv::onlineReset();
    GameTest::TearDown();
  }
  // The main menu's "Fast Battle" with the setting given.
  void openFastBattle(bool online) {
    // The setting has to be in place before startGame. A failed ASSERT below leaves only this
    // helper, so the calling test still runs its own checks.
    eng::settings().online = online;
    startGame();
    tap(95, 164);
    ASSERT_TRUE(showsText("Type"));
  }
};

// A box is a centre with half extents. The comparison is strict, so a point on the edge is
// outside: with cx 240 and hw 50, x 289 is in and 290 is not.
bool contains(const eng::Box& a, float x, float y) {
  return std::abs(a.cx - x) < a.hw && std::abs(a.cy - y) < a.hh;
}

// Boxes overlap when their centres are closer than the summed half extents on both axes. Touching
// does not count: half widths 50 and 30 at distance 80 are apart.
bool overlaps(const eng::Box& a, const eng::Box& b) {
  return std::abs(a.cx - b.cx) < a.hw + b.hw && std::abs(a.cy - b.cy) < a.hh + b.hh;
}

// The setting is switched on between two visits to the setup screen without a restart, so the
// screen must follow its current value.
TEST_F(OnlineSetupTest, OnlyTheOnlineSettingShowsTheWayIn) {
  openFastBattle(false);
  EXPECT_FALSE(showsText("Fast Battle Online"));
  bv::menuDs();
  eng::settings().online = true;
  tap(95, 164);
  const Shown* label = findText("Fast Battle Online");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->x, 240, 1);
  EXPECT_GT(label->y, 280);
  // Its panel overlaps nothing of the screen but the backdrop.
  eng::Obj panel;
  // The last match in the draw list wins, so a larger object with a handler listed earlier, which
  // also contains the label's centre, is replaced.
  for (const eng::Obj& o : eng::drawList())
    if (o.hasHandler() && contains(eng::boxOf(o), label->x, label->y)) panel = o;
  ASSERT_TRUE(panel.valid());
  const eng::Box pb = eng::boxOf(panel);
  for (const eng::Obj& o : eng::drawList()) {
    // Objects with no opacity cannot be seen, so their boxes may lie under the panel.
    if (o == panel || o == label->obj || o.alpha() <= 0) continue;
    if (o.kind() == eng::Kind::Text && o.text().empty()) continue;  // panels' empty titles
    const eng::Box b = eng::boxOf(o);
    if (b.hw >= 200) continue;  // the backdrop and the full-screen panel
    if (std::abs(b.cx - pb.cx) < 1 && std::abs(b.cy - pb.cy) < 1) continue;  // its own plate
    EXPECT_FALSE(overlaps(pb, b)) << o.path() << o.text() << " at " << b.cx << "," << b.cy;
  }
  tap(label->x, label->y);
  EXPECT_TRUE(showsText("Tier"));
  EXPECT_TRUE(showsText("5"));
  EXPECT_FALSE(showsText("Fast Battle Online"));
}

// The entry points leave the selectors at arbitrary values, and onlineBattle has to bring each one
// into range before the screen uses it.
TEST_F(OnlineSetupTest, AlwaysTierFiveWithTheTypesCountriesAndABuiltInHero) {
  // A player's own hero makes the catalogue longer than the built-in list.
  writeDoc("heroes", R"([{"name":"Mine","country":"polandball","horse":1,"attr":[],"att":5,"def":5,"int":5}])");
  openFastBattle(true);
  const size_t builtIn = bv::tables().heroes__.size();
  ASSERT_EQ(G().heroes.size(), builtIn + 1) << "the player's hero is in the catalogue";

  struct Case { int type; int tierSlot; int country; int hero; };
  // Country 999 lies beyond the list and must be clamped to its last index. Hero index builtIn is
  // the player's own hero, one past the last built-in one.
  for (const Case& c : {Case{1, 0, 999, (int)builtIn}, Case{0, 2, 0, 0}, Case{1, 4, 1, 3}}) {
    SCOPED_TRACE(c.type);
    auto& a = G().arrows;
    a[5] = c.type;
    a[6] = c.tierSlot;
    a[1] = c.country;
    a[9] = c.hero;  // the fast-battle setup may leave it on the player's hero
    bv::onlineBattle();
    // Slots count from 0, so slot 4 is tier 5, whatever tier slot the case started with.
    EXPECT_EQ(a[6], 4);
    EXPECT_TRUE(showsText(c.type == 1 ? "Standard" : "One-tier"));
    EXPECT_TRUE(showsText("5"));
    EXPECT_FALSE(showsText("4"));
    const auto list = bv::eligibleCountries(c.type, 5);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(a[1], std::min(c.country, (int)list.size() - 1));
    EXPECT_EQ(G().lobby.selectedCountry, list[a[1]]);
    EXPECT_LT(a[9], (int)builtIn);
    // The catalogue shrinks to the built-in list here, which is why a hero index of builtIn or
    // more would point past its end.
    EXPECT_EQ(G().heroes, bv::tables().heroes__);
    for (const auto& country : list)  // "Standard" needs tiers 3, 4 and 5
      for (int t = c.type == 1 ? 3 : 5; t <= 5; ++t) EXPECT_NE(bv::unitType(country, t), nullptr);
  }
  // The type has no arrows; the country and hero selectors step and redraw.
  const int before = G().arrows[9];
  // Two selectors with two arrows each make four; a type or tier selector would raise the count.
  const int arrowsShown = countImages("arrow.png");
  EXPECT_EQ(arrowsShown, 4);
  tap(240 + 108, 238);
  EXPECT_EQ(G().arrows[9], before + 1);

  tap(22, 22);  // back to the fast-battle setup, then the menu
  EXPECT_TRUE(showsText("Type"));
  bv::menuDs();
  EXPECT_EQ(G().heroes.size(), builtIn + 1) << "own heroes back after the menu";
}

// The name becomes part of the test's name, so it must be unique and free of spaces. The tiers are
// those expected in rows 1 to 3.
struct Example {
  const char* name;
  int type;
  int tiers[3];
};

class PrepareBattle3Test : public OnlineSetupTest, public ::testing::WithParamInterface<Example> {};

TEST_P(PrepareBattle3Test, BuildsBothSidesFromTheGivenCountriesAndSizes) {
  const Example& ex = GetParam();
  auto& g = G();
  g.heroes = bv::tables().heroes__;
  // No screen is opened here, so the test fills the state prepareBattle3 works from by hand, with
  // all 129 slots at zero first.
  g.arrows.assign(129, 0);
  g.arrows[5] = ex.type;
  g.arrows[6] = 4;
  g.arrows[52] = 0;
  g.arrows[53] = 1;
  // The starting mana differs, 500 and 550, so sides mixed up would show in the mana check at the
  // end.
  g.heroes_.push_back({1, 1, {1, 2}, {}, 500, 5, {}});
  g.heroes_.push_back({2, 2, {1, 2}, {}, 550, 5, {}});
  g.battle = bv::freshBattle();
  bv::prepareBattle3(1, 2, "polandball", "russiaball", {12, 9, 4, 7, 2});
  const bv::Battle& b = *g.battle;
  const int counts[3] = {12, 9, 4};
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    // Both cells are optional and are dereferenced below, so an empty one must end the test here.
    ASSERT_TRUE(b.cell(r, 1) && b.cell(r, 11));
    EXPECT_EQ(b.cell(r, 1)->country, "polandball");
    EXPECT_EQ(b.cell(r, 11)->country, "russiaball");
    for (int col : {1, 11}) {
      EXPECT_EQ(b.cell(r, col)->tier, ex.tiers[r - 1]);
      EXPECT_EQ(b.cell(r, col)->count, counts[r - 1]);
      EXPECT_EQ(b.cell(r, col)->startCount, counts[r - 1]);
      EXPECT_EQ(b.cell(r, col)->slot, r);
    }
    EXPECT_EQ(b.cell(r, 1)->facing, 1);
    EXPECT_EQ(b.cell(r, 11)->facing, -1);
  }
  // Three rows with one stack per side make six; a stack in any column between 1 and 11 of these
  // rows would raise the count.
  int stacks = 0;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c) stacks += b.cell(r, c).has_value();
  EXPECT_EQ(stacks, 6) << "the fourth and fifth sizes are not used";
  EXPECT_EQ(b.mode, 1);
  EXPECT_EQ(b.hero, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(b.controller, (std::array<int, 2>{0, 1}));
  for (int i = 0; i < 2; ++i) {
    const auto& h = g.heroes_[i];
    // The hero id counts from 1 and the catalogue from 0, hence the minus one.
    const int in = g.heroes[h.hid - 1].intel;
    const int start = i == 0 ? 500 : 550;
    // Mana grows by one gain at the start of the battle and stops at the cap.
    EXPECT_EQ(h.mana, std::min(start + bv::manaGain(in, 5), bv::manaCap(in, 5)));
    ASSERT_TRUE(h.army[0] && h.army[2]);
    EXPECT_FALSE(h.army[3]);
  }
}

// Both examples use tier slot 4, that is tier 5: type 1 steps down to 5, 4, 3 and type 0 repeats
// 5.
INSTANTIATE_TEST_SUITE_P(Types, PrepareBattle3Test,
                         ::testing::Values(Example{"Standard", 1, {5, 4, 3}},
                                           Example{"OneTier", 0, {5, 5, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bvt
