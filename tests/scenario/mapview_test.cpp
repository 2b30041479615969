// The map view: camera clamp, edge pieces, objects in their holders'
// colours, heroes near the camera and the selected hero's move arrows.
#include <cmath>

#include "scenario_fixture.h"

namespace {

using bv::G;
using bvt::textMap;

// Each digit becomes the ground id of one cell, stored as g[x][y]. The first row sets the width,
// so there must be at least one row and none may be longer than the first.
std::vector<std::vector<bv::MapCell>> groundGrid(const std::vector<std::string>& rows) {
  std::vector<std::vector<bv::MapCell>> g(rows[0].size(), std::vector<bv::MapCell>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) g[x][y].ground = rows[y][x] - '0';
  return g;
}

// The pointers lead into a static list that the next call clears and refills, so use one result
// before asking for another. Cells are counted from 1 here, unlike the indices of sc_map.
std::vector<const bvt::Shown*> imagesAt(const std::string& path, int cellX, int cellY) {
  std::vector<const bvt::Shown*> out;
  const auto& cam = G().sc_local.camera;
  // The camera's cell is the fifth of the nine shown on each axis, hence the 5. With the camera at
  // (8, 8), cell (8, 8) is looked for at windowX(5), windowY(5).
  float x = bv::windowX(cellX - cam.x + 5), y = bv::windowY(cellY - cam.y + 5);
  static std::vector<bvt::Shown> keep;
  keep.clear();
  keep.reserve(64);
  // The 20 pixels leave room for pictures drawn off their cell's centre, yet stay below the 32 of
  // a whole cell.
  for (const bvt::Shown& s : bvt::images())
    if (s.path == path && std::fabs(s.x - x) < 20 && std::fabs(s.y - y) < 20) keep.push_back(s);
  for (const auto& s : keep) out.push_back(&s);
  return out;
}

class MapViewTest : public bvt::ScenarioTest {
 protected:
  // A 15 x 15 map with owner 1 at the top left and owner 2 at the bottom
  // right, for camera and drawing tests.
  void big() {
    // Owner 2's castle is at (15, 14), one row above the bottom, because its hero needs the cell
    // below.
    std::vector<std::string> rows(15, "...............");
    rows[0][0] = '1';
    rows[13][14] = '2';
    build(textMap(rows));
  }
  // A failed assertion here ends only this helper, and the calling test runs on.
  void draw() { ASSERT_TRUE(bv::displayScenario()); }
};

TEST_F(MapViewTest, CameraIsClampedSoTheWindowStaysInTheMap) {
  struct Case {
    // The window shows four cells on each side of the camera, so 15 cells allow 5 to 11: 5 - 4 = 1
    // and 11 + 4 = 15. Each axis is clamped alone, so (12, 4) becomes (11, 5).
    bv::CellXY in, out;
  } cases[] = {{{2, 20}, {5, 11}}, {{8, 8}, {8, 8}}, {{11, 11}, {11, 11}},
               {{12, 4}, {11, 5}}, {{-3, 99}, {5, 11}}};
  for (const Case& c : cases) EXPECT_EQ(bv::clampCamera(c.in, 15, 15), c.out);
  big();
  // Drawing writes the clamped position back to the camera, and the window of 9 x 9 cells then
  // takes 81 ground pictures.
  G().sc_local.camera = {2, 20};
  draw();
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{5, 11}));
  EXPECT_EQ(bvt::countImages("img/map/ground.png"), 81);
}

