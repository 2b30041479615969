// What a person's touch reaches on the scenario screens: nothing under a
// panel or off the map window, nothing of a computer player's while it has
// the turn (apart from the end-turn icon and the view), and a castle under
// its own hero through the cell around the hero's ball.
#include <functional>
#include <string>
#include <vector>

#include "game/scenario/alliances.h"
#include "game/scenario/castle.h"
#include "hero_fixture.h"

namespace {

using bv::G;

// What a touch may change: the game and what the screen shows.
struct World {
  std::vector<bv::ScenarioHero> heroes;
  std::vector<bv::ScCity> cities;
  std::vector<bv::ScenarioPlayer> players;
  std::vector<bv::AllianceRecord> alliances;
  std::vector<bv::AllianceOffer> offers;
  bv::CellXY selected;
  int turn = 0;
  bool battle = false;
  long long inside = 0;
  std::vector<std::string> shown;  // texts and pictures, in draw order
  bool operator==(const World&) const = default;
};

World world() {
  const bv::GameState& g = G();
  World w{g.sc_heroes, g.sc_cities, g.sc_players, g.sc_all, g.sc_all_o, g.sc_local.selected,
          g.sc_local.turn, g.battle.has_value(), g.inside, {}};
  for (const bvt::Shown& t : bvt::texts()) w.shown.push_back(t.text);
  for (const bvt::Shown& i : bvt::images()) w.shown.push_back(i.path);
  return w;
}

struct Covered {
  const char* what;
  std::function<void()> draw;
  float x, y;
};

// Taps each point after its screen is drawn; nothing may change.
void expectNothingChanges(const std::vector<Covered>& cases) {
  for (const Covered& c : cases) {
    c.draw();
    const World before = world();
    bvt::tap(c.x, c.y);
    bvt::advance(5);
    EXPECT_TRUE(world() == before) << c.what;
  }
}

class TouchReachTest : public bvt::HeroTest {
 protected:
  // A 15 x 15 open map: player 1's castle top left, player 2's bottom right.
  void bigMap() {
    std::vector<std::string> rows(15, "...............");
    rows[0][0] = '1';
    rows[14][14] = '2';
    fresh(rows);
  }
  static void select(int id) { G().sc_local.selected = hero(id).pos; }
};

TEST_F(TouchReachTest, CoveredPointsTakeNoTap) {
  // A hero at each edge of the map window with an enemy just outside it:
  // no arrow points out of the window, and where its arrow would lie (under
  // the side panel, under the money bar) a tap moves nobody.
  struct Edge {
    const char* what;
    bv::CellXY me, enemy;
    int px, py;
  } edges[] = {{"west", {4, 8}, {3, 8}, -1, 0},
               {"east", {12, 8}, {13, 8}, 1, 0},
               {"north", {8, 4}, {8, 3}, 0, -1},
               {"south", {8, 12}, {8, 13}, 0, 1}};
  std::vector<Covered> cases;
  for (const Edge& e : edges) {
    auto draw = [this, e] {
      bigMap();
      at(1, e.me.x, e.me.y);
      at(2, e.enemy.x, e.enemy.y);
      select(1);
      G().sc_local.camera = {8, 8};
      ASSERT_TRUE(bv::displayScenario());
    };
    draw();
    const auto shown = arrows();
    EXPECT_EQ(shown.size(), 3u) << e.what;
    for (auto [px, py] : shown) EXPECT_FALSE(px == e.px && py == e.py) << e.what;
    const float x = sx(e.enemy.x), y = sy(e.enemy.y);
    if (x >= 0 && x < 480 && y >= 0 && y < 320) cases.push_back({e.what, draw, x, y});
  }
  EXPECT_EQ(cases.size(), 2u) << "the west arrow under the side panel, the south one under the money bar";

  // The four worn items under the comparison panel.
  auto comparison = [this] {
    fresh();
    hero(1).items = {1, 5, 9, 13};  // a hat, a back, a left and a right item
    hero(1).pocket = {2};           // a second hat
    G().jdsajd2 = 0;
    bv::heroInfo(0);
    bvt::tap(336 - 1.5f * 54, 206);  // the hat in the first pocket box: compared
    ASSERT_TRUE(bvt::showsText("Switch"));
  };
  for (auto [x, y] : {std::pair{376.f, 56.f}, {442.f, 56.f}, {376.f, 122.f}, {442.f, 122.f}})
    cases.push_back({"a worn item under the comparison", comparison, x, y});
  expectNothingChanges(cases);
}

// On a 15 x 15 map player 1, a computer player, has the turn; player 2 is a
// person.
class ComputersTurnTest : public TouchReachTest {
 protected:
  void SetUp() override {
    TouchReachTest::SetUp();
    reset();
  }
  void reset() {
    G().battle.reset();
    eng::resetScheduler();
    std::vector<std::string> rows(15, "...............");
    rows[0][0] = '1';
    rows[7][8] = '2';  // the person's castle at (9, 8)
    build(bvt::textMap(rows), {}, {}, {1, 0});
    at(1, 4, 4);
    G().sc_local.camera = {5, 5};
    G().sc_all_o = {{{2, 1, {1, 3, 1, 1}, 0, 0}, 4900, 0}};  // the person pays the computer
    G().sc_local.selected = {};
  }
  static void map() { ASSERT_TRUE(bv::displayScenario()); }
  static void computerSelects() {
    bv::ScTouch e;
    e.hid = 1;
    e.touchType = "AI";
    G().st = eng::nowMs();
    bv::scHeroTouch(e);
  }
};

TEST_F(ComputersTurnTest, APersonsTouchActsForNobodyButTheEndTurnIconEndsTheTurn) {
  ASSERT_TRUE(bv::computersTurn());
  bv::ScTouch details;
  details.index = 1;
  const bv::CityBuilding& hall = bv::country("polandball")->buildings.at("m");
  auto castleScreen = [] {
    bv::displayCastleSC(1);
    bvt::advance(1000);
  };
  auto siege = [] {
    at(1, 8, 8);  // beside the person's castle at (9, 8)
    G().sc_local.selected = {8, 8};
    bv::siegeDialog(1, 0);
    bvt::advance(bv::kDialogSettleMs);  // past the double tap's guard
  };
  std::vector<Covered> cases = {
      {"the alliance icon", map, 146, 268},
      {"an offer's accept", [&] { bv::allianceDetails(details); }, 336 + 40, 258},
      {"an offer's reject", [&] { bv::allianceDetails(details); }, 336 - 40, 258},
      {"its castle", map, sx(1), sy(1)},
      {"its hero", map, sx(4), sy(4)},
      {"a move arrow", [] { computerSelects(); }, sx(5), sy(4)},
      {"the siege dialog's Control city", siege, 240, 200},
      {"the siege dialog's Attack city", siege, 240, 244},
      {"a building of its castle screen", castleScreen, (float)hall.x, (float)hall.y},
      {"the slide tab of its castle screen", castleScreen, 464, 160},
  };
  for (Covered& c : cases) c.draw = [this, draw = c.draw] { reset(); draw(); };
  expectNothingChanges(cases);
  // Nor does a hold open its hero's information.
  reset();
  map();
  const World before = world();
  bvt::press(sx(4), sy(4));
  bvt::advance(600);
  bvt::release(sx(4), sy(4));
  bvt::advance(5);
  EXPECT_TRUE(world() == before);

  // The view is the person's to move; the end-turn icon ends the turn.
  bvt::tap(sx(7), sy(7));
  bvt::advance(5);
  EXPECT_EQ(G().sc_local.camera, (bv::CellXY{7, 7}));
  bvt::tap(52, 268);
  EXPECT_EQ(G().sc_local.turn, 2);
  EXPECT_FALSE(bv::computersTurn());
  // The person's own turn: the same touches act again.
  bvt::tap(146, 268);
  EXPECT_TRUE(bvt::showsText("Alliances"));
}

TEST_F(ComputersTurnTest, ABattleTheComputerStartsIsThePersonsToPlay) {
  at(1, 5, 5);
  at(2, 6, 5);
  computerSelects();
  bv::ScTouch step;
  step.px = 1;
  step.touchType = "AI";
  bv::heroMove(step);
  ASSERT_TRUE(G().battle);
  EXPECT_FALSE(bv::computersTurn());
}

TEST_F(TouchReachTest, ACastleUnderItsOwnHeroOpensAroundTheHerosBall) {
  // Player 1's hero stands on its own castle at (1, 1); taps by their offset
  // from the cell's centre.
  struct Case {
    float dx, dy;
    bool selectedFirst, castle;
  } cases[] = {
      {0, 0, false, false},     // the ball: the hero is selected
      {0, 3, false, false},     // lower on the ball
      {-13, 0, false, true},    // the cell's left edge
      {13, 13, false, true},    // a corner
      {0, -14, false, true},    // above the ball
      {-13, 0, true, false},    // the castle under the selected hero does nothing
  };
  for (const Case& c : cases) {
    fresh();
    at(1, 1, 1);
    G().sc_local.selected = c.selectedFirst ? bv::CellXY{1, 1} : bv::CellXY{};
    ASSERT_TRUE(bv::displayScenario());
    bvt::tap(sx(1) + c.dx, sy(1) + c.dy);
    bvt::advance(5);
    const std::string at = std::to_string(c.dx) + "," + std::to_string(c.dy);
    EXPECT_EQ(bvt::findImage("img/slide.png") != nullptr, c.castle) << at;
    if (!c.castle) {
      EXPECT_EQ(G().sc_local.selected, (bv::CellXY{1, 1})) << at;
    }
  }
}

}  // namespace
