// The slide panel and the garrison exchange: what the two rows show, the
// exchange rules as a table of touch pairs, the selection across cities and
// the computer player's built touches.
#include <map>

#include "castle_fixture.h"

namespace {

using bv::G;
using bvt::stack;

using Slots = std::map<int, bv::ArmySlot>;  // slot 1..5 -> stack

// Slots count from 1 and the army's places from 0, so slot 5 fills place 4. Slots not named stay
// empty; a slot outside 1 to 5 would index outside the army.
bv::Army army(const Slots& s) {
  bv::Army a;
  for (const auto& [slot, st] : s) a[slot - 1] = st;
  return a;
}

// Drives the panel by window position. Row 1 is the garrison and row 2 the hero, each with slots 1
// to 5.
class GarrisonTest : public bvt::CastleTest {
 protected:
  // The panel of city 1, open, past the guard.
  void openPanel(int cityid = 1) {
    // Set by hand because the panel is opened directly here, not by touches on the map.
    G().inside = 2;
    bv::displayCastleSC(cityid);
  }
  // Slot 3 is in the middle at 256; slot 1 is at 104 and slot 5 at 408.
  static float cellX(int slot) { return 256 + 76.0f * (slot - 3); }
  static float cellY(int row) { return row == 1 ? 124 : 212; }
  void touchCell(int slot, int row) { bvt::tap(cellX(slot), cellY(row)); }
  // The plate (selected) or panel picture of a cell.
  std::string cellPicture(int slot, int row) {
    // The plate is looked for first, so a cell that showed both pictures would count as selected.
    auto p = imageAt("img/gui_320x160_2.png", cellX(slot), cellY(row));
    return p ? "plate" : imageAt("img/gui_320x160_1.png", cellX(slot), cellY(row)) ? "panel" : "none";
  }
};

// Touches work in pairs: the first selects a cell, the second tries to move its stack and ends the
// selection whether or not anything moved.
TEST_F(GarrisonTest, TheExchangeAsATable) {
  struct Case {
    const char* name;
    Slots garrison, hero;
    std::vector<std::pair<int, int>> touches;  // {slot, row}
    Slots garrisonAfter, heroAfter;
    bv::SlideCell selected{};
    bool heroThere = true;
  };
  const bv::ArmySlot t1_16 = stack(1, 16), t1_13 = stack(1, 13), t2_6 = stack(2, 6), t2_5 = stack(2, 5);
  // A merge adds up in the cell touched second: 16 onto 13 leaves 29 there and empties the first
  // cell. Without a hero, row 2 touches still use up the selection; otherwise the last touch would
  // move the garrison's stack to slot 2.
  const Case cases[] = {
      {"garrison onto a like hero stack", {{1, t1_16}}, {{3, t1_13}}, {{1, 1}, {3, 2}}, {}, {{3, stack(1, 29)}}},
      {"hero onto a like garrison stack", {{1, t1_16}}, {{3, t1_13}}, {{3, 2}, {1, 1}}, {{1, stack(1, 29)}}, {}},
      {"onto an unlike stack", {{1, t2_6}}, {{3, t1_13}}, {{3, 2}, {1, 1}}, {{1, t2_6}}, {{3, t1_13}}},
      {"an empty first cell", {{1, t1_16}}, {{3, t1_13}}, {{2, 1}, {1, 1}}, {{1, t1_16}}, {{3, t1_13}}},
      {"the same cell twice", {{1, t1_16}}, {}, {{1, 1}, {1, 1}}, {{1, t1_16}}, {}},
      {"a first touch selects, also an empty cell", {{1, t1_16}}, {}, {{4, 2}}, {{1, t1_16}}, {}, {4, 2}},
      {"garrison reordered", {{1, t1_16}, {2, t2_6}}, {}, {{1, 1}, {5, 1}}, {{2, t2_6}, {5, t1_16}}, {}},
      {"hero reordered and merged", {}, {{1, t1_13}, {4, stack(1, 2)}}, {{4, 2}, {1, 2}}, {}, {{1, stack(1, 15)}}},
      {"a country apart is unlike", {{1, stack(1, 3, "greeceball")}}, {{1, t1_13}}, {{1, 1}, {1, 2}},
       {{1, stack(1, 3, "greeceball")}}, {{1, t1_13}}},
      {"the hero gives all", {}, {{1, t1_13}, {2, t2_5}}, {{1, 2}, {3, 1}, {2, 2}, {4, 1}},
       {{3, t1_13}, {4, t2_5}}, {}},
      {"no hero in the castle", {{1, t1_16}}, {}, {{1, 1}, {3, 2}, {3, 2}, {2, 1}}, {{1, t1_16}}, {}, {}, false},
  };
  for (const Case& c : cases) {
    // Each case starts from a new scenario, so no army or selection is left from the one before.
    build(bvt::smallMap());
    city().army = army(c.garrison);
    hero(0).army = army(c.hero);
    if (c.heroThere) heroInCastle();
    openPanel();
    for (auto [slot, row] : c.touches) touchCell(slot, row);
    EXPECT_EQ(city().army, army(c.garrisonAfter)) << c.name;
    EXPECT_EQ(hero(0).army, army(c.heroAfter)) << c.name;
    EXPECT_EQ(G().slSel, c.selected) << c.name;
    EXPECT_EQ(G().inside, 2) << c.name;
    if (c.heroThere) {
      // Touches on the panel must not reach the map below and move the hero off the castle.
      EXPECT_EQ(hero(0).pos, bv::castleOf(1)) << c.name;
    }
  }
}

TEST_F(GarrisonTest, TheRowsShowGarrisonAndHero) {
  city().army = army({{2, stack(2, 6)}});
  hero(0).army = army({{1, stack(1, 13)}, {5, stack(3, 4)}});
  heroInCastle();
  openPanel();
  EXPECT_EQ(G().exchangePos, bv::castleOf(1));
  for (int slot = 1; slot <= 5; ++slot) {
    // The faint castle and body lie behind all five cells of their rows, filled or not, so they
    // are expected for every slot.
    auto castle = imageAt("img/map/building/1.png", cellX(slot), cellY(1));
    auto body = imageAt("img/countries/polandball/1.png", cellX(slot), cellY(2));
    ASSERT_TRUE(castle && body) << slot;
    EXPECT_FLOAT_EQ(castle->alpha, 0.5f);
    EXPECT_FLOAT_EQ(body->alpha, 0.5f);
    EXPECT_EQ(cellPicture(slot, 1), "panel");
  }
  // A unit's picture is drawn 4 units above the cell's centre and numbered by the stack's level.
  EXPECT_TRUE(imageAt("img/countries/polandball/2.png", cellX(2), cellY(1) - 4));
  EXPECT_TRUE(imageAt("img/countries/polandball/3.png", cellX(5), cellY(2) - 4));
  for (const char* n : {"6", "13", "4"}) EXPECT_TRUE(bvt::showsText(n)) << n;
  EXPECT_EQ(bvt::countImages("img/exit.png"), 1);  // the exit icon only
  touchCell(2, 1);
  EXPECT_EQ(cellPicture(2, 1), "plate");
  // The tab closes the panel and forgets the selection.
  bvt::tap(16, 160);
  // Closing by the tab clears the selection, unlike leaving by the exit icon, which keeps it for
  // the same city.
  EXPECT_EQ(G().slSel, bv::SlideCell{});
  EXPECT_TRUE(imageAt("img/slide.png", 464, 160));
}

TEST_F(GarrisonTest, AnOccupierDoesNotTradeButStaysTheRebelsTarget) {
  bv::ScenarioHero& enemy = hero(1);
  enemy.pos = bv::castleOf(1);
  // Copies taken before the panel opens, to compare with after the touches.
  const bv::Army before = enemy.army, garrison = city().army;
  openPanel();
  // The exit picture appears five times more than with the player's own hero in the castle, as
  // many times as the hero row has slots.
  EXPECT_EQ(bvt::countImages("img/exit.png"), 1 + 5);
  EXPECT_FALSE(bvt::findImage("img/countries/polandball/1.png") &&
               imageAt("img/countries/polandball/1.png", cellX(1), cellY(2)));
  // The pairs try garrison to hero, hero to garrison and a move within the hero row. The first
  // entry is spelled std::array because the bare braces after it take their type from it.
  for (auto [s1, r1, s2, r2] : {std::array{1, 1, 3, 2}, {1, 2, 3, 1}, {1, 2, 2, 2}}) {
    touchCell(s1, r1);
    touchCell(s2, r2);
  }
  EXPECT_EQ(enemy.army, before);
  EXPECT_EQ(city().army, garrison);
  EXPECT_TRUE(bvt::findImage("img/attack.png"));
}

TEST_F(GarrisonTest, ASelectionBelongsToItsCity) {
  build(bvt::textMap({"1...1....", ".........", ".........", ".........", ".........", ".........",
                      ".........", "........2", "........."}));
  const int a = 1, b = 2;  // both player 1's
  ASSERT_EQ(bv::cityById(b)->owner, 1);
  // Left with a selection by the exit icon: the same city still has it.
  openPanel(a);
  touchCell(1, 1);
  bvt::press(20, 20);
  bvt::advance(1);
  openPanel(a);
  EXPECT_EQ(cellPicture(1, 1), "plate");
  // The selection kept from before makes this the second touch of a pair, so the stack moves from
  // slot 1 to slot 4.
  touchCell(4, 1);
  EXPECT_FALSE(bv::cityById(a)->army[0]);
  EXPECT_TRUE(bv::cityById(a)->army[3]);
  // Another city's panel shows none and starts afresh.
  touchCell(2, 1);
  bvt::press(20, 20);
  bvt::advance(1);
  openPanel(b);
  EXPECT_EQ(cellPicture(2, 1), "panel");
  const bv::Army before = bv::cityById(b)->army;
  // Slot 2 was left selected in the other city. If that carried over, this would be a second touch
  // and could move city 2's stack; it has to count as a first one.
  touchCell(5, 1);
  EXPECT_EQ(bv::cityById(b)->army, before);
  EXPECT_EQ(G().slSel, (bv::SlideCell{5, 1}));
  EXPECT_EQ(cellPicture(5, 1), "plate");
}

TEST_F(GarrisonTest, BuiltTouchesOfTheComputerPlayer) {
  heroInCastle();
  hero(0).army = {};
  bv::cityById(1)->army = army({{1, stack(1, 16)}, {2, stack(2, 6)}});
  // No panel is opened in this test, so the place of the exchange is set by hand.
  G().exchangePos = bv::castleOf(1);
  // Two pairs of touches, each moving a garrison stack to the same slot of the hero's emptied
  // army.
  bv::slideSelect(cell(1, 1));
  bv::slideSelect(cell(1, 2));
  bv::slideSelect(cell(2, 1));
  bv::slideSelect(cell(2, 2));
  EXPECT_EQ(hero(0).army, army({{1, stack(1, 16)}, {2, stack(2, 6)}}));
  EXPECT_EQ(G().slSel, bv::SlideCell{});
  // A cell that is no castle's trades with nobody.
  G().exchangePos = {5, 5};
  // The hero stands on the very cell, so the refusal is due to the missing castle and not to a
  // missing hero.
  hero(0).pos = {5, 5};
  bv::slideSelect(cell(1, 2));
  bv::slideSelect(cell(3, 1));
  EXPECT_FALSE(city().army[2]);
  EXPECT_TRUE(hero(0).army[0]);
  // Cells outside the rows are ignored.
  for (auto [s, r] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 3}}) bv::slideSelect(cell(s, r));
  EXPECT_EQ(G().slSel, bv::SlideCell{});
}

}  // namespace
