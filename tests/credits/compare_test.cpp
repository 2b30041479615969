// The tier choice and the comparison matrix, read from the display list.
#include <gtest/gtest.h>

#include <string>

#include "credits/fixture.h"
#include "game/core/state.h"
#include "game/credits/credits.h"

using namespace bv;

namespace {

using CompareTest = bvt::TablesTest;

// One colour per class, from best to worst: cyan OP, magenta Pro, green Good, yellow Avg and red
// Shit. Black and white are the text colours, white being used on red only.
const eng::Color kCyan{0, 1, 1}, kMagenta{1, 0, 1}, kGreen{0, 1, 0}, kYellow{1, 1, 0},
    kRed{1, 0, 0}, kBlack{0, 0, 0}, kWhite{1, 1, 1};

bool same(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The object of a kind centred at (x, y), if any.
eng::Obj at(eng::Kind kind, float x, float y) {
  // A cell's rectangle and its text share one centre, so the kind is what tells them apart.
  // Coordinates must match exactly; with no match the result is not valid().
  for (const eng::Obj& o : eng::drawList())
    if (o.kind() == kind && o.x() == x && o.y() == y) return o;
  return {};
}

// A country whose tier-t unit is u (lower tiers are filler).
CountryRecord withTier(int tier, const UnitType& u) {
  // The filler places u at index tier - 1. The country ends there, so it has every tier up to this
  // one and none above.
  CountryRecord c;
  for (int i = 1; i < tier; ++i) c.units.push_back(bvt::unit(5, 5, 5, 5));
  c.units.push_back(u);
  return c;
}

// The row's unit strikes the column's unit. The ranged flag makes only the row country an archer,
// and cell and text are the colours expected for the class.
struct CellCase {
  const char* what;
  int tier;
  UnitType row, column;
  bool ranged;
  const char* shows;
  eng::Color cell, text;
};

// A cell reads damage/accuracy, and the class comes from their sum against limits that grow with
// the tier. At tier 4, 5 + 14 = 19 passes 18.2 and is OP, while 5 + 13 = 18 is only Pro. At tier 1
// a sum of 13 is already OP. The column's speed lowers accuracy: 10 against speed 7 shows 7.
TEST_F(CompareTest, CellsShowDamageAndAccuracyInTheirClass) {
  using bvt::unit;
  const CellCase cases[] = {
      {"exact decimals: 13.1 - 10.1 is 3", 1, unit(10, 0, 10, 0), unit(0, 10, 0, 7), false, "3/7",
       kGreen, kBlack},
      {"ranged 0.7 of 90 is 63", 1, unit(70, 0, 5, 0), unit(0, 2, 0, 9), true, "63/1", kCyan, kBlack},
      {"ranged below 1 after 0.7 is 1", 3, unit(3, 0, 4, 0), unit(0, 10, 0, 3), true, "1/3", kRed,
       kWhite},
      {"melee below 1 is 1", 1, unit(1, 0, 6, 0), unit(0, 5, 0, 0), false, "1/6", kYellow, kBlack},
      {"tier 1, f 1: 13 is OP", 1, unit(10, 0, 10, 0), unit(0, 10, 0, 0), false, "3/10", kCyan,
       kBlack},
      {"tier 1, f 1: 12 is Pro", 1, unit(10, 0, 9, 0), unit(0, 10, 0, 0), false, "3/9", kMagenta,
       kBlack},
      {"tier 2: 14 is Pro (13.2)", 2, unit(10, 0, 6, 0), unit(0, 5, 0, 2), false, "9/5",
       kMagenta, kBlack},
      {"tier 2: 13 is Good", 2, unit(10, 0, 5, 0), unit(0, 5, 0, 2), false, "9/4", kGreen, kBlack},
      {"tier 4: 19 is OP (18.2)", 4, unit(10, 0, 15, 0), unit(0, 5, 0, 2), false, "5/14", kCyan,
       kBlack},
      {"tier 4: 18 is Pro", 4, unit(10, 0, 14, 0), unit(0, 5, 0, 2), false, "5/13", kMagenta,
       kBlack},
      {"tier 5: 12 is Good (12)", 5, unit(10, 0, 8, 0), unit(0, 5, 0, 0), false, "4/8", kGreen,
       kBlack},
      {"tier 5: 11 is Avg (9)", 5, unit(10, 0, 7, 0), unit(0, 5, 0, 0), false, "4/7", kYellow,
       kBlack},
      {"tier 3: under 7.8 is Shit", 3, unit(10, 0, 3, 0), unit(0, 10, 0, 0), false, "2/3", kRed,
       kWhite},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<CountryId, std::vector<int>> archers;
    // Without an entry in this map rowball fights as melee; the tier listed has to be the one
    // compared for the ranged rule to apply.
    if (c.ranged) archers["rowball"] = {c.tier};
    useCountries({{"rowball", withTier(c.tier, c.row)},
                  {"colball", withTier(c.tier, c.column)},
                  {"heroball", CountryRecord{}}},
                 archers);
    // tierTouch both records the chosen tier and opens the screen passed to it, so one call stands
    // in for pressing a tier button.
    tierTouch(c.tier, compareall);
    EXPECT_EQ(G().choose[2], c.tier);
    // Row 1 is rowball, column 2 colball.
    eng::Obj text = at(eng::Kind::Text, 64 + 34, 32 + 17);
    // Cells are 17 apart, counted from the corner at (64, 32). Column 2 of row 1 is therefore
    // centred at (98, 49).
    eng::Obj cell = at(eng::Kind::Rect, 64 + 34, 32 + 17);
    ASSERT_TRUE(text.valid() && cell.valid());
    EXPECT_EQ(text.text(), c.shows);
    EXPECT_EQ(text.textSize(), 8);
    EXPECT_TRUE(same(cell.fill(), c.cell));
    EXPECT_TRUE(same(text.fill(), c.text));
    EXPECT_EQ(cell.contentWidth(), 17);
    // Two countries have the tier: a 2 x 2 matrix, nothing for heroball.
    EXPECT_FALSE(at(eng::Kind::Text, 64 + 51, 32 + 17).valid());
    // These are the places a third country would take, in row 1 and in column 1. heroball has no
    // units, so both must stay empty.
    EXPECT_FALSE(at(eng::Kind::Text, 64 + 17, 32 + 51).valid());
  }
}

TEST_F(CompareTest, TierButtonsOpenTheMatrixWithHeadersLegendAndExit) {
  bvt::writeDoc("cfg", R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})");
  startGame(true);
  compare1();
  for (int i = 1; i <= 5; ++i) {
    const bvt::Shown* b = bvt::findText("Tier " + std::to_string(i));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 240);
    EXPECT_EQ(b->y, 64 + 34 * (i - 1));
  }
  // The fifth button lies at y 64 + 136 = 200. Going through a real tap checks that the button
  // passes on its own tier.
  bvt::tap(240, 64 + 34 * 4);  // "Tier 5"
  EXPECT_EQ(G().choose[2], 5);
  std::vector<CountryId> full;
  for (const auto& [id, rec] : tables().countries)
    if (rec.units.size() >= 5) full.push_back(id);
  ASSERT_GE(full.size(), 2u);
  // Country j heads both a column and a row, so its picture appears twice at the same distance
  // from the corner: for the first country at (81, 32) and (64, 49). Each has a white square
  // behind it.
  for (size_t j = 0; j < full.size(); ++j) {
    SCOPED_TRACE(full[j]);
    float along = 17.0f * (j + 1);
    for (eng::Obj head : {at(eng::Kind::Image, 64 + along, 32), at(eng::Kind::Image, 64, 32 + along)}) {
      ASSERT_TRUE(head.valid());
      EXPECT_EQ(head.path(), "img/countries/" + full[j] + "/1.png");
      EXPECT_EQ(head.contentWidth(), 16);
      EXPECT_EQ(head.contentHeight(), 16);
      EXPECT_TRUE(same(at(eng::Kind::Rect, head.x(), head.y()).fill(), kWhite));
    }
  }
  bvt::expectEveryPictureDrawn();
  size_t cells = 0;
  for (const bvt::Shown& t : bvt::texts())
    if (t.obj.textSize() == 8 && t.text.find('/') != std::string::npos) ++cells;
  // Every country meets every other and itself, so the count is the full square. Text size 8
  // together with the slash separates cells from the legend, whose labels are size 16.
  EXPECT_EQ(cells, full.size() * full.size());
  struct Key {
    const char* label;
    eng::Color cell, text;
  };
  const Key legend[] = {{"OP", kCyan, kBlack},
                        {"Pro", kMagenta, kBlack},
                        {"Good", kGreen, kBlack},
                        {"Avg", kYellow, kBlack},
                        {"Shit", kRed, kWhite}};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(legend[k].label);
    eng::Obj rect = at(eng::Kind::Rect, 24, 32 + 34 * k);
    eng::Obj label = at(eng::Kind::Text, 24, 32 + 34 * k);
    ASSERT_TRUE(rect.valid() && label.valid());
    EXPECT_EQ(rect.contentWidth(), 48);
    EXPECT_EQ(rect.contentHeight(), 32);
    EXPECT_TRUE(same(rect.fill(), legend[k].cell));
    EXPECT_EQ(label.text(), legend[k].label);
    EXPECT_EQ(label.textSize(), 16);
    EXPECT_TRUE(same(label.fill(), legend[k].text));
  }
  // "Exit" never covers a cell, and leads to the menu.
  const bvt::Shown* exit = bvt::findText("Exit");
  ASSERT_NE(exit, nullptr);
  // The grid from the corner cell's left and top edges; the button is 128 x 32.
  float right = 72.5f + 17 * full.size(), bottom = 40.5f + 17 * full.size();
  // Edges lie half a cell, 8.5, outside the centres: the corner cell spans 55.5 to 72.5 across and
  // 23.5 to 40.5 down, and each country adds 17. The comparisons are strict, so a button that
  // merely touches the grid does not count as covering it.
  bool covers = exit->x - 64 < right && exit->x + 64 > 55.5f && exit->y - 16 < bottom &&
                exit->y + 16 > 23.5f;
  EXPECT_FALSE(covers);
  // The tap goes to wherever the button was found, since no fixed place is assumed for a grid of
  // this size.
  bvt::tap(exit->x, exit->y);
  EXPECT_TRUE(bvt::showsText("Credits!"));
  EXPECT_EQ(G().choose[2], 1);  // the menu resets the choice
}

// Two countries end the grid at x 106.5 and y 74.5. The button at (112, 290) reaches up to y 274,
// so it is well clear and has no reason to move.
TEST_F(CompareTest, ExitKeepsItsPlaceBelowASmallGrid) {
  useCountries({{"aball", withTier(1, bvt::unit(5, 5, 5, 5))}, {"bball", withTier(1, bvt::unit(5, 5, 5, 5))}});
  tierTouch(1, compareall);
  const bvt::Shown* exit = bvt::findText("Exit");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->x, 112);
  EXPECT_EQ(exit->y, 290);
}

}  // namespace
