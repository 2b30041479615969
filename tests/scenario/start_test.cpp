// The scenario start: starting heroes, players, cities, placement and the
// first redraw.
#include "game/data/tables.h"
#include "scenario_fixture.h"

namespace {

using bv::G;
using bvt::textMap;

class StartTest : public bvt::ScenarioTest {};

// Each stat of 10 or more brings one spell: attack 13, defence 5, intelligence 14, in that order.
// So 10/9/12 gives {13, 14}, while 9/9/9 gives none.
TEST_F(StartTest, StartingSpellsComeFromTheHeroTypesStats) {
  struct Case {
    int att, def, intel;
    std::vector<int> spells;
  } cases[] = {{10, 9, 12, {13, 14}}, {9, 9, 9, {}}, {10, 10, 10, {13, 5, 14}}, {5, 11, 3, {5}}};
  for (const Case& c : cases) {
    // A player-made type beyond the built-in rows starts like a built-in one.
    G().heroes.push_back({"Own", "polandball", 1, {}, c.att, c.def, c.intel, std::nullopt});
    // The list is emptied for each case because ids follow the order of adding; without this the
    // new hero would be neither at index 0 nor have id 1.
    G().tm_heroes.clear();
    // Hero types are numbered from 1, so the size of the list after the push is the number of the
    // type just added.
    bv::tmAddPlayer(2, (int)G().heroes.size());
    ASSERT_EQ(G().tm_heroes.size(), 1u);
    const bv::ScenarioHero& h = G().tm_heroes[0];
    EXPECT_EQ(h.spells, c.spells) << c.att << "/" << c.def << "/" << c.intel;
    EXPECT_EQ(h.id, 1);
    EXPECT_EQ(h.owner, 2);
    EXPECT_EQ(h.level, 1);
    EXPECT_EQ(h.stamina, 5);
    EXPECT_EQ(h.mana, 0);
    EXPECT_TRUE(h.items.empty() && h.pocket.empty());
  }
}

TEST_F(StartTest, ArmyIsOfTheAllowedCountryWhenTheTypeHasOne) {
  bv::tmAddPlayer(1, 4);   // "French": shy_franceball, allowed franceball
  bv::tmAddPlayer(2, 10);  // "Pole": polandball
  ASSERT_EQ(G().tm_heroes.size(), 2u);
  EXPECT_EQ(G().tm_heroes[0].army[0], (bv::ArmySlot{"franceball", 1, 13}));
  EXPECT_EQ(G().tm_heroes[0].army[1], (bv::ArmySlot{"franceball", 2, 5}));
  EXPECT_FALSE(G().tm_heroes[0].army[2]);
  EXPECT_EQ(G().tm_heroes[1].army[0], (bv::ArmySlot{"polandball", 1, 13}));
  // The second hero added gets the next id, whichever type it has.
  EXPECT_EQ(G().tm_heroes[1].id, 2);
  EXPECT_EQ(G().tm_heroes[1].pos, (bv::CellXY{2, 2}));  // the placeholder
}

TEST_F(StartTest, HeroStandsBelowTheTopmostCastleOfTheLastColumn) {
  // Owner 2 holds (3, 4), (7, 2) and (7, 9); owner 1 one castle at (1, 1).
  std::vector<std::string> rows(12, "...........");
  // The map text is indexed from 0 as [row][column], while cells are (x, y) from 1: rows[3][2] is
  // the cell (3, 4).
  rows[0][0] = '1';
  rows[3][2] = '2';
  rows[1][6] = '2';
  rows[8][6] = '2';
  build(textMap(rows));
  ASSERT_EQ(G().sc_heroes.size(), 2u);
  EXPECT_EQ(G().sc_heroes[0].pos, (bv::CellXY{1, 2}));
  // Column 7 beats column 3 although it is found later in no row order; within it the castle at y
  // 2 beats the one at y 9, and the hero stands one cell below, at y 3.
  EXPECT_EQ(G().sc_heroes[1].pos, (bv::CellXY{7, 3}));
  EXPECT_EQ(G().sc_heroes[1].commander, 1);
}

TEST_F(StartTest, SmallMapGivesPlayersCitiesAndTheFirstDay) {
  // Row 2: greeceball (1) and its second hero; row 1: franceball (7).
  build(bvt::smallMap(), {7, 1}, {0, 1}, {0, 1});
  const auto& g = G();
  ASSERT_EQ(g.sc_players.size(), 2u);
  EXPECT_EQ(g.sc_players[0], (bv::ScenarioPlayer{1, "franceball", 5000, 250, 1, 0}));
  EXPECT_EQ(g.sc_players[1], (bv::ScenarioPlayer{2, "greeceball", 5000, 250, 1, 1}));
  EXPECT_EQ(g.sc_local, (bv::ScLocal{{5, 5}, 1, {0, 0}, {1, 1, 1, 1}, 1, 1, 1, {0, 0}}));
  ASSERT_EQ(g.sc_heroes.size(), 2u);
  // The hid is the type's number in the whole hero list, counted from 1, not the hero choice
  // within the country that was passed to build.
  EXPECT_EQ(g.sc_heroes[0].hid, 4);   // the first franceball type
  EXPECT_EQ(g.sc_heroes[1].hid, 3);   // the second greeceball type
  EXPECT_EQ(g.sc_heroes[0].pos, (bv::CellXY{1, 2}));
  EXPECT_EQ(g.sc_heroes[1].pos, (bv::CellXY{9, 9}));
  ASSERT_EQ(g.sc_cities.size(), 2u);
  const bv::ScCity& c = g.sc_cities[1];
  EXPECT_EQ(c.owner, 2);
  EXPECT_EQ(c.country, "greeceball");
  EXPECT_EQ(c.buildings, (std::vector<std::string>{"m", "1"}));
  EXPECT_EQ(c.buyable, (std::vector<int>{8, 6, 5, 3, 1}));
  EXPECT_EQ(c.built, 0);
  EXPECT_EQ(c.army[0], (bv::ArmySlot{"greeceball", 1, 16}));
  EXPECT_EQ(c.army[1], (bv::ArmySlot{"greeceball", 2, 6}));
  EXPECT_EQ(g.sc_resources, (std::vector<bv::CellXY>{{6, 2}}));
  EXPECT_TRUE(g.sc_all.empty() && g.sc_all_o.empty());
}

TEST_F(StartTest, FranceballWhitensOneOwnerOfItsOwnGameOnly) {
  const bv::MapFile three = textMap({"1...2....", ".........", ".........", ".........", ".........",
                                     ".........", ".........", "........3", "........."});
  // Games in a row: each shows its own white player, and only one even when
  // two rows chose franceball (7).
  struct Game {
    // Country choice per owner, so index 0 belongs to owner 1. When two rows hold 7, the lower
    // owner becomes white.
    std::vector<int> countries;
    int white;  // -1: nobody
  } games[] = {{{0, 7, 0}, 2}, {{7, 0, 0}, 1}, {{0, 7, 7}, 2}, {{0, 0, 0}, -1}};
  // The games run without a reset between them, so a white left over from one game would show as a
  // wrong colour in the next. The last game, with no franceball, must clear it altogether.
  for (const Game& game : games) {
    build(three, game.countries);
    // Owner 0 is checked too: it has a colour in the table but is no player, and must keep that
    // colour in each game.
    for (int owner = 0; owner <= 3; ++owner) {
      const bv::Rgb& table = bv::tables().colors[owner];
      const eng::Color want = owner == game.white ? eng::Color{1, 1, 1} : eng::Color{table.r, table.g, table.b};
      EXPECT_EQ(bv::ownerColour(owner), want) << "owner " << owner << ", white " << game.white;
    }
  }
  // Nor does the selection screen show the last game's white.
  build(three, {0, 7, 0});
  bv::scenarioSel1();
  int flags = 0;
  for (const bvt::Shown& s : bvt::images())
    if (s.path == "img/flag.png") {
      // The counter goes up before the lookup, so the first flag drawn is compared with colour 1
      // and not with owner 0's.
      const bv::Rgb& table = bv::tables().colors[++flags];
      EXPECT_EQ(s.obj.fill(), (eng::Color{table.r, table.g, table.b})) << "row " << flags;
    }
  // Without this count the loop would also pass on a screen that drew no flags.
  EXPECT_EQ(flags, 2);
}

TEST_F(StartTest, TheSameChoicesGiveTheSameState) {
  build(bvt::smallMap(), {3, 4}, {1, 0});
  // This is a full copy, taken because the second build overwrites the state behind G(). Any
  // randomness or remains of the first build would show as a difference below.
  const bv::GameState first = G();
  build(bvt::smallMap(), {3, 4}, {1, 0});
  EXPECT_EQ(G().sc_map, first.sc_map);
  EXPECT_EQ(G().sc_cities, first.sc_cities);
  EXPECT_EQ(G().sc_heroes, first.sc_heroes);
  EXPECT_EQ(G().sc_players, first.sc_players);
  EXPECT_EQ(G().sc_local, first.sc_local);
}

TEST_F(StartTest, OneOwnerStartsNothing) {
  // A normal game is built first, so the empty lists at the end show that the refused start
  // removed its players and heroes, not that there were none to begin with.
  build(bvt::smallMap());
  // There are two castles, but both belong to owner 1. It is the number of different owners that
  // decides, not the number of castles.
  bv::MapFile lone = textMap({"1........", ".........", ".........", ".........", ".........",
                              ".........", ".........", "........1", "........."});
  EXPECT_FALSE(bv::buildScenario(lone, {}, {}, {}));
  EXPECT_TRUE(G().sc_players.empty());
  EXPECT_TRUE(G().sc_heroes.empty());
}

TEST_F(StartTest, AcceptDrawsTheScenarioAndTheComputerPlayerGetsItsChance) {
  offerMap(bvt::smallMap());
  // The index is looked up after offerMap, since the map has to be in the list before it can be
  // selected.
  G().arrows[13] = mapIndex("Test map");
  bv::scenarioSel1();
  bvt::tap(458, 22);
  EXPECT_EQ(G().sc_players.size(), 2u);
  // Accept fills the state at once but leaves the drawing for later: the players exist while the
  // money bar is not yet on the screen.
  EXPECT_EQ(G().wait, 1);  // the redraw waits for the next frame
  EXPECT_FALSE(bvt::showsText("Your monies: 5000 | Your mineralz: 250"));
  bvt::advance(1);
  EXPECT_EQ(G().wait, 0);
  EXPECT_TRUE(bvt::showsText("Your monies: 5000 | Your mineralz: 250"));
  EXPECT_TRUE(bvt::showsText("Day 1, Week 1, Month 1, Year 1"));
  EXPECT_EQ(eng::pendingCount(), 1u);  // the computer player's chance at 100 ms
  // The clock has already moved by 1, so this passes the 100 ms mark; the task must run once and
  // leave nothing scheduled.
  bvt::advance(100);
  EXPECT_EQ(eng::pendingCount(), 0u);
}

TEST_F(StartTest, BackKeyDuringTheDeferredRedrawGivesAWorkingMenu) {
  offerMap(bvt::smallMap());
  G().arrows[13] = mapIndex("Test map");
  bv::scenarioSel1();
  bvt::tap(458, 22);
  // Back comes before the clock moves, so the redraw is still waiting at this point. Advancing 500
  // then passes both the redraw and the computer player's time, and neither may draw over the
  // menu.
  bvt::back();
  bvt::advance(500);
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
  EXPECT_FALSE(bvt::showsText("Your monies: 5000 | Your mineralz: 250"));
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(G().sc_players.size(), 2u);  // the menu keeps the scenario state
  // Opening the selection again shows that the menu still takes touches and that wait did not stay
  // set.
  bvt::tap(95, 124);
  EXPECT_TRUE(bvt::showsText("Country"));
}

}  // namespace
