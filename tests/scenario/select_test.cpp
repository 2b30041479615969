// The scenario selection screen as the display list shows it.
#include <cmath>

#include "scenario_fixture.h"

namespace {

using bv::G;

// Takes the first picture drawn from this path whose centre lies less than 2 units away on both
// axes, so small layout rounding does not matter. Gives nullptr when there is none.
const bvt::Shown* imageAt(const std::string& path, float x, float y) {
  for (const bvt::Shown& s : bvt::images())
    if (s.path == path && std::fabs(s.x - x) < 2 && std::fabs(s.y - y) < 2) {
      // The result points at one shared copy that the next successful lookup overwrites, so read
      // or compare it before asking for another picture.
      static bvt::Shown keep;
      keep = s;
      return &keep;
    }
  return nullptr;
}

// Is the arrow at (x, y) dimmed (half alpha, no touches)?
bool dimmed(float x, float y) {
  // A missing arrow fails the test here and also returns false, so an EXPECT_FALSE(dimmed(...))
  // cannot pass quietly on an arrow that was never drawn.
  const bvt::Shown* a = imageAt("img/arrow.png", x, y);
  EXPECT_NE(a, nullptr) << x << ", " << y;
  return a && a->alpha == 0.5f && !a->obj.hasHandler();
}

// The map arrows sit 129.6 either side of the centre at 240, at x 110.4 and 369.6. A row's arrows
// sit 41.4 either side of their selector.
constexpr float kMapLeft = 240 - 36 * 3.6f, kMapRight = 240 + 36 * 3.6f;
constexpr float kArrow = 36 * 1.15f;
// Rows count from 1 like the owners, so rowY(1) is kSelRowY itself.
float rowY(int n) { return bv::kSelRowY + bv::kSelRowStep * (n - 1); }

class SelectTest : public bvt::ScenarioTest {
 protected:
  void open() { bvt::tap(95, 124); }
};

TEST_F(SelectTest, FirstVisitShowsTheFirstMapWithAPlayerRowPerOwner) {
  open();
  const auto& first = G().maps[0];
  EXPECT_TRUE(bvt::showsText(first.name));
  EXPECT_TRUE(bvt::showsText(bv::wrapText(first.description, 12, 226)));
  EXPECT_TRUE(bvt::showsText("Country"));
  EXPECT_TRUE(bvt::showsText("Hero"));
  EXPECT_TRUE(bvt::showsText("Player 1"));
  EXPECT_TRUE(bvt::showsText("Player 2"));
  EXPECT_FALSE(bvt::showsText("Player 3"));
  // One entry per row, at row minus 1: 0 is a person, 1 a computer player.
  EXPECT_EQ(G().PtC, (std::vector<int>{0, 0}));
  EXPECT_NE(imageAt("img/countries/polandball/1.png", bv::kSelCountryX, rowY(2)), nullptr);
  EXPECT_TRUE(dimmed(kMapLeft, 20));
  EXPECT_FALSE(dimmed(kMapRight, 20));
  EXPECT_NE(imageAt("img/exit.png", 22, 22), nullptr);
  EXPECT_NE(imageAt("img/accept.png", 458, 22), nullptr);
}

TEST_F(SelectTest, RowLabelsToggleBetweenPlayerAndComputer) {
  open();
  bvt::tap(bv::kSelLabelX, rowY(2));
  EXPECT_TRUE(bvt::showsText("Easy (CPU) 2"));
  EXPECT_TRUE(bvt::showsText("Player 1"));
  EXPECT_EQ(G().PtC, (std::vector<int>{0, 1}));
  bvt::tap(bv::kSelLabelX, rowY(2));
  EXPECT_TRUE(bvt::showsText("Player 2"));
  bvt::tap(bv::kSelLabelX, rowY(1));
  // The choice outlives a visit to the menu; the selectors do not.
  G().arrows[28] = 3;
  // The selector was set to 3 by hand, so the 0 read after reopening shows that opening the screen
  // reset it.
  bvt::back();
  open();
  EXPECT_TRUE(bvt::showsText("Easy (CPU) 1"));
  EXPECT_EQ(G().arrows[28], 0);
}

TEST_F(SelectTest, AMapWithMoreOwnersAddsPersonRows) {
  open();
  // The loop below ends only when taps on the right arrow bring arrows[13] to this index; an arrow
  // that stops stepping early would hang the test.
  int last = (int)G().maps.size() - 1;
  while (G().arrows[13] < last) bvt::tap(kMapRight, 20);
  EXPECT_TRUE(dimmed(kMapRight, 20));
  EXPECT_TRUE(bvt::showsText("Player 4"));
  EXPECT_EQ(G().PtC.size(), 2u);  // seeded once; further rows count as persons
  bvt::tap(bv::kSelLabelX, rowY(4));
  EXPECT_TRUE(bvt::showsText("Easy (CPU) 4"));
  // Touching row 4 grows the list from two entries to four, and the skipped row 3 is filled in as
  // a person.
  EXPECT_EQ(G().PtC, (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(SelectTest, CountryArrowsStepTheCountryAndResetAHeroOutOfRange) {
  open();
  const float y = rowY(1);
  bvt::tap(bv::kSelHeroX + kArrow, y);  // polandball's second hero
  EXPECT_EQ(G().arrows[29], 1);
  EXPECT_TRUE(dimmed(bv::kSelHeroX + kArrow, y));
  EXPECT_NE(imageAt("img/countries/krakowball/1.png", bv::kSelHeroX, y), nullptr);
  // Row 1 keeps its country in arrows[28] and its hero in arrows[29]. Five steps go from 0 to 5,
  // where hero index 1 no longer exists and falls back to 0.
  for (int i = 0; i < 5; ++i) bvt::tap(bv::kSelCountryX + kArrow, y);
  EXPECT_EQ(G().arrows[28], 5);  // britainball: one hero only
  EXPECT_EQ(G().arrows[29], 0);
  EXPECT_NE(imageAt("img/countries/britainball/1.png", bv::kSelCountryX, y), nullptr);
  EXPECT_NE(imageAt("img/countries/britainball/1.png", bv::kSelHeroX, y), nullptr);
  EXPECT_TRUE(dimmed(bv::kSelHeroX - kArrow, y));
  EXPECT_TRUE(dimmed(bv::kSelHeroX + kArrow, y));
  // Nine more taps from 5 would reach 14, but the selector stops at 9, the last country, instead
  // of wrapping round.
  for (int i = 0; i < 9; ++i) bvt::tap(bv::kSelCountryX + kArrow, y);
  EXPECT_EQ(G().arrows[28], 9);
  EXPECT_TRUE(dimmed(bv::kSelCountryX + kArrow, y));
}

TEST_F(SelectTest, AHeroTypeShowsItsOwnBodyWithItsOverlays) {
  open();
  for (int i = 0; i < 7; ++i) bvt::tap(bv::kSelCountryX + kArrow, rowY(2));  // franceball
  bvt::tap(bv::kSelHeroX + kArrow, rowY(2));  // "Parisball", overlays 5, 231355, 231354
  EXPECT_NE(imageAt("img/countries/parisball/1.png", bv::kSelHeroX, rowY(2)), nullptr);
  for (const char* a : {"img/attributes/5.png", "img/attributes/231355.png", "img/attributes/231354.png"})
    EXPECT_NE(imageAt(a, bv::kSelHeroX, rowY(2)), nullptr) << a;
}

TEST_F(SelectTest, ExitLeadsToTheMenu) {
  open();
  bvt::tap(22, 22);
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
}

TEST_F(SelectTest, TheInertCopyTakesNoTouches) {
  std::vector<int> own;
  bv::SelectionLook look;
  look.live = false;
  look.background = "img/background/menu_5.png";
  look.exitX = 40, look.exitY = 300, look.acceptX = 440, look.acceptY = 300;
  // The copy seeds this list rather than G().PtC, so drawing it leaves the real screen's choices
  // untouched.
  look.controllers = &own;
  bv::drawScenarioSelection(look);
  EXPECT_EQ(own, (std::vector<int>{0, 0}));
  EXPECT_TRUE(G().PtC.empty());
  EXPECT_NE(imageAt("img/background/menu_5.png", 240, 160), nullptr);
  EXPECT_NE(imageAt("img/accept.png", 440, 300), nullptr);
  for (const bvt::Shown& s : bvt::images()) EXPECT_FALSE(s.obj.hasHandler()) << s.path;
  for (const bvt::Shown& s : bvt::texts()) EXPECT_FALSE(s.obj.hasHandler()) << s.text;
  // Its selectors are the real screen's.
  EXPECT_TRUE(dimmed(kMapLeft, 20));
  EXPECT_TRUE(dimmed(bv::kSelCountryX - kArrow, rowY(1)));
}

}  // namespace
