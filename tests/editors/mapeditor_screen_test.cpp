// The editor's screen: what a fresh entry shows, the map window and its
// arrows, the throttled redraw, drag painting, picks and the type toggle.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "editors/mapeditor_fixture.h"

using namespace bv;
using namespace bvt;

namespace {

int groundTilesInWindow() {
  int n = 0;
  for (const eng::Obj& o : G().img_array[4])
    if (o.valid() && o.path() == "img/map/ground.png") ++n;
  return n;
}

struct ArrowState {
  float alpha;
  bool live;
};
// A picture of the map window (layer 4).
eng::Obj windowImage(const std::string& path) {
  for (const eng::Obj& o : G().img_array[4])
    if (o.valid() && o.path() == path) return o;
  return {};
}

ArrowState arrowAt(int i, int j) {
  for (const eng::Obj& o : G().img_array[4])
    if (o.valid() && o.path() == "img/arrow.png" && o.x() == viewX(i) && o.y() == viewY(j))
      return {o.alpha(), o.hasHandler()};
  return {-1, false};
}

TEST_F(MapEditorTest, AFreshEditorShowsItsWholeScreen) {
  const GameState& g = G();
  EXPECT_EQ(g.wait, 0);
  ASSERT_EQ(gridW(), 15);
  ASSERT_EQ(gridH(), 15);
  for (const auto& column : g.me_map)
    for (const MapCell& c : column) EXPECT_EQ(c, MapCell::fresh());
  EXPECT_EQ(g.me_map2.name.rfind("nothing", 0), 0u);
  int number = std::stoi(g.me_map2.name.substr(7));
  EXPECT_GE(number, 1);
  EXPECT_LE(number, 1000);

  for (const char* t : {"Name", "Descr", "Load", "Type:", "Kill", "Exit", "Center [X: 5][Y: 5]"})
    EXPECT_TRUE(bvt::showsText(t)) << t;
  EXPECT_EQ(bvt::findText("Kill")->obj.fill().g, 0.6f);  // green
  EXPECT_NE(bvt::findImage("img/save.png"), nullptr);
  EXPECT_EQ(groundTilesInWindow(), 81);
  // Ground tab: four tinted palette tiles, entry 1 chosen.
  EXPECT_EQ(bvt::countImages("img/map/ground.png"), 81 + 4 + 3);
  EXPECT_EQ(g.me[0], 1);
  EXPECT_EQ(g.me[1], 1);
  // Scroll arrows: left and up at the map's edge, right and down live.
  EXPECT_FLOAT_EQ(arrowAt(1, 5).alpha, 0.5f);
  EXPECT_FALSE(arrowAt(1, 5).live);
  EXPECT_FALSE(arrowAt(5, 1).live);
  EXPECT_TRUE(arrowAt(9, 5).live);
  EXPECT_TRUE(arrowAt(5, 9).live);
  EXPECT_FLOAT_EQ(arrowAt(9, 5).alpha, 1.0f);
}

TEST_F(MapEditorTest, ArrowCellsEditOnlyAtTheMapsEdge) {
  useTool(1, 2);
  tapView(1, 5);  // the left arrow is dimmed: the cell is map cell 1, 5
  EXPECT_EQ(cellAt(1, 5).ground, 2);

  tapView(9, 5);  // the right arrow scrolls
  advance(5);
  ASSERT_EQ(G().me_map2.cx, 6);
  tapView(1, 5);  // now live: scrolls back, edits nothing
  advance(5);
  EXPECT_EQ(G().me_map2.cx, 5);
  EXPECT_EQ(cellAt(2, 5).ground, 1);
  // A touch built in code on the covered cell edits nothing either.
  tapView(9, 5);
  advance(5);
  editMap(eng::Phase::Ended, 2, 5);
  EXPECT_EQ(cellAt(2, 5).ground, 1);

  // The view never leaves the map.
  for (int k = 0; k < 20; ++k) {
    tapView(9, 5);
    advance(5);
  }
  EXPECT_EQ(G().me_map2.cx, 11);
  EXPECT_TRUE(bvt::showsText("Center [X: 11][Y: 5]"));
  EXPECT_FALSE(arrowAt(9, 5).live);
}

TEST_F(MapEditorTest, TwoReleasesOnAnArrowBeforeItsRedrawKeepTheViewInTheMap) {
  // From one step before each edge of the 15 x 15 map, a second release
  // comes before the redraw that dims the arrow.
  struct Case {
    int i, j;  // the arrow's view cell
    int cx, cy, wantX, wantY;
  } cases[] = {{9, 5, 10, 8, 11, 8}, {1, 5, 6, 8, 5, 8}, {5, 9, 8, 10, 8, 11}, {5, 1, 8, 6, 8, 5}};
  for (const Case& c : cases) {
    G().me_map2.cx = c.cx;
    G().me_map2.cy = c.cy;
    displayMapEditoralt();
    advance(5);
    tapView(c.i, c.j);
    tapView(c.i, c.j);
    advance(5);
    EXPECT_EQ(G().me_map2.cx, c.wantX) << c.i << "," << c.j;
    EXPECT_EQ(G().me_map2.cy, c.wantY) << c.i << "," << c.j;
    EXPECT_EQ(groundTilesInWindow(), 81) << "no blank column or row";
    EXPECT_FALSE(arrowAt(c.i, c.j).live);
  }
}

TEST_F(MapEditorTest, ANoticeTakesTheTouchesOnTheMapUnderIt) {
  // The player's tool paints ground 2; each notice stands over the middle
  // of the map window, the wide ones also over both side arrows.
  struct Case {
    const char* notice;
    std::function<void()> bring;
    std::vector<std::pair<float, float>> covered;
  };
  reloadMaps();
  const std::string builtIn = tables().maps_[0].key;
  const std::vector<std::pair<float, float>> middle{{viewX(5), viewY(5)}, {viewX(4), viewY(5)}};
  const std::vector<std::pair<float, float>> wide{
      {viewX(5), viewY(5)}, {viewX(1), viewY(5)}, {viewX(9), viewY(5)}};
  const Case cases[] = {
      {"That name belongs to a built-in map.", [&] { setInfo(builtIn, ""); save(); }, wide},
      {"Saved. To play it as a scenario:", [&] { setInfo("Lonely", ""); save(); }, wide},
      {"Could not save.",
       [&] {
         std::filesystem::create_directories(docPath("map_Stuck") + "/inside");
         setInfo("Stuck", "");
         save();
       },
       middle},
  };
  for (const Case& c : cases) {
    useTool(1, 2);
    G().me_map2.cx = 5;  // the left arrow dimmed: its cell would take the paint
    displayMapEditoralt();
    advance(5);
    c.bring();
    const auto shown = texts();
    ASSERT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const Shown& t) { return t.text.starts_with(c.notice); }))
        << c.notice;
    const auto map = G().me_map;
    for (auto [x, y] : c.covered) {
      tap(x, y);
      press(x, y);
      release(x + 40, y);  // a drag along the row under the notice
      advance(5);
      EXPECT_EQ(G().me_map, map) << c.notice << " at " << x << "," << y;
      EXPECT_EQ(G().me_map2.cx, 5) << c.notice << " at " << x << "," << y;
    }
    // The map beside the notice is the player's as before.
    tapView(5, 8);
    EXPECT_EQ(shownCell(5, 8).ground, 2) << c.notice;
    nextSecond();
  }
}

