// The scenario screen: the lists and their arrows, list entries centring the
// camera, the stock and date lines, and the refusal to draw over a battle.
#include <cmath>

#include "scenario_fixture.h"

namespace {

using bv::G;
using bvt::textMap;

// The city and hero lists are two columns with the same layout: an arrow at the top and bottom and
// three entries between them, 42 pixels apart.
constexpr float kCityX = 52, kHeroX = 146, kUpY = 78, kDownY = 238;
constexpr float kCellY[3] = {116, 158, 200};

// The match is copied into one static slot, so a pointer from an earlier call shows the new
// picture after the next hit. A miss returns null and leaves the slot alone.
const bvt::Shown* imageAt(const std::string& path, float x, float y) {
  static bvt::Shown keep;
  for (const bvt::Shown& s : bvt::images())
    if (s.path == path && std::fabs(s.x - x) < 1 && std::fabs(s.y - y) < 1) return &(keep = s);
  return nullptr;
}

bool active(float x, float y) {
  // A list arrow is drawn even when it cannot scroll. It counts as active only with a touch
  // handler and full opacity, and a missing one fails the test.
  const bvt::Shown* a = imageAt("img/arrow.png", x, y);
  EXPECT_NE(a, nullptr);
  return a && a->obj.hasHandler() && a->alpha == 1;
}

class ScreenTest : public bvt::ScenarioTest {
 protected:
  // Player 1 holds four castles, player 2 one.
  void fourCities() {
    // Player 1's castles are at (1, 1), (5, 1), (1, 3) and (9, 3); the list takes them column by
    // column, not in the order of these rows.
    build(textMap({"1...1....", ".........", "1.......1", ".........", ".........",
                   ".........", ".........", "........2", "........."}));
  }
  // The cell each city entry leads to, top to bottom ({0, 0} empty frame).
  std::vector<bv::CellXY> cityEntries() {
    std::vector<bv::CellXY> out;
    for (float y : kCellY) {
      const bvt::Shown* c = imageAt("img/map/building/1.png", kCityX, y);
      out.push_back(c ? bv::CellXY{(int)c->obj.num("cx"), (int)c->obj.num("cy")} : bv::CellXY{});
    }
    return out;
  }
};

TEST_F(ScreenTest, FourCitiesScrollOneEntryAtATime) {
  fourCities();
  ASSERT_TRUE(bv::displayScenario());
  // Cities in list order: (1, 1), (1, 3), (5, 1), (9, 3); entries lead below.
  EXPECT_EQ(cityEntries(), (std::vector<bv::CellXY>{{1, 2}, {1, 4}, {5, 2}}));
  EXPECT_FALSE(active(kCityX, kUpY));
  EXPECT_TRUE(active(kCityX, kDownY));
  // The top entry counts from 1: two taps down take it from 1 to 3, and the tap up brings it to 2.
  // Scrolling down stays possible while all three frames are filled and ends once the last is
  // empty.
  bvt::tap(kCityX, kDownY);
  EXPECT_EQ(cityEntries(), (std::vector<bv::CellXY>{{1, 4}, {5, 2}, {9, 4}}));
  EXPECT_TRUE(active(kCityX, kDownY));
  bvt::tap(kCityX, kDownY);
  EXPECT_EQ(cityEntries(), (std::vector<bv::CellXY>{{5, 2}, {9, 4}, {0, 0}}));
  EXPECT_FALSE(active(kCityX, kDownY));
  EXPECT_TRUE(active(kCityX, kUpY));
  bvt::tap(kCityX, kUpY);
  EXPECT_EQ(G().sc_local.cityTop, 2);
}

TEST_F(ScreenTest, AHeroListScrolledPastItsEndComesBackUp) {
  fourCities();
  // Player 1 has a single hero, so a top entry of 3 leaves every frame empty. Two taps up lead
  // through 2 to 1, where the hero shows again and the upper arrow goes dim.
  G().sc_local.heroTop = 3;
  ASSERT_TRUE(bv::displayScenario());
  EXPECT_EQ(imageAt("img/countries/polandball/1.png", kHeroX, kCellY[0]), nullptr);
  EXPECT_TRUE(active(kHeroX, kUpY));
  EXPECT_FALSE(active(kHeroX, kDownY));
  bvt::tap(kHeroX, kUpY);
  bvt::tap(kHeroX, kUpY);
  const bvt::Shown* h = imageAt("img/countries/polandball/1.png", kHeroX, kCellY[0]);
  ASSERT_NE(h, nullptr);
  EXPECT_FLOAT_EQ(h->obj.xScale(), 0.7f);
  EXPECT_FALSE(active(kHeroX, kUpY));
}

TEST_F(ScreenTest, APlayerWithoutCitiesOrHeroesHasEmptyFramesAndDimArrows) {
  fourCities();
  // Handing over the cities and erasing the first hero leaves player 1 with nothing to list,
  // though it is still that player's view.
  for (auto& c : G().sc_cities) c.owner = 2;
  G().sc_heroes.erase(G().sc_heroes.begin());
  ASSERT_TRUE(bv::displayScenario());
  for (float x : {kCityX, kHeroX}) {
    EXPECT_FALSE(active(x, kUpY));
    EXPECT_FALSE(active(x, kDownY));
  }
  EXPECT_EQ(cityEntries(), (std::vector<bv::CellXY>{{0, 0}, {0, 0}, {0, 0}}));
  // The 6 are the three frames of each list, which are drawn even when they hold nothing.
  EXPECT_EQ(bvt::countImages("img/gui_320x160_2.png"), 1 + 1 + 6 + 1);
}

TEST_F(ScreenTest, EntriesCentreTheCameraButSelectNothing) {
  std::vector<std::string> rows(15, "...............");
  rows[0][0] = '1';
  rows[13][14] = '2';
  rows[7][7] = '1';
  build(textMap(rows));
  G().sc_local.selected = {1, 2};
  ASSERT_TRUE(bv::displayScenario());
  bvt::tap(kCityX, kCellY[1]);  // the castle at (8, 8)
  bvt::advance(1);
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{8, 9}));
  // This entry leads to (1, 2), below the castle at (1, 1), and the clamp for 15 cells turns that
  // into (5, 5).
  bvt::tap(kCityX, kCellY[0]);  // near the corner: clamped
  bvt::advance(1);
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{5, 5}));
  // The position is changed behind the screen's back, so it is drawn again to give the list entry
  // its new target. From (12, 3) the camera ends at (11, 5).
  G().sc_heroes[0].pos = {12, 3};
  bv::displayScenario();
  bvt::tap(kHeroX, kCellY[0]);
  bvt::advance(1);
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{11, 5}));
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{1, 2}));
}

