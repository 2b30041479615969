// Hero moves: the steps a move may take, what a hero meets where it arrives,
// attacks and the siege of a foreign castle.
#include "game/battle/battle.h"
#include "hero_fixture.h"

namespace {

using bv::G;

// Each test arranges map cells and heroes, asks for a move by its offset, then checks what
// changed. The expectations start from hero 1 at (4, 4), selected, with 5 stamina. A test that
// tries several situations calls fresh() between them, because moves, captures and battles leave
// their marks on the shared game state.
class HeroMoveTest : public bvt::HeroTest {
 protected:
  // A second hero of player 1 (id 3).
  static void ownSecondHero(int x, int y) {
    // The copy keeps hero 1's owner and stamina, so this hero counts as an own one. The push_back
    // may move the list's storage: a reference obtained from hero() before this call must not be
    // used after it.
    bv::ScenarioHero h = hero(1);
    h.id = 3;
    h.pos = {x, y};
    G().sc_heroes.push_back(h);
  }
};

TEST_F(HeroMoveTest, AStepNoArrowWouldOfferIsRefused) {
  struct Case {
    const char* what;
    bv::CellXY from;
    // The offset from the hero's cell, not a target cell: {7, 4} with 1, 0 means the cell (8, 4).
    int px, py;
    void (*arrange)();
  } cases[] = {
      {"off the map", {1, 4}, -1, 0, [] {}},
      {"diagonal", {4, 4}, 1, 1, [] {}},
      {"two cells", {4, 4}, 2, 0, [] {}},
      {"no step at all", {4, 4}, 0, 0, [] {}},
      {"into an obstacle", {4, 4}, 0, -1, [] { cell(4, 3).env = 2; }},
      {"onto an own hero", {4, 4}, 1, 0, [] { ownSecondHero(5, 4); }},
      {"onto an ally", {4, 4}, 1, 0, [] {
         // The alliance is entered as 1, 2 here and as 2, 1 in the allied castle row, so the move
         // must be refused whichever player comes first.
         at(2, 5, 4);
         G().sc_all.push_back({1, 2, {1, 1, 1, 2}, 0, 0});
       }},
      {"onto an enemy in a safe zone", {7, 4}, 1, 0, [] {
         // The defender at (8, 4) is one column and two rows from the code 9 cell at (9, 6), so
         // the safe zone must reach at least that far.
         at(2, 8, 4);
         cell(9, 6).code = 9;
       }},
      {"to an allied castle", {8, 8}, 1, 0, [] { G().sc_all.push_back({2, 1, {1, 1, 1, 2}, 0, 0}); }},
      {"without stamina", {4, 4}, 1, 0, [] { hero(1).stamina = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the rows would add up: the obstacle at (4, 3) or an alliance would still be
    // there in the next row.
    fresh();
    at(1, c.from.x, c.from.y);
    G().sc_local.selected = c.from;
    c.arrange();
    // Copied after arrange(), so the row's own preparations belong to the state that has to stay
    // the same.
    const auto heroes = G().sc_heroes;
    const auto map = G().sc_map;
    step(c.px, c.py);
    bvt::advance(5);
    EXPECT_EQ(G().sc_heroes, heroes);
    EXPECT_EQ(G().sc_map, map);
    EXPECT_FALSE(G().battle.has_value());
    EXPECT_FALSE(bvt::showsText("Siege"));
    EXPECT_EQ(G().displBl, 0);
    // The arrows show the same: none towards the refused cell.
    ASSERT_TRUE(bv::displayScenario());
    // Passes when no arrow is drawn at all, as for the hero without stamina.
    for (auto [px, py] : arrows()) EXPECT_FALSE(px == c.px && py == c.py);
  }
}

TEST_F(HeroMoveTest, WhatAHeroMeetsWhereItArrives) {
  struct Case {
    const char* what;
    // Receives the target cell (5, 4) before the step; check receives the same cell and the hero
    // after it.
    void (*arrange)(bv::MapCell&);
    void (*check)(const bv::MapCell&, const bv::ScenarioHero&);
    bool clearsSelection;
  } cases[] = {
      {"an enemy's mine becomes the player's",
       [](bv::MapCell& c) { c.code = 3, c.mineOwner = 2; },
       [](const bv::MapCell& c, const bv::ScenarioHero&) { EXPECT_EQ(c.mineOwner, 1); }, true},
      {"the capture base takes the player as holder",
       [](bv::MapCell& c) { c.code = 4, c.owner = 0; },
       [](const bv::MapCell& c, const bv::ScenarioHero&) { EXPECT_EQ(c.owner, 1); }, true},
      {"a chest of item 7 goes into the pocket",
       [](bv::MapCell& c) { c.code = 10, c.data = 1.0, c.owner = 7; },
       [](const bv::MapCell& c, const bv::ScenarioHero& h) {
         // Data 1.0 makes the chest's owner field an item number, here 7. In the next row data 2.0
         // makes the same field an item class, so there the test checks the class and not one
         // fixed item.
         EXPECT_EQ(h.pocket, (std::vector<int>{7}));
         // Code, data and owner are all reset, which leaves no chest to be collected a second
         // time.
         EXPECT_EQ(c.code, 0);
         EXPECT_TRUE(std::holds_alternative<std::monostate>(c.data));
         EXPECT_FALSE(c.owner.has_value());
       }, true},
      {"a chest of class 1 gives an item of that class",
       [](bv::MapCell& c) { c.code = 10, c.data = 2.0, c.owner = 1; },
       [](const bv::MapCell& c, const bv::ScenarioHero& h) {
         // A failed ASSERT leaves this lambda and not the whole test, but that is enough to keep
         // the next line from reading an empty pocket.
         ASSERT_EQ(h.pocket.size(), 1u);
         EXPECT_EQ(bv::item(h.pocket[0])->cls, 1);
         EXPECT_EQ(c.code, 0);
       }, true},
      {"a Tower of Babel does nothing", [](bv::MapCell& c) { c.code = 9; },
       [](const bv::MapCell& c, const bv::ScenarioHero&) { EXPECT_EQ(c.code, 9); }, true},
      {"a spell tower opens its dialog", [](bv::MapCell& c) { c.code = 6, c.data = 1.0, c.owner = 0; },
       [](const bv::MapCell&, const bv::ScenarioHero&) {
         EXPECT_TRUE(bvt::showsText("Spell Tower"));
         EXPECT_EQ(G().hst, 0);
       }, false},
      {"a neutral army is fought on the desert",
       [](bv::MapCell& c) { c.code = 843, c.data = bv::WildArmy{"italyball", 2, 1, 15, 1}; },
       [](const bv::MapCell&, const bv::ScenarioHero& h) {
         ASSERT_TRUE(G().battle.has_value());
         EXPECT_EQ(G().battle->ground, "desert");
         // The second side has hero id 0, as a neutral army is led by no hero.
         EXPECT_EQ(G().battle->hero, (std::array<int, 2>{h.id, 0}));
         EXPECT_EQ(G().displBl, 1);
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    c.arrange(cell(5, 4));
    step(1, 0);
    const bv::ScenarioHero& h = hero(1);
    // Holds for each row, the neutral army included: the hero stands on the cell and has paid one
    // stamina, 5 to 4, before any fight is decided.
    EXPECT_EQ(h.pos, (bv::CellXY{5, 4}));
    EXPECT_EQ(h.stamina, 4);
    c.check(cell(5, 4), h);
    // Where the selection is kept it stays on (4, 4), the cell the hero has left, and does not
    // follow it.
    EXPECT_EQ(G().sc_local.selected, (c.clearsSelection ? bv::CellXY{0, 0} : bv::CellXY{4, 4}));
  }
}

TEST_F(HeroMoveTest, FiveStepsUseTheDaysStaminaAndTheArrowsGo) {
  for (int i = 0; i < 5; ++i) {
    // A finished step clears the selection or leaves it on the old cell, so it is put back on the
    // hero before each step: (4, 4), (4, 5) and so on to (4, 8).
    G().sc_local.selected = hero(1).pos;
    step(0, 1);
  }
  EXPECT_EQ(hero(1).pos, (bv::CellXY{4, 9}));
  EXPECT_EQ(hero(1).stamina, 0);
  G().sc_local.selected = hero(1).pos;
  bvt::advance(5);
  ASSERT_TRUE(bv::displayScenario());
  EXPECT_TRUE(arrows().empty());
  // Asks for a sixth step directly, though no arrow offers it: the move itself must check stamina
  // too.
  step(1, 0);
  EXPECT_EQ(hero(1).pos, (bv::CellXY{4, 9}));
}

TEST_F(HeroMoveTest, AnAttackOnAHeroFightsOnTheDefendersGround) {
  at(2, 5, 4);
  cell(5, 4).ground = 3;  // snow
  step(1, 0);
  ASSERT_TRUE(G().battle.has_value());
  EXPECT_EQ(G().battle->ground, "snow");
  EXPECT_EQ(G().battle->hero, (std::array<int, 2>{1, 2}));
  // Unlike a neutral army, an enemy hero is fought from the neighbouring cell: the attacker
  // neither moves nor pays stamina, and stays selected.
  EXPECT_EQ(hero(1).pos, (bv::CellXY{4, 4}));
  EXPECT_EQ(hero(1).stamina, 5);
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{4, 4}));
  EXPECT_EQ(G().displBl, 1);
  EXPECT_TRUE(bvt::findImage("img/maps/snow.png"));
}

TEST_F(HeroMoveTest, AStepOfAnotherHeroDoesNotReopenATower) {
  ownSecondHero(6, 6);
  // A spell tower directly under hero 3, as if that hero had arrived there earlier. Hero 1's step
  // must look at hero 1's cell alone.
  cell(6, 6) = bv::MapCell{1, 0, 6, 1.0, {}, 0};
  step(1, 0);
  EXPECT_FALSE(bvt::showsText("Spell Tower"));
}

TEST_F(HeroMoveTest, TheSiegeDialogAndItsChoices) {
  // The castle of player 2 at (9, 8), hero 1 beside it.
  auto toCastle = [] {
    at(1, 8, 8);
    G().sc_local.selected = {8, 8};
    step(1, 0);
  };
  toCastle();
  EXPECT_TRUE(bvt::showsText("Siege"));
  EXPECT_TRUE(bvt::showsText("Control city"));
  EXPECT_TRUE(bvt::showsText("Attack city"));
  // Opening the dialog costs nothing; position and stamina wait for the choice.
  EXPECT_EQ(hero(1).pos, (bv::CellXY{8, 8}));
  EXPECT_EQ(hero(1).stamina, 5);

  // The choices lie where the arrow towards the castle may have been
  // touched: the second tap of a double tap on the arrow chooses nothing.
  const float attackY = bvt::findText("Attack city")->y;
  const float controlY = bvt::findText("Control city")->y;
  for (float y : {attackY, controlY}) {
    // One millisecond before the choices become active, the last moment at which a tap must be
    // ignored.
    bvt::advance(bv::kDialogSettleMs - 1);
    bvt::tap(240, y);
    EXPECT_FALSE(G().battle.has_value());
    EXPECT_EQ(hero(1).pos, (bv::CellXY{8, 8}));
    EXPECT_TRUE(bvt::showsText("Siege"));
    // Reopening the dialog restarts its settling time for the second choice, and the last pass
    // leaves a new dialog for the battle below.
    fresh();
    toCastle();
  }

  // A defended city: a battle on the desert against its garrison, twice tapped.
  bvt::advance(bv::kDialogSettleMs);
  bvt::tap(240, attackY);
  bvt::tap(240, attackY);
  ASSERT_TRUE(G().battle.has_value());
  EXPECT_EQ(G().battle->ground, "desert");
  EXPECT_EQ(G().battle->hero, (std::array<int, 2>{1, 0}));
  // The defender is city 2 and no hero, so the hero pair ends in 0 and the city pair begins with
  // 0.
  EXPECT_EQ(G().battle->city, (std::array<int, 2>{0, 2}));
  EXPECT_EQ(hero(1).pos, (bv::CellXY{8, 8}));

  // An undefended city changes hands at once; the hero stays outside,
  // selected, and the arrow to the castle turns green.
  fresh();
  bv::cityById(2)->army = bv::Army{};
  toCastle();
  bvt::advance(bv::kDialogSettleMs);
  bvt::tap(240, attackY);
  bvt::tap(240, attackY);
  EXPECT_EQ(bv::cityById(2)->owner, 1);
  EXPECT_EQ(bv::cityById(2)->country, G().sc_players[1].country);
  // Ownership is stored in the city and in its map cell; both must change together.
  EXPECT_EQ(cell(9, 8).owner, 1);
  EXPECT_EQ(hero(1).pos, (bv::CellXY{8, 8}));
  EXPECT_EQ(hero(1).stamina, 5);
  bvt::advance(5);
  auto arrow = imageNear("img/arrow.png", sx(9), sy(8));
  ASSERT_TRUE(arrow.has_value());
  EXPECT_EQ(arrow->obj.fill().g, 1);
  EXPECT_EQ(arrow->obj.fill().r, 0);

  // "Control city": the hero stands on the castle, which keeps its owner;
  // the selection stays on the cell it left.
  fresh();
  toCastle();
  bvt::advance(bv::kDialogSettleMs);
  bvt::tap(240, controlY);
  // The dialog is gone by the second tap, which must not move the hero on: stamina falls by one,
  // not two.
  bvt::tap(240, controlY);
  EXPECT_EQ(hero(1).pos, (bv::CellXY{9, 8}));
  EXPECT_EQ(hero(1).stamina, 4);
  EXPECT_EQ(bv::cityById(2)->owner, 2);
  EXPECT_EQ(cell(9, 8).owner, 2);
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{8, 8}));
  bvt::advance(5);
  EXPECT_TRUE(bvt::findImage("img/turn.png"));
}

TEST_F(HeroMoveTest, NothingOnTheMapActsWhileABattleRuns) {
  // Money, pocket items, a worn item and a tower beside the hero give the calls below something
  // they could change, so an unchanged state means they were refused.
  G().sc_players[0].money = 9999;
  hero(1).pocket = {1, 2};
  hero(1).items = {5};
  cell(5, 4) = bv::MapCell{1, 0, 6, 3.0, {}, 0};
  bv::prepareBattle2(1, 2, "forest", 0, 0);
  const auto heroes = G().sc_heroes;
  const auto cities = G().sc_cities;
  const auto map = G().sc_map;
  const auto players = G().sc_players;
  const auto local = G().sc_local;
  // Catches what the state copies cannot: a dialog or map drawn over the battle would alter the
  // number of live objects.
  const size_t objects = eng::liveCount();
  auto touch = [](auto fn) {
    bv::ScTouch e;
    e.hid = 0;
    e.number = 1;
    e.slot = "back";
    e.spell = 1;
    e.px = 1;
    fn(e);
  };
  touch([](const bv::ScTouch& e) { bv::heroMove(e); });
  // scHeroTouch gets hid 1, the value that reaches hero 1 in a tap on its body, while the other
  // touches carry 0.
  touch([](const bv::ScTouch& e) { bv::ScTouch h = e; h.hid = 1; bv::scHeroTouch(h); });
  touch([](const bv::ScTouch& e) { bv::pocketTouch(e); });
  touch([](const bv::ScTouch& e) { bv::itemTouch(e); });
  touch([](const bv::ScTouch& e) { bv::spellTowerTouch(e); });
  bv::doSpellTower(0);
  bv::heroInfo(0);
  bv::switchTouch("back", 0);
  bv::doAttackCity(1, 0);
  bv::doControlCity(1, 0);
  bvt::advance(5);
  EXPECT_EQ(G().sc_heroes, heroes);
  EXPECT_EQ(G().sc_cities, cities);
  EXPECT_EQ(G().sc_map, map);
  EXPECT_EQ(G().sc_players, players);
  EXPECT_EQ(G().sc_local, local);
  EXPECT_EQ(eng::liveCount(), objects);
  EXPECT_TRUE(bv::battleLive());
}

}  // namespace