TEST_F(MapEditorTest, ADragPaintsEveryCellAndTheReleaseRedrawsOncePerSecond) {
  useTool(2, 1);
  long long before = G().hhhh;
  eng::injectTouch(eng::Phase::Began, viewX(3), viewY(4));
  for (int i = 3; i <= 7; ++i) eng::injectTouch(eng::Phase::Moved, viewX(i), viewY(4));
  eng::injectTouch(eng::Phase::Ended, viewX(7), viewY(4));
  for (int i = 3; i <= 7; ++i) EXPECT_EQ(shownCell(i, 4).env, 1) << i;
  EXPECT_EQ(shownCell(2, 4).env, 0);
  EXPECT_EQ(shownCell(8, 4).env, 0);
  // Same second as the tool's redraw: no full redraw, but the window shows it.
  EXPECT_EQ(G().hhhh, before);
  EXPECT_EQ(bvt::countImages("img/map/environment/1.png"), 5 + 1 + 1);  // window, tab, palette

  nextSecond();  // the skipped redraw is made up here
  nextSecond();
  long long second = eng::wallSeconds();
  ASSERT_LT(G().hhhh, second);
  eng::injectTouch(eng::Phase::Began, viewX(3), viewY(6));
  eng::injectTouch(eng::Phase::Ended, viewX(3), viewY(6));
  EXPECT_EQ(G().hhhh, second);  // a new second: the release redrew everything
  EXPECT_EQ(shownCell(3, 6).env, 1);
}