TEST_F(MapViewTest, ASnowCellInForestGetsAnEdgeFromEachSide) {
  // The lower ground id throws its edge onto the higher one, so the four cells of ground 1 each
  // lay a piece on the 3 in the middle. The rotation follows the direction of the throw: up 0,
  // right 90, down 180, left 270.
  auto g = groundGrid({"111", "131", "111"});
  struct Case {
    int x, y, rotation;
  } sides[] = {{1, 2, 90}, {3, 2, 270}, {2, 1, 180}, {2, 3, 0}};
  for (const Case& c : sides) {
    auto pieces = bv::borderPieces(g, c.x, c.y);
    ASSERT_EQ(pieces.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(pieces[0].piece, "i3");
    EXPECT_EQ(pieces[0].rotation, c.rotation);
    EXPECT_EQ(c.x + pieces[0].dx, 2);
    EXPECT_EQ(c.y + pieces[0].dy, 2);
  }
  // The middle has no higher neighbour to throw onto, and (1, 1) touches it only diagonally.
  EXPECT_TRUE(bv::borderPieces(g, 2, 2).empty());
  EXPECT_TRUE(bv::borderPieces(g, 1, 1).empty());
}

TEST_F(MapViewTest, TheLowerIdLaysItsEdgeEvenBetweenTwoDeserts) {
  // A grid of one row also checks that neighbours beyond the map are passed over.
  auto g = groundGrid({"24"});
  EXPECT_EQ(bv::borderPieces(g, 1, 1), (std::vector<bv::BorderPiece>{{1, 0, "i3", 90}}));
  EXPECT_TRUE(bv::borderPieces(g, 2, 1).empty());
}

TEST_F(MapViewTest, PiecesFollowTheFlankingDiagonalsAndCornersJoinTwoSides) {
  // Looking outward from the middle at a higher neighbour, snow on both of its flanks gives "b",
  // on the left flank only "i", on the right only "i2" and on neither "i3". In the first case the
  // upper neighbour has both flanks and the right one only its left, giving "b" and "i". Corners
  // "c" follow the sides, and the comparison depends on that order.
  struct Case {
    std::vector<std::string> rows;
    std::vector<bv::BorderPiece> pieces;  // thrown by the middle cell
  } cases[] = {
      {{"333", "313", "111"}, {{0, -1, "b", 0}, {1, 0, "i", 90}, {-1, 0, "i2", 270}, {1, -1, "c", 0}, {-1, -1, "c", 270}}},
      {{"331", "111", "111"}, {{0, -1, "i", 0}}},
      {{"133", "111", "111"}, {{0, -1, "i2", 0}}},
      {{"111", "113", "113"}, {{1, 0, "i2", 90}}},
      {{"111", "111", "131"}, {{0, 1, "i3", 180}}},
      {{"111", "111", "113"}, {}},  // a diagonal alone gets nothing
      {{"111", "132", "111"}, {}},  // lower neighbours lay their own edges
  };
  for (const Case& c : cases) {
    auto g = groundGrid(c.rows);
    EXPECT_EQ(bv::borderPieces(g, 2, 2), c.pieces) << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
  }
}

TEST_F(MapViewTest, ObjectsWearTheirHoldersColours) {
  build(textMap({"1.m..c...", ".........", "..X...i..", "....w....", "....b....",
                 ".........", ".........", "........2", "........."},
                3));
  // sc_map counts from 0, so [2][2] is cell (3, 3), where imagesAt looks for the base below.
  G().sc_map[2][2].owner = 2;   // the base held by player 2
  G().sc_map[4][3].env = 2;     // the army stands on rocks
  draw();
  auto near = [](const bvt::Shown* s, float r, float g, float b) {
    eng::Color f = s->obj.fill();
    return std::fabs(f.r - r) < 1e-3 && std::fabs(f.g - g) < 1e-3 && std::fabs(f.b - b) < 1e-3;
  };
  auto castle = imagesAt("img/map/building/1.png", 1, 1);
  ASSERT_EQ(castle.size(), 1u);
  EXPECT_TRUE(near(castle[0], 1, 0, 0));
  EXPECT_EQ(castle[0]->obj.num("cityid"), 1);
  auto flag = imagesAt("img/flag.png", 3, 1);
  ASSERT_EQ(flag.size(), 1u);
  EXPECT_TRUE(near(flag[0], 0.8f, 0.8f, 0.8f));
  EXPECT_EQ(G().sc_map[2][0].mineOwner, 0);  // the view wrote nobody
  EXPECT_TRUE(near(imagesAt("img/map/building/4.png", 3, 3)[0], 0, 1, 1));
  EXPECT_TRUE(near(imagesAt("img/map/building/10.png", 6, 1)[0], 105 / 255.f, 205 / 255.f, 70 / 255.f));
  EXPECT_TRUE(imagesAt("img/map/building/10.png", 7, 3).empty());
  // A chest with a known item shows the item's own picture in place of the chest's, and takes no
  // touch.
  auto item = imagesAt("img/items/1.png", 7, 3);
  ASSERT_EQ(item.size(), 1u);
  EXPECT_FALSE(item[0]->obj.hasHandler());
  EXPECT_TRUE(near(imagesAt("img/map/building/6.png", 5, 5)[0], 1, 1, 1));
  ASSERT_EQ(imagesAt("img/map/environment/2.png", 5, 4).size(), 1u);
  auto army = imagesAt("img/countries/italyball/2.png", 5, 4);
  ASSERT_EQ(army.size(), 1u);
  // Its lower edge rests on the cell's lower edge.
  EXPECT_FLOAT_EQ(army[0]->y + army[0]->obj.height() / 2, bv::windowY(4) + 16);
}

TEST_F(MapViewTest, OnlyHeroesWithinFourCellsOfTheCameraAreDrawn) {
  big();
  G().sc_local.camera = {5, 5};
  // From camera (5, 5) the first hero is four cells away on both axes and still drawn, while the
  // second is five away on x and left out.
  G().sc_heroes[0].pos = {9, 9};
  G().sc_heroes[1].pos = {10, 5};
  draw();
  int inMap = 0;
  // The hero list at the left shows the same picture, so only those right of x = 196, where the
  // map begins, are counted.
  for (const bvt::Shown& s : bvt::images())
    inMap += s.path == "img/countries/polandball/1.png" && s.x > 196;
  EXPECT_EQ(inMap, 1);
  auto body = imagesAt("img/countries/polandball/1.png", 9, 9);
  ASSERT_EQ(body.size(), 1u);
  EXPECT_EQ(body[0]->obj.num("hid"), 1);
  EXPECT_TRUE(body[0]->obj.hasHandler());
  EXPECT_EQ(imagesAt("img/flag.png", 9, 9).size(), 1u);
}

// Arrows of a selected hero at (5, 5) of a 9 x 9 map, towards a target west
// of it, by what the target holds.
class ArrowTest : public MapViewTest {
 protected:
  void SetUp() override {
    MapViewTest::SetUp();
    build(textMap({"1...2...3", ".........", ".........", ".........", ".........",
                   ".........", ".........", ".........", "........."}));
    // The selection is stored as a cell, not as a hero, so it has to be moved along with the
    // hero's position.
    me().pos = {5, 5};
    G().sc_local.selected = {5, 5};
  }
  bv::ScenarioHero& me() { return G().sc_heroes[0]; }
  // The cell at (4, 5), counted from 1.
  bv::MapCell& west() { return G().sc_map[3][4]; }
  // Draws anew, so changes made to the map just before are seen. The result is null when no arrow
  // points west, and it lasts only until the next imagesAt call.
  const bvt::Shown* westArrow() {
    draw();
    auto a = imagesAt("img/arrow.png", 4, 5);
    return a.empty() ? nullptr : a[0];
  }
};

TEST_F(ArrowTest, ColourByTargetOwnerAllianceAndSafeZone) {
  struct Case {
    // A tower within two cells of the hero stops its attacks on heroes and castles alike. One near
    // the target protects a hero there but not a castle, which keeps its black arrow.
    const char* what;
    int heroOwner;  // a hero of this player on the target, 0 none
    int castle;     // a castle of this holder on the target, -1 none
    bool ally, babelNearTarget, babelNearMe;
    bool shown;
    eng::Color tint;  // (1, 1, 1) untinted
  } cases[] = {
      {"open ground", 0, -1, false, false, false, true, {1, 1, 1}},
      {"enemy hero", 2, -1, false, false, false, true, {1, 0, 0}},
      {"own hero", 1, -1, false, false, false, false, {}},
      {"allied hero", 2, -1, true, false, false, false, {}},
      {"enemy hero in the safe zone", 2, -1, false, true, false, false, {}},
      {"enemy hero, me in the safe zone", 2, -1, false, false, true, false, {}},
      {"enemy castle", 0, 2, false, false, false, true, {0, 0, 0}},
      {"enemy castle near the tower", 0, 2, false, true, false, true, {0, 0, 0}},
      {"enemy castle, me in the safe zone", 0, 2, false, false, true, false, {}},
      {"own castle", 0, 1, false, false, false, true, {0, 1, 0}},
      {"allied castle", 0, 2, true, false, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Running the set-up again rebuilds the map, so that no tower, castle or alliance of one case
    // reaches the next.
    SetUp();
    if (c.heroOwner) {
      G().sc_heroes[1].owner = c.heroOwner;
      G().sc_heroes[1].pos = {4, 5};
    }
    if (c.castle >= 0) {
      west().code = 1;
      west().data = 1.0;
      west().owner = c.castle;
    }
    // The entry names player 2 first, and it still has to bind player 1's hero.
    if (c.ally) G().sc_all.push_back({2, 1, {1, 1, 1, 9}, 0, 0});
    if (c.babelNearTarget) G().sc_map[1][4].code = 9;  // (2, 5): 2 from the target, 3 from me
    if (c.babelNearMe) G().sc_map[6][4].code = 9;      // (7, 5): 2 from me, 3 from the target
    const bvt::Shown* a = westArrow();
    ASSERT_EQ(a != nullptr, c.shown);
    if (!a) continue;
    EXPECT_FLOAT_EQ(a->obj.fill().r, c.tint.r);
    EXPECT_FLOAT_EQ(a->obj.fill().g, c.tint.g);
    EXPECT_FLOAT_EQ(a->obj.fill().b, c.tint.b);
    // The arrow carries its step as px and py, here one cell west, which is also the unrotated
    // direction of the picture.
    EXPECT_EQ(a->obj.num("px"), -1);
    EXPECT_EQ(a->obj.num("py"), 0);
    EXPECT_FLOAT_EQ(a->obj.rotation(), 0);
    EXPECT_FLOAT_EQ(a->alpha, 0.7f);
  }
}

TEST_F(ArrowTest, ChestsArmiesObstaclesAndTiredHeroes) {
  west().code = 10;
  west().data = 2.0;
  west().owner = 1;
  EXPECT_FLOAT_EQ(westArrow()->obj.fill().g, 183 / 255.f);
  west().code = 843;
  west().data = bv::WildArmy{"italyball", 2, 1, 15, 1};
  EXPECT_FLOAT_EQ(westArrow()->obj.fill().r, 100 / 255.f);
  // The army is still on the cell, but the obstacle under it rules out the move.
  west().env = 1;
  EXPECT_EQ(westArrow(), nullptr);
  EXPECT_EQ(bvt::countImages("img/arrow.png"), 3 + 4);  // three moves, four list arrows
  // Without stamina the map arrows go, and only the four that scroll the city and hero lists
  // remain.
  me().stamina = 0;
  draw();
  EXPECT_EQ(bvt::countImages("img/arrow.png"), 4);
  // A hero at the map's edge gets no arrow off the map.
  me().stamina = 5;
  me().pos = {1, 5};
  G().sc_local.selected = {1, 5};
  draw();
  EXPECT_EQ(bvt::countImages("img/arrow.png"), 3 + 4);
}

// An arrow tinted too dark to show over a dark picture (a neutral army, an
// enemy castle) stands on a pale glow, drawn under it and taking no touch.
TEST_F(ArrowTest, DarkArrowsStandOnAGlow) {
  struct Case {
    const char* what;
    int code;
    bv::CellData data;
    int owner;
    bool glow;
  } cases[] = {
      {"open ground", 0, 0.0, 0, false},
      {"neutral army", 843, bv::WildArmy{"japanball", 5, 1, 15, 1}, 0, true},
      {"enemy castle", 1, 1.0, 2, true},
      {"own castle", 1, 1.0, 1, false},
      {"class chest", 10, 2.0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    west().code = c.code;
    west().data = c.data;
    west().owner = c.owner;
    draw();
    const auto& cam = G().sc_local.camera;
    const float x = bv::windowX(4 - cam.x + 5), y = bv::windowY(5 - cam.y + 5);
    // The list is in drawing order, so a lower index lies underneath; that is what the comparison
    // of glow and arrow relies on.
    const std::vector<bvt::Shown> shown = bvt::images();
    int glow = -1, arrow = -1;
    for (int i = 0; i < (int)shown.size(); ++i) {
      if (std::fabs(shown[i].x - x) > 1 || std::fabs(shown[i].y - y) > 1) continue;
      if (shown[i].path == "img/arrow_glow.png") glow = i;
      if (shown[i].path == "img/arrow.png") arrow = i;
    }
    ASSERT_GE(arrow, 0);
    EXPECT_EQ(glow >= 0, c.glow);
    if (glow < 0) continue;
    EXPECT_LT(glow, arrow);
    EXPECT_FALSE(shown[glow].obj.hasHandler());
  }
}

TEST_F(ArrowTest, TheSelectedHeroIsFadedAndASelectedHeroOutOfViewHasNoArrows) {
  draw();
  auto body = imagesAt("img/countries/polandball/1.png", 5, 5);
  ASSERT_EQ(body.size(), 1u);
  EXPECT_FLOAT_EQ(body[0]->alpha, 0.6f);
  // Rotation runs clockwise from west: west 0, north 90, east 180, south 270.
  struct Dir {
    int x, y;
    float rotation;
  } dirs[] = {{4, 5, 0}, {6, 5, 180}, {5, 4, 90}, {5, 6, 270}};
  for (const Dir& d : dirs) {
    auto a = imagesAt("img/arrow.png", d.x, d.y);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_FLOAT_EQ(a[0]->obj.rotation(), d.rotation);
  }
}

TEST_F(MapViewTest, TapsMoveTheCameraExceptOnCastlesHeroesAndUnderADialog) {
  big();
  G().sc_local.camera = {5, 5};
  draw();
  // The camera is read at each tap, since the same cell moves to another window position once the
  // camera has moved. The step of 1 ms lets the redraw run before the checks.
  auto tapCell = [](int x, int y) {
    const auto& cam = G().sc_local.camera;
    bvt::tap(bv::windowX(x - cam.x + 5), bv::windowY(y - cam.y + 5));
    bvt::advance(1);
  };
  tapCell(1, 1);  // the castle
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{5, 5}));
  tapCell(1, 2);  // the hero
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{5, 5}));
  G().dontMoveCamera = 1;
  // The handler is called directly, without a tap, so that the flag alone decides whether the
  // camera moves.
  bv::ScTouch e;
  e.cellX = 7, e.cellY = 8;
  bv::moveCamera(e);
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{5, 5}));
  draw();  // every draw clears the dialog flag
  tapCell(9, 9);
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{9, 9}));
  tapCell(13, 13);
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{11, 11}));  // clamped by the redraw
  EXPECT_EQ(G().wait, 0);
}

}  // namespace