TEST_F(ScreenTest, StockDateFlagAndIcons) {
  fourCities();
  G().sc_players[0].money = 12345;
  G().sc_players[0].minerals = 7;
  // The values are day, week, month and year, as the line of text below shows them.
  G().sc_local.date = {3, 2, 11, 4};
  ASSERT_TRUE(bv::displayScenario());
  EXPECT_TRUE(bvt::showsText("Your monies: 12345 | Your mineralz: 7"));
  EXPECT_TRUE(bvt::showsText("Day 3, Week 2, Month 11, Year 4"));
  const bvt::Shown* flag = imageAt("img/flag.png", 32, 32);
  ASSERT_NE(flag, nullptr);
  EXPECT_FLOAT_EQ(flag->obj.xScale(), 1.5f);
  EXPECT_FLOAT_EQ(flag->obj.fill().r, 1);
  EXPECT_FLOAT_EQ(flag->obj.fill().g, 0);
  EXPECT_TRUE(bvt::findImage("img/turn.png")->obj.hasHandler());
  EXPECT_TRUE(bvt::findImage("img/alliance.png")->obj.hasHandler());
}

TEST_F(ScreenTest, NothingIsDrawnOverABattleUntilItsExit) {
  fourCities();
  ASSERT_TRUE(bv::displayScenario());
  // An empty battle is enough: the screen goes by whether one is present, not by what it holds.
  G().battle = bv::Battle{};
  size_t before = eng::liveCount();
  EXPECT_FALSE(bv::displayScenario());
  bv::displayScenarioAlt();
  bvt::advance(5);
  EXPECT_EQ(eng::liveCount(), before + 1);  // only the redraw's carrier
  eng::Touch t;
  // The exit acts on the end of a touch: it drops the battle at once, and the map is drawn one
  // step later.
  t.phase = eng::Phase::Ended;
  bv::displayScenarioAlt1(t);
  EXPECT_FALSE(G().battle);
  bvt::advance(1);
  EXPECT_TRUE(bvt::showsText("Day 1, Week 1, Month 1, Year 1"));
  EXPECT_EQ(G().wait, 0);
  bvt::advance(5);
  EXPECT_EQ(eng::pendingCount(), 0u);
}

TEST_F(ScreenTest, EveryPictureTheScreensAskForExists) {
  // Every built-in map, its corners and middle, each player's view.
  for (const auto& entry : G().maps) {
    std::optional<bv::MapFile> m = bv::loadMapFile(entry.key);
    ASSERT_TRUE(m) << entry.key;
    build(*m, {0, 7, 9, 3}, {1, 1, 0, 0});
    G().sc_heroes[0].pos = {5, 5};
    G().sc_local.selected = {5, 5};
    // Positions such as (99, 99) lie outside on purpose. The clamp turns them into the corners of
    // a map of whatever size.
    for (bv::CellXY cam : {bv::CellXY{1, 1}, {99, 99}, {1, 99}, {99, 1}, {10, 10}}) {
      G().sc_local.camera = cam;
      bv::displayScenario();
      // A width of 0 is taken as the sign of a picture that could not be loaded.
      for (const bvt::Shown& s : bvt::images())
        EXPECT_GT(s.obj.width(), 0) << entry.key << ": " << s.path;
    }
  }
  auto allDrawn = [] {
    for (const bvt::Shown& s : bvt::images()) EXPECT_GT(s.obj.width(), 0) << s.path;
  };
  for (int i = 0; i < (int)G().maps.size(); ++i) {
    // Slot 13 holds the index of the chosen map, and the loop below sets slots 28, 30, 32 and 34
    // to 3, 5, 7 and 9 before the selection screen is drawn.
    G().arrows[13] = i;
    for (int n = 1; n <= 4; ++n) G().arrows[26 + 2 * n] = 2 * n + 1;
    bv::scenarioSel1();
    allDrawn();
  }
  bv::scEndScreen(1, 1);
  allDrawn();
}

}  // namespace