TEST_F(MapEditorTest, ASkippedRedrawIsMadeUpAtTheNextSecond) {
  nextSecond();
  pickTab(3);  // redraws
  pickEntry(3, 9);  // same second: the tool changes, the highlight waits
  EXPECT_EQ(G().me[0], 3);
  EXPECT_EQ(G().me[1], 9);
  EXPECT_FALSE(bvt::showsText("Tower of Babel - provides 5x5 \nsafe zone"));
  EXPECT_TRUE(bvt::showsText("Castle - main base of player, \nprovides gold and units"));
  nextSecond();
  EXPECT_TRUE(bvt::showsText("Tower of Babel - provides 5x5 \nsafe zone"));
}

TEST_F(MapEditorTest, PalettePicksStayWithinTheTab) {
  useTool(4, 3);
  EXPECT_EQ(G().me[1], 3);
  int last = (int)armyCountries().size();
  ASSERT_LT(last, 23);
  pickEntry(4, last + 1);  // an empty cell after the last army country
  EXPECT_EQ(G().me[1], 3);
  pickEntry(4, last);
  EXPECT_EQ(G().me[1], last);
  useTool(1, 4);
  pickEntry(1, 5);
  EXPECT_EQ(G().me[1], 4);
  // A new tab starts at entry 1.
  pickTab(2);
  EXPECT_EQ(G().me[0], 2);
  EXPECT_EQ(G().me[1], 1);
}

TEST_F(MapEditorTest, TheTypeToggleSwitchesKillAndCommOnly) {
  tap(kColumnX, kTypeLabelY);
  advance(5);
  EXPECT_EQ(G().me_local.mode, 2);
  EXPECT_EQ(typeLabel(), "Comm");
  tap(kColumnX, kTypeY);
  advance(5);
  EXPECT_EQ(G().me_local.mode, 1);
  cellAt(4, 4).code = 4;
  cellAt(4, 4).data = GameDate{};
  G().me_local = MapMode{3, 4, 4};
  tap(kColumnX, kTypeY);
  advance(5);
  EXPECT_EQ(G().me_local.mode, 3);
  EXPECT_EQ(typeLabel(), "Cap");
  EXPECT_GT(bvt::findText("Cap")->obj.fill().r, 0.8f);  // red
}

TEST_F(MapEditorTest, ObjectsShowTheirPictures) {
  struct Case {
    MapCell cell;
    std::string picture;
    float alpha;
  };
  auto cell = [](int code, CellData data, std::optional<int> owner) {
    MapCell c = MapCell::fresh();
    c.code = code;
    c.data = data;
    c.owner = owner;
    return c;
  };
  const Case cases[] = {
      {cell(1, 1.0, 2), "img/map/building/1.png", 1},
      {cell(10, 1.0, 7), "img/items/7.png", 1},
      {cell(10, 2.0, 1), "img/map/building/10.png", 1},
      {cell(843, WildArmy{"polandball", 3, 1, 5, 1}, std::nullopt), "img/countries/polandball/3.png",
       5 / 300.0f + 2 / 3.0f},
      {cell(843, WildArmy{"polandball", 5, 1, 100, 1}, std::nullopt),
       "img/countries/polandball/5.png", 1},
  };
  for (const Case& c : cases) {
    cellAt(6, 6) = c.cell;
    displayMap();
    eng::Obj shown = windowImage(c.picture);
    ASSERT_TRUE(shown.valid()) << c.picture;
    EXPECT_NEAR(shown.alpha(), c.alpha, 1e-4) << c.picture;
    EXPECT_FLOAT_EQ(shown.x(), viewX(6));
    EXPECT_LE(shown.contentHeight(), 32.01f);
  }
  // A class chest takes its class colour.
  cellAt(6, 6) = cell(10, 2.0, 1);
  displayMap();
  const auto& c1 = tables().i_c_colors.at(1);
  EXPECT_FLOAT_EQ(windowImage("img/map/building/10.png").fill().g, c1[1] / 255.0f);
  // Castles in their owners' colours, as the scenario's map shows them; the
  // base is nobody's grey while no one holds it.
  struct Tinted {
    MapCell cell;
    std::string picture;
    int owner;
  };
  const Tinted tinted[] = {{cell(1, 1.0, 1), "img/map/building/1.png", 1},
                           {cell(1, 2.0, 2), "img/map/building/1.png", 2},
                           {cell(4, 0.0, std::nullopt), "img/map/building/4.png", 0}};
  for (const Tinted& t : tinted) {
    cellAt(6, 6) = t.cell;
    displayMap();
    const Rgb& want = tables().colors[t.owner];
    EXPECT_EQ(windowImage(t.picture).fill(), (eng::Color{want.r, want.g, want.b})) << "owner " << t.owner;
  }
}

}  // namespace
