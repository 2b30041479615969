// Turns, the calendar and the daily income with alliance shares.
#include "scenario_fixture.h"

namespace {

using bv::G;
using bvt::textMap;

// The accessors take player numbers counted from one, as on the map, while sc_players counts from
// zero, hence the p - 1 in each.
class TurnTest : public bvt::ScenarioTest {
 protected:
  // Three players on a 9 x 9 map; castle of player 1 at (1, 1), 2 at (5, 1),
  // 3 at (9, 1); heroes below them.
  void threePlayers() {
    // Each digit sets both the castle of that player and its hero, so column 9 of the first row
    // gives player 3 a castle at (9, 1).
    build(textMap({"1...2...3", ".........", ".........", ".........", ".........",
                   ".........", ".........", ".........", "........."}));
  }
  int money(int p) { return G().sc_players[p - 1].money; }
  int minerals(int p) { return G().sc_players[p - 1].minerals; }
  void setMoney(int m) {
    // The comma makes both assignments the body of the loop. After setMoney(0) a total read after
    // newDay is exactly that day's income.
    for (auto& p : G().sc_players) p.money = m, p.minerals = m;
  }
};

TEST_F(TurnTest, OrderSkipsTheEliminatedAndTheDayTurnsOnTheWrap) {
  threePlayers();
  // Index 1 is player 2, so the turn has to go from 1 straight to 3.
  G().sc_players[1].alive = 0;
  std::vector<int> order;
  std::vector<int> days;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(bv::passTurn());
    order.push_back(G().sc_local.turn);
    days.push_back(G().sc_local.date.day);
  }
  // Starting with player 1 on day 1: the pass to 3 keeps day 1, the wrap to 1 begins day 2, the
  // next pass to 3 keeps it, and the second wrap begins day 3.
  EXPECT_EQ(order, (std::vector<int>{3, 1, 3, 1}));
  EXPECT_EQ(days, (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(TurnTest, AChangeOfTurnClearsTheSelectionAndRewindsTheCityList) {
  threePlayers();
  G().sc_local.selected = {1, 2};
  G().sc_local.cityTop = 3;
  G().sc_local.heroTop = 2;
  ASSERT_TRUE(bv::passTurn());
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{0, 0}));
  // The city list goes back to its first row, counted from one, while the hero list must keep its
  // position of 2.
  EXPECT_EQ(G().sc_local.cityTop, 1);
  EXPECT_EQ(G().sc_local.heroTop, 2);
}

TEST_F(TurnTest, WithNobodyAliveTheSearchStopsAfterOnePass) {
  threePlayers();
  for (auto& p : G().sc_players) p.alive = 0;
  // The search has to give up after one round, return false and leave the turn where it was.
  // Without that bound it would look for a living player forever.
  G().sc_local.turn = 2;
  EXPECT_FALSE(bv::passTurn());
  EXPECT_EQ(G().sc_local.turn, 2);
}

TEST_F(TurnTest, CalendarRollsOverDaysWeeksMonthsAndYears) {
  // Dates are written day, week, month, year. A week has 7 days, a month 4 weeks and a year 12
  // months, so {7, 4, 12, 1} carries through every field to {1, 1, 1, 2}.
  struct Case {
    bv::GameDate from, to;
  } cases[] = {{{1, 1, 1, 1}, {2, 1, 1, 1}},
               {{7, 1, 1, 1}, {1, 2, 1, 1}},
               {{7, 4, 1, 1}, {1, 1, 2, 1}},
               {{7, 4, 12, 1}, {1, 1, 1, 2}},
               {{3, 2, 5, 7}, {4, 2, 5, 7}}};
  for (const Case& c : cases) {
    EXPECT_EQ(bv::nextDay(c.from), c.to) << c.from.day << "/" << c.from.week << "/" << c.from.month;
    // The scenario is rebuilt for each case, so newDay starts from a fresh state and must agree
    // with the plain calculation of nextDay.
    threePlayers();
    G().sc_local.date = c.from;
    bv::newDay();
    EXPECT_EQ(G().sc_local.date, c.to);
  }
}

TEST_F(TurnTest, NewDayRestsHeroesReopensBuildingAndGrowsBuiltDwellingsWeekly) {
  threePlayers();
  for (auto& h : G().sc_heroes) h.stamina = 0;
  for (auto& c : G().sc_cities) c.built = 1;
  // The numbered buildings select the counts that grow: "1", "3" and "5" raise the first, third
  // and fifth, while the second and fourth stay as they are.
  G().sc_cities[0].buildings = {"m", "1", "3", "5"};
  G().sc_local.date = {6, 1, 1, 1};
  bv::newDay();  // day 7: no growth yet
  EXPECT_EQ(G().sc_cities[0].buyable, (std::vector<int>{8, 6, 5, 3, 1}));
  EXPECT_EQ(G().sc_heroes[2].stamina, 5);
  EXPECT_EQ(G().sc_cities[2].built, 0);
  bv::newDay();  // the week ends
  // The growth over the day before is 9, 5 and 2: 8 becomes 17, 5 becomes 10 and 1 becomes 3.
  EXPECT_EQ(G().sc_cities[0].buyable, (std::vector<int>{17, 6, 10, 3, 3}));
  EXPECT_EQ(G().sc_cities[1].buyable, (std::vector<int>{17, 6, 5, 3, 1}));  // "m" adds nothing
  EXPECT_EQ(G().sc_local.date, (bv::GameDate{1, 2, 1, 1}));
}

TEST_F(TurnTest, CityGoldIsSharedInListOrderFromWhatIsLeft) {
  threePlayers();
  struct Case {
    const char* what;
    std::vector<bv::AllianceRecord> alliances;
    std::array<int, 3> got;  // gold gained by players 1..3 from one day
  } cases[] = {
      {"owner pays 30 % then 20 %", {{1, 2, {}, 30, 0}, {1, 3, {}, 20, 0}}, {560 + 0, 1300, 1140}},
      {"second side pays the first", {{1, 2, {}, -30, 0}}, {1300, 700, 1000}},
      {"receiving side pays nothing", {{2, 1, {}, 30, 0}}, {1300, 700, 1000}},
      {"minerals only", {{1, 2, {}, 0, 50}}, {1000, 1000, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setMoney(0);
    G().sc_all = c.alliances;
    // The map is built once for all cases, and each newDay moves the date on, so both the money
    // and the date are set back here.
    G().sc_local.date = {1, 1, 1, 1};
    // The cases leave the expiry empty. A date in year 9 keeps the alliances in force through the
    // day under test.
    for (auto& a : G().sc_all) a.expiry = {1, 1, 1, 9};
    bv::newDay();
    EXPECT_EQ(money(1), c.got[0]);
    EXPECT_EQ(money(2), c.got[1]);
    EXPECT_EQ(money(3), c.got[2]);
  }
}

TEST_F(TurnTest, MineMineralsAreSharedAndZeroGoldMovesNothing) {
  build(textMap({"1...m...2", ".........", ".........", ".........", ".........",
                 ".........", ".........", "........3", "........."}));
  // The map is indexed by column, then row, both from zero, so [4][0] is the mine drawn at (5, 1).
  G().sc_map[4][0].mineOwner = 1;
  G().sc_all = {{1, 2, {1, 1, 1, 9}, 10, 10}, {1, 3, {1, 1, 1, 9}, 0, 10}};
  setMoney(0);
  bv::newDay();
  // The mine yields 30. Player 2 gets 10 % of it, 3, and player 3 gets 10 % of the remaining 27,
  // which is 2.7 cut down to 2, so 25 stay with the owner.
  EXPECT_EQ(minerals(1), 25);
  EXPECT_EQ(minerals(2), 3);
  EXPECT_EQ(minerals(3), 2);
  // Gold: only the cities' 1000s, player 1's shared with player 2.
  EXPECT_EQ(money(1), 900);
  EXPECT_EQ(money(2), 1100);
}

TEST_F(TurnTest, AMineOfNobodyOrOfNoPlayerEarnsNothing) {
  build(bvt::smallMap());
  // No owner, owner 0 and owner 7 must all be skipped: taken as p - 1, the last two would index
  // the player list at -1 and 6.
  for (std::optional<int> owner : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{7}}) {
    G().sc_map[5][1].mineOwner = owner;
    setMoney(0);
    bv::newDay();
    EXPECT_EQ(minerals(1) + minerals(2), 0);
  }
}

TEST_F(TurnTest, AHeroOnACastleTakesItsGoldWithoutShares) {
  threePlayers();
  G().sc_all = {{1, 2, {1, 1, 1, 9}, 50, 0}};
  G().sc_heroes[2].pos = {1, 1};  // player 3 on player 1's castle
  setMoney(0);
  bv::newDay();
  // The 1000 of the occupied castle goes whole to player 3, on top of its own 1000. Player 2 gets
  // nothing of it despite the 50 % alliance.
  EXPECT_EQ(money(1), 0);
  EXPECT_EQ(money(3), 2000);
  G().sc_heroes[2].pos = {9, 2};
  G().sc_heroes[0].pos = {1, 1};  // player 1 on its own castle: no share
  setMoney(0);
  bv::newDay();
  EXPECT_EQ(money(1), 1000);
  EXPECT_EQ(money(2), 1000);
}

TEST_F(TurnTest, AlliancesEndOnTheirDateAndALateOneNeverEnds) {
  threePlayers();
  G().sc_local.date = {2, 1, 1, 1};
  // The coming newDay reaches {3, 1, 1, 1}, which ends the first and third alliances. The date of
  // the second has already passed, and only an exact match ends an alliance.
  G().sc_all = {{1, 2, {3, 1, 1, 1}, 0, 0}, {1, 3, {1, 1, 1, 1}, 0, 0}, {2, 3, {3, 1, 1, 1}, 0, 0}};
  bv::newDay();
  ASSERT_EQ(G().sc_all.size(), 1u);
  EXPECT_EQ(G().sc_all[0].first, 1);
  EXPECT_EQ(G().sc_all[0].second, 3);
  // A year has 7 * 4 * 12 = 336 days, so 400 days also pass the same day and month of the next
  // year, which must not count as a match.
  for (int i = 0; i < 400; ++i) bv::newDay();
  EXPECT_EQ(G().sc_all.size(), 1u);
}

TEST_F(TurnTest, EndTurnIconPassesTheTurnAndRedraws) {
  build(bvt::smallMap());
  bv::displayScenario();
  EXPECT_TRUE(bvt::showsText("Player 1"));
  bvt::tap(52, 268);
  EXPECT_TRUE(bvt::showsText("Player 2"));
  EXPECT_TRUE(bvt::showsText("Day 1, Week 1, Month 1, Year 1"));
  // With two players the second tap wraps to player 1, so the redrawn header must show the next
  // day.
  bvt::tap(52, 268);
  EXPECT_TRUE(bvt::showsText("Player 1"));
  EXPECT_TRUE(bvt::showsText("Day 2, Week 1, Month 1, Year 1"));
  EXPECT_TRUE(bvt::showsText("Your monies: 6000 | Your mineralz: 250"));
}

TEST_F(TurnTest, ACastleTouchOpensTheCastleUnlessItsHeroIsSelectedThere) {
  build(bvt::smallMap());
  G().sc_local.camera = {1, 1};
  bv::displayScenario();
  const float cx = bv::windowX(1), cy = bv::windowY(1);
  // The handle is kept across the tap. It turning invalid shows that the map's objects were
  // removed, not just covered by the castle screen.
  eng::Obj castle;
  for (const auto& s : bvt::images())
    if (s.path == "img/map/building/1.png" && s.x == cx && s.y == cy) castle = s.obj;
  ASSERT_TRUE(castle.valid());
  bvt::tap(cx, cy);
  EXPECT_FALSE(castle.valid());
  EXPECT_TRUE(bvt::findImage("img/countries/polandball/city_bg.png"));
  // The selected hero standing on the castle: nothing happens.
  G().sc_heroes[0].pos = {1, 1};
  G().sc_local.selected = {1, 1};
  bv::displayScenario();
  // displayScenario has made new objects, so the castle's handle is looked up again. An unchanged
  // count together with a valid handle shows that the touch neither built nor removed anything.
  size_t before = eng::liveCount();
  eng::Obj under;
  for (const auto& s : bvt::images())
    if (s.path == "img/map/building/1.png" && s.x == cx && s.y == cy) under = s.obj;
  bv::ScTouch e;
  e.cellX = 1;
  e.cellY = 1;
  // The handler is called directly with the cell it would receive, so no other touch listener can
  // affect the count.
  bv::castleTouch(e);
  EXPECT_TRUE(under.valid());
  EXPECT_EQ(eng::liveCount(), before);
}

}  // namespace
