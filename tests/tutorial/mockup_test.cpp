// The inert copies of the setup screens: what they show after the main
// menu's reset, and that nothing on them takes a touch.
#include "game/data/tables.h"
#include "game/scenario/scenario.h"
#include "tutorial/tutorial_fixture.h"

namespace {

using namespace bvt;

class MockupTest : public TutorialTest {
 protected:
  // The full menu (its reset), the question mark, then "Yes".
  void fromTheMenu() {
    writeDoc("cfg", R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})");
    startGame(true);
    tap(144, 40);
    tap(360, 285);
  }
  static int shownCount(const std::string& text) {
    int n = 0;
    for (const Shown& t : texts()) n += t.text == text;
    return n;
  }
  // No picture or text of the copy listens to touches; the overlay may.
  static void nothingTakesTouches() {
    for (int layer = 1; layer <= 63; ++layer)
      for (const eng::Obj& o : bv::G().img_array[layer])
        EXPECT_FALSE(o.valid() && o.hasHandler()) << o.path() << o.text() << " at " << o.x() << "," << o.y();
  }
};

TEST_F(MockupTest, TheFastBattleCopyShowsTheResetChoicesAndIsInert) {
  bv::G().arrows.assign(65, 3);  // choices of an earlier fast battle
  fromTheMenu();
  ASSERT_EQ(step(), 1);
  EXPECT_TRUE(findImage("img/background/menu_2.png"));
  EXPECT_TRUE(showsText("One-tier"));
  EXPECT_EQ(shownCount("Human"), 2);
  EXPECT_TRUE(showsText("1"));
  EXPECT_TRUE(showsText("2"));
  EXPECT_FALSE(showsText("0"));
  EXPECT_FALSE(showsText("3"));
  // the first eligible country in the middle of both sides, hero 1 on both
  const std::string first = bv::eligibleCountries(0, 1).front();
  for (int side : {1, 2}) {
    const float x = bv::setupColumnX(side);
    auto c = shownAt(x, bv::setupLayout().countryY, "img/countries/" + first + "/1.png");
    ASSERT_TRUE(c.has_value()) << x;
    EXPECT_FLOAT_EQ(c->alpha, 1);
  }
  const bv::HeroType& h1 = bv::G().heroes[0];
  EXPECT_EQ(countImages("img/horses/" + std::to_string(h1.horse) + ".png"), 2);
  // the setup screen's own icons, where the player meets them
  EXPECT_TRUE(shownAt(bv::setupLayout().exitX, bv::setupLayout().iconY, "img/exit.png"));
  EXPECT_TRUE(shownAt(bv::setupLayout().acceptX, bv::setupLayout().iconY, "img/accept.png"));
  nothingTakesTouches();
  EXPECT_FALSE(bv::G().battle.has_value()) << "the copy leaves the battle record alone";
}

TEST_F(MockupTest, TheScenarioCopyShowsTheFirstMapsRowsAndTheTutorialsControllers) {
  fromTheMenu();
  bv::G().tutorialStep = 16;
  bv::G().PtC = {1, 1, 1, 1};  // the real selection screen's choices are its own
  bv::startTutorial();
  EXPECT_TRUE(findImage("img/background/menu_5.png"));
  auto m = bv::loadMapFile(bv::G().maps[0].key);
  ASSERT_TRUE(m.has_value());
  const std::vector<int> owners = bv::mapOwners(*m);
  ASSERT_GE(owners.size(), 2u);
  EXPECT_TRUE(showsText(bv::G().maps[0].name));
  for (int n : owners) EXPECT_TRUE(showsText("Player " + std::to_string(n))) << n;
  EXPECT_EQ(bv::G().tutPtC, std::vector<int>(owners.size(), 0));
  EXPECT_TRUE(shownAt(40, 300, "img/exit.png"));
  EXPECT_TRUE(shownAt(440, 300, "img/accept.png"));
  nothingTakesTouches();

  tapHighlight();  // 16 -> 17
  tapHighlight();  // 17 -> 18: row 1 to the computer
  EXPECT_TRUE(showsText("Easy (CPU) 1"));
  EXPECT_TRUE(showsText("Player 2"));
  EXPECT_EQ(bv::G().PtC, (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
