// The computer player's planning as plain functions of the state: the path
// grid's passability, the walks' targets and tie rules, the timed steps,
// and its economy choices. Nothing here runs a timer or a handler.
#include "game/scenario/ai.h"
#include "scenario_fixture.h"

namespace {

using bv::CellXY;
using bv::G;
using bvt::textMap;

class AiPlanTest : public bvt::ScenarioTest {
 protected:
  // Player 1 and 2 computer players; player 1's hero is sc_heroes[0].
  void map(const std::vector<std::string>& rows, int mode = 1) { build(textMap(rows, mode), {}, {}, {1, 1}); }
  // The index is the place in sc_heroes, not the hero's id. The reference points into a vector, so
  // fetch it again after addHero or map.
  bv::ScenarioHero& hero(int i) { return G().sc_heroes[i]; }
  // The new hero starts as a copy of the entry at owner - 1, including its army and stamina, so
  // the list must hold an entry there. The id is 100 plus the list's size, 102 when two heroes
  // exist, and commander 0 keeps it from being a second commander.
  bv::ScenarioHero& addHero(int owner, CellXY at) {
    bv::ScenarioHero h = G().sc_heroes[owner - 1];
    h.id = 100 + (int)G().sc_heroes.size();
    h.owner = owner;
    h.pos = at;
    h.commander = 0;
    G().sc_heroes.push_back(h);
    return G().sc_heroes.back();
  }
  // Power is soldiers times tier, so 13 and 11 give 13 + 22 = 35. A zero for tier 2 leaves the
  // slot empty rather than adding a stack of no soldiers.
  void setPower(bv::ScenarioHero& h, int tier1, int tier2) {
    h.army = {};
    h.army[0] = bv::ArmySlot{"polandball", 1, tier1};
    if (tier2) h.army[1] = bv::ArmySlot{"polandball", 2, tier2};
  }
  // Keeps the queue's order and drops hand-over and redraw entries, so indexes into the result
  // differ from indexes into run.queue once another action stands between two walks.
  std::vector<bv::AiStep> steps(const bv::AiRun& run) {
    std::vector<bv::AiStep> out;
    for (const auto& a : run.queue)
      if (a.kind == bv::AiAction::Step) out.push_back(a.step);
    return out;
  }
  // The cell the hero's queued steps end on (its own cell without steps).
  CellXY endOf(const bv::AiRun& run, const bv::ScenarioHero& h) { return run.startOf(h); }
};

 // Castles of players 1 and 2 in two corners, nothing else.
const std::vector<std::string> kOpen9 = {"1........", ".........", ".........", ".........", ".........",
                                         ".........", ".........", ".........", "........2"};

TEST_F(AiPlanTest, PassabilityOfEveryKindOfCellForEachWalk) {
  // The Tower of Babel at (2, 2) keeps the cells up to (4, 4) safe. Player 3
  // is player 1's ally.
  build(textMap({"1.T2mmmwX", "bBc......", ".........", ".........", ".........", ".........", ".........",
                 ".........", "........3"},
                3),
        {}, {}, {1, 1, 1});
  // The mine at (6, 1) is left without an owner, which gives the three mine cases: own, free and
  // another player's.
  bv::scCell(5, 1)->mineOwner = 1;
  bv::scCell(7, 1)->mineOwner = 2;
  hero(0).pos = {4, 2};
  hero(1).pos = {5, 2};
  hero(2).pos = {7, 3};
  // This hero of player 2 stands inside the tower's safe zone, while hero(1) at (5, 2) stands just
  // outside it. The two cells differ only in that protection.
  addHero(2, {3, 3});
  G().sc_all = {{3, 1, {1, 3, 1, 1}, 0, 0}};
  // The grids describe the state at the moment of the call, so owners, heroes and the alliance are
  // all set before. Mine and castle walks read the first grid, objective walks the second.
  const eng::Grid economy = bv::pathGrid(false, 1), objective = bv::pathGrid(true, 1);
  struct Case {
    const char* cell;
    CellXY at;
    bool mine, castle, objective;
  } cases[] = {
      {"free", {2, 1}, true, true, true},
      {"obstacle", {3, 1}, false, false, false},
      {"castle held by P", {1, 1}, true, true, true},
      {"castle held by another player", {4, 1}, false, false, false},
      {"mine owned by P", {5, 1}, true, true, true},
      {"mine owned by nobody", {6, 1}, true, true, true},
      {"mine owned by another player", {7, 1}, false, false, false},
      {"wild army", {8, 1}, false, false, false},
      {"capture base", {9, 1}, true, true, true},
      {"spell tower", {1, 2}, true, true, true},
      {"Tower of Babel", {2, 2}, true, true, true},
      {"item chest", {3, 2}, true, true, true},
      {"hero of P", {4, 2}, false, false, false},
      {"hero of another player", {5, 2}, false, false, true},
      {"hero of another player in a safe zone", {3, 3}, false, false, false},
      {"hero of an ally", {7, 3}, false, false, false},
  };
  // The three walks agree on every cell but one: an unprotected hero of another player, which only
  // the objective walk may enter. The code in the message tells which grid value was judged.
  for (const Case& c : cases) {
    const int ev = economy.at(c.at.x, c.at.y), ov = objective.at(c.at.x, c.at.y);
    EXPECT_EQ(bv::passable(bv::Walk::Mine, ev, 1), c.mine) << c.cell << " code " << ev;
    EXPECT_EQ(bv::passable(bv::Walk::Castle, ev, 1), c.castle) << c.cell << " code " << ev;
    EXPECT_EQ(bv::passable(bv::Walk::Objective, ov, 1), c.objective) << c.cell << " code " << ov;
  }
}

// With the hero at (5, 5), mines at (3, 5) and (7, 5) are both two steps away and column 3 wins;
// at (5, 3) and (5, 7) row 3 wins. Distance comes before either rule: (7, 6) at three steps beats
// (3, 3) at four, despite its higher column.
TEST_F(AiPlanTest, MineTargetsNearestThenLowerColumnThenLowerRow) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    CellXY hero;
    std::optional<CellXY> target;
  } cases[] = {
      {"equal mines in two columns", {"1........", ".........", ".........", ".........", "..m...m..",
                                      ".........", ".........", ".........", "........2"},
       {5, 5}, CellXY{3, 5}},
      {"equal mines in one column", {"1........", ".........", "....m....", ".........", ".........",
                                     ".........", "....m....", ".........", "........2"},
       {5, 5}, CellXY{5, 3}},
      {"the nearer one wins", {"1........", ".........", ".m.......", ".........", ".........",
                               "......m..", ".........", ".........", "........2"},
       {5, 5}, CellXY{7, 6}},
      {"standing on a mine: another one", {"1........", ".........", ".........", ".........",
                                           "....m....", ".........", "........m", ".........",
                                           "........2"},
       {5, 5}, CellXY{9, 7}},
      {"boxed in by trees", {"1........", ".........", ".........", "....T....", "...T.T...",
                             "....T....", ".........", ".........", "m.......2"},
       {5, 5}, std::nullopt},
  };
  for (const Case& c : cases) {
    map(c.rows);
    hero(0).pos = c.hero;
    // The longest walk here is six steps, to (9, 7), so 20 stamina lets every walk finish and its
    // last step shows the target.
    hero(0).stamina = 20;
    bv::AiRun run{1};
    bv::planMineWalks(run);
    auto own = steps(run);
    std::erase_if(own, [&](const bv::AiStep& s) { return s.hero != hero(0).id; });
    // Steps go along rows and columns only, so four trees around the hero are enough to close it
    // in, and no step may be queued.
    if (!c.target) {
      EXPECT_TRUE(own.empty()) << c.what;
      continue;
    }
    ASSERT_FALSE(own.empty()) << c.what;
    EXPECT_EQ(own.back().to, *c.target) << c.what;
  }
}

// The only mine is two steps away and easy to reach, so an empty queue can come only from its
// owner being player 2.
TEST_F(AiPlanTest, MinesOfOtherPlayersAreNeverTargets) {
  map({"1........", ".........", ".........", ".........", "......m..", ".........", ".........",
       ".........", "........2"});
  bv::scCell(7, 5)->mineOwner = 2;
  hero(0).pos = {5, 5};
  bv::AiRun run{1};
  bv::planMineWalks(run);
  EXPECT_TRUE(run.queue.empty());
}

// Each block plans with a fresh AiRun, because a run carries the queued steps, the clock and the
// stamina left from one planning call to the next.
TEST_F(AiPlanTest, CastleWalkHomeAndItsRefusals) {
  // Player 1 holds (1, 1) and a boxed-in castle at (5, 5).
  const std::vector<std::string> rows = {"1........", ".........", ".........", "....T....", "...T1T...",
                                         "....T....", ".........", ".........", "........2"};
  map(rows);
  // The castle at (1, 1) is just three steps away, yet the closed-in one with distance 0 is chosen
  // as nearest, and it has no path to walk.
  hero(0).pos = {3, 2};
  {
    bv::AiRun run{1};
    bv::planCastleWalks(run);
    EXPECT_TRUE(run.queue.empty()) << "an unreachable own castle counts 0 and wins";
  }
  map({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
       ".........", "........2"});
  hero(0).pos = {3, 2};
  {
    bv::AiRun run{1};
    bv::planCastleWalks(run);
    auto s = steps(run);
    // From (3, 2) to (1, 1) is two columns and one row, three steps.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s.back().to, (CellXY{1, 1}));
  }
  hero(0).pos = {1, 1};
  {
    bv::AiRun run{1};
    bv::planCastleWalks(run);
    EXPECT_TRUE(run.queue.empty()) << "standing on its own castle";
  }
  hero(0).pos = {3, 2};
  // Power 36 is the first value too strong for the walk home; a later test shows that 35 still
  // goes.
  setPower(hero(0), 36, 0);
  {
    bv::AiRun run{1};
    bv::planCastleWalks(run);
    EXPECT_TRUE(run.queue.empty()) << "a strong army does not go home";
  }
}

// From (1, 2) to (8, 9) is seven columns and seven rows, far more than five stamina can cover, so
// the walk stops on the way and the mine is not reached.
TEST_F(AiPlanTest, StepsOfAWalkAreTimedAndBoundByStamina) {
  // The mine lies 7 steps away; stamina 5 gives 5 steps.
  map({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
       ".........", ".......m2"});
  hero(0).pos = {1, 2};
  hero(0).stamina = 5;
  hero(1).pos = {9, 1};
  bv::AiRun run{1};
  bv::planMineWalks(run);
  bv::queueHandOver(run);
  auto s = steps(run);
  ASSERT_EQ(s.size(), 5u);
  CellXY at = {1, 2};
  for (int i = 0; i < 5; ++i) {
    // Each step takes 100 ms and the first comes at 100, so the five run at 100 to 500 and the
    // hand-over follows at 600.
    EXPECT_EQ(s[i].at, 100 + 100 * i);
    EXPECT_EQ(s[i].from, at);
    EXPECT_EQ(std::abs(s[i].px) + std::abs(s[i].py), 1);
    // Each step names its start, its direction and its end. They must chain from the hero's cell
    // without a gap, one cell at a time.
    EXPECT_EQ(s[i].to, (CellXY{at.x + s[i].px, at.y + s[i].py}));
    at = s[i].to;
  }
  EXPECT_EQ(run.queue.back().kind, bv::AiAction::HandOver);
  EXPECT_EQ(run.queue.back().at, 600);
  EXPECT_EQ(run.staminaLeft[hero(0).id], 0);
}

// The planning calls share one clock in the run, and their order is the order of the turn: mine
// walks, castle walks, hand-over, objective walks, redraw. An action takes the next 100 ms even
// when no walk came before it.
TEST_F(AiPlanTest, WithoutAWalkTheHandOverAndTheRedrawComeAt100And200) {
  map(kOpen9);
  hero(0).pos = bv::castleOf(1);  // on its own castle: no castle walk, no mine anywhere
  bv::AiRun run{1};
  bv::planMineWalks(run);
  bv::planCastleWalks(run);
  bv::queueHandOver(run);
  bv::planObjectiveWalks(run);
  bv::queueRedraw(run);
  ASSERT_EQ(run.queue.size(), 2u);
  EXPECT_EQ(run.queue[0].kind, bv::AiAction::HandOver);
  EXPECT_EQ(run.queue[0].at, 100);
  EXPECT_EQ(run.queue[1].kind, bv::AiAction::Redraw);
  EXPECT_EQ(run.queue[1].at, 200);
}

TEST_F(AiPlanTest, APowerOf35WalksHomeFirstThenOnToTheBaseFromWhereItStopped) {
  map({"1........", ".........", ".........", ".........", "....X....", ".........", ".........",
       ".........", "........2"},
      3);
  hero(0).pos = {3, 1};
  hero(0).stamina = 5;
  // 35 is the highest power that still walks home, and it is also enough to go for the base, so
  // one hero makes both walks.
  setPower(hero(0), 13, 11);  // 13 + 22 = 35
  bv::AiRun run{1};
  bv::planCastleWalks(run);
  bv::queueHandOver(run);
  bv::planObjectiveWalks(run);
  auto s = steps(run);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[1].to, (CellXY{1, 1})) << "home in two steps";
  // The home steps run at 100 and 200 and the hand-over at 300, so the base walk begins at 400.
  EXPECT_EQ(run.queue[2].kind, bv::AiAction::HandOver);
  EXPECT_EQ(s[2].from, (CellXY{1, 1})) << "the base walk starts at the castle";
  EXPECT_EQ(s[2].at, 400);
  for (size_t i = 1; i < s.size(); ++i) EXPECT_EQ(s[i].from, s[i - 1].to);
  // Two of the five stamina go into the way home. The base at (5, 5) is eight steps from the
  // castle, so the remaining three are used up before it is reached.
  EXPECT_EQ(run.staminaLeft[hero(0).id], 0);
}

TEST_F(AiPlanTest, ASecondWalkOfAHeroGoesOnFromItsFirstWithTheStaminaLeft) {
  // A mine walk of two steps and then the castle walk back: one cell at a
  // time, five steps in all.
  map({"1........", "..m......", ".........", ".........", ".........", ".........", ".........",
       ".........", "........2"});
  hero(0).pos = {1, 2};
  hero(0).stamina = 5;
  // This hero is seven steps from the mine with stamina for five. It shares the queue with the
  // first hero but must not draw on that hero's stamina.
  addHero(1, {6, 6}).stamina = 5;  // a second hero of P walks to the same mine
  bv::AiRun run{1};
  bv::planMineWalks(run);
  bv::planCastleWalks(run);
  // Steps are grouped by hero because only the steps of one hero have to join end to end;
  // neighbours in the queue may belong to different heroes.
  std::map<int, std::vector<bv::AiStep>> byHero;
  for (const auto& s : steps(run)) byHero[s.hero].push_back(s);
  for (auto& [id, list] : byHero) {
    EXPECT_LE(list.size(), 5u) << "hero " << id;
    for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i].from, list[i - 1].to) << "hero " << id;
  }
  const auto& first = byHero[hero(0).id];
  // Two steps lead from (1, 2) to the mine at (3, 2) and three more to the castle at (1, 1),
  // exactly the stamina of five. The assertion also guards the indexes used below.
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[1].to, (CellXY{3, 2})) << "on the mine in two steps";
  EXPECT_EQ(first[2].from, (CellXY{3, 2})) << "the castle walk starts on the mine";
  EXPECT_EQ(first[4].to, (CellXY{1, 1}));
}

// The only way from (1, 2) runs along row 2 and down column 9 through (9, 3), so whoever stands on
// that cell decides whether a path exists.
TEST_F(AiPlanTest, AnOwnHeroInACorridorBlocksTheOthersAnEnemyOnlyTheEconomyWalks) {
  // A corridor of trees leads to the base and the mine behind it.
  map({"1TTTTTTTT", ".........", "TTTTTTTT.", "TTTTTTTTX", "TTTTTTTTm", "TTTTTTTT.", "TTTTTTTT.",
       "TTTTTTTT.", "TTTTTTTT2"},
      3);
  hero(0).pos = {1, 2};
  setPower(hero(0), 40, 0);
  hero(1).pos = {9, 3};  // the enemy stands in the corridor
  {
    bv::AiRun run{1};
    bv::planMineWalks(run);
    EXPECT_TRUE(run.queue.empty()) << "an enemy blocks the mine walk";
    // The same run goes on: the mine walk queued nothing and used no stamina. The base is ten
    // steps away, so the hero stops after five, before it gets to the enemy.
    bv::planObjectiveWalks(run);
    auto s = steps(run);
    ASSERT_EQ(s.size(), 5u) << "but not the base walk";
  }
  addHero(1, {9, 3});
  // The enemy leaves the corridor, so only the own hero at (9, 3) can be the reason for a missing
  // path.
  hero(1).pos = {9, 9};
  bv::AiRun run{1};
  bv::planObjectiveWalks(run);
  auto s = steps(run);
  // Only the first hero is checked, since the added one stands next to the base and may walk there
  // itself.
  EXPECT_TRUE(std::none_of(s.begin(), s.end(), [&](const bv::AiStep& st) { return st.hero == hero(0).id; }))
      << "an own hero in the corridor blocks it";
}

TEST_F(AiPlanTest, CommanderWalksEndOnTheCommanderAndOnlyInMode2) {
  const std::vector<std::string> rows = {"1........", ".........", ".........", ".........", ".........",
                                         ".........", ".........", ".........", "........2"};
  for (int mode : {1, 2}) {
    // Each mode builds the map anew, so positions and armies must be set again inside the loop.
    map(rows, mode);
    hero(0).pos = {3, 3};
    setPower(hero(0), 40, 0);
    hero(1).pos = {5, 4};  // player 2's commander, three steps away
    bv::AiRun run{1};
    bv::planObjectiveWalks(run);
    auto s = steps(run);
    if (mode == 1) {
      EXPECT_TRUE(s.empty());
      continue;
    }
    // Two columns and one row make three steps, the last of them onto the commander's own cell and
    // not beside it.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s.back().to, (CellXY{5, 4}));
  }
}

// Power is 13 * 1 + 5 * 2 = 23. A mine yields nothing until it has an owner, then 30 to that owner
// alone.
TEST_F(AiPlanTest, ArmyPowerAndMineYield) {
  map({"1..m.....", ".........", ".........", ".........", ".........", ".........", ".........",
       ".........", "........2"});
  EXPECT_EQ(bv::armyPower(hero(0)), 23) << "13 of tier 1 and 5 of tier 2";
  EXPECT_EQ(bv::mineYield(1), 0);
  bv::scCell(4, 1)->mineOwner = 1;
  EXPECT_EQ(bv::mineYield(1), 30);
  EXPECT_EQ(bv::mineYield(2), 0);
}

TEST_F(AiPlanTest, PurchaseAmountsAreBoundByStockGoldAndMinerals) {
  map(kOpen9);
  // Both are copies, so changing money, minerals and stock leaves the game state alone.
  bv::ScenarioPlayer p = G().sc_players[0];  // polandball: tier 4 600 gold and 5 minerals, tier 1 100 gold
  bv::ScCity c = G().sc_cities[0];
  c.buyable = {8, 8, 8, 8, 8};
  struct Case {
    int tier, money, minerals, want;
  } cases[] = {
      {4, 5000, 10, 2},  // the minerals limit
      {1, 450, 0, 4},    // no minerals in the price: gold limits
      {4, 100000, 1000, 8},  // the units for sale limit
      {4, 599, 1000, 0},
  };
  // The amount is the smallest of three limits, rounded down. Tier 4 with 5000 gold and 10
  // minerals: 5000 / 600 = 8, 10 / 5 = 2 and 8 in stock give 2. With 599 gold not even one can be
  // paid. Tier 1 costs no minerals, so having none must not stop the purchase.
  for (const Case& k : cases) {
    p.money = k.money;
    p.minerals = k.minerals;
    EXPECT_EQ(bv::purchaseAmount(p, c, k.tier), k.want) << "tier " << k.tier << " " << k.money << "/" << k.minerals;
  }
}

// Dwellings are wanted in the order "1" to "5", and the first one absent from the list is chosen;
// "m" does not count as a dwelling.
TEST_F(AiPlanTest, WantedBuildingIsTheFirstDwellingMissing) {
  bv::ScCity c;
  c.buildings = {"m", "1"};
  EXPECT_EQ(bv::wantedBuilding(c), "2");
  c.buildings = {"m", "1", "2", "3"};
  EXPECT_EQ(bv::wantedBuilding(c), "4");
  c.buildings = {"m", "1", "2", "3", "4", "5"};
  EXPECT_EQ(bv::wantedBuilding(c), "");
}

// The rule is heroes * 2 < cities: 1 hero and 3 cities hire, 2 < 3, while 1 and 2 do not. It is
// strict, so no cities and no heroes, 0 < 0, hire nobody.
TEST_F(AiPlanTest, HiringWhileHeroesAreFewerThanHalfTheCities) {
  struct Case {
    int cities, heroes;
    bool hires;
  } cases[] = {{3, 1, true}, {2, 1, false}, {1, 0, true}, {0, 0, false}, {4, 2, false}};
  for (const Case& k : cases) {
    std::string top = "2........";
    // Castles go to every second column from the third, so the nine columns hold four at most. One
    // is placed even for the case of no cities and is handed to player 2 afterwards.
    for (int i = 0; i < std::max(1, k.cities); ++i) top[2 + 2 * i] = '1';
    map({top, ".........", ".........", ".........", ".........", ".........", ".........", ".........",
         "........2"});
    if (k.cities == 0)
      for (auto& c : G().sc_cities) c.owner = 2;
    // With player 1's heroes gone, addHero copies the entry now first in the list. Owner, cell and
    // hid are overwritten, so each added hero leads firstType.
    std::erase_if(G().sc_heroes, [](const bv::ScenarioHero& h) { return h.owner == 1; });
    const int firstType = bv::heroesOfCountry("polandball").front();
    for (int i = 0; i < k.heroes; ++i) addHero(1, {1 + i, 5}).hid = firstType;
    auto choice = bv::hireChoice(1);
    ASSERT_EQ(choice.has_value(), k.hires) << k.cities << " cities, " << k.heroes << " heroes";
    if (!choice) continue;
    // ownCities gives indexes into sc_cities, not city ids, so the id is looked up before
    // comparing.
    EXPECT_EQ(choice->cityid, G().sc_cities[bv::ownCities(1).back()].cityid) << "the last city";
    EXPECT_NE(choice->heroType, k.heroes ? firstType : 0) << "not a type it leads";
    // Hero types count from 1, so the catalogue index is one less. A type fits by its own country
    // or by the country it is allowed for.
    const bv::HeroType& t = G().heroes[choice->heroType - 1];
    EXPECT_TRUE(t.country == "polandball" || t.allowed.value_or("") == "polandball");
  }
}

TEST_F(AiPlanTest, BestItemOfASlotPocketFirstOnEqualPower) {
  // Left hand: 9 Wooden Shield 1, 10 Tower Shield 3, 11 Spyglass 2, 12 Spell Book 3.
  struct Case {
    const char* what;
    std::vector<int> worn, pocket;
    int best;
  } cases[] = {
      {"equal power: the pocket item", {10}, {12}, 0},
      {"a stronger worn item stays", {12}, {11}, -1},
      {"the first of equal pocket items", {}, {9, 10, 12}, 1},
      {"another slot's item does not count", {}, {1, 2}, -1},
      {"nothing at all", {}, {}, -1},
  };
  // The result is an index into the pocket list, not an item id, and -1 means no change. Pocket
  // {9, 10, 12} has powers 1, 3 and 3, so index 1 is the first of the best. Against a worn item an
  // equal power is enough: 12 replaces 10.
  for (const Case& c : cases) {
    bv::ScenarioHero h;
    h.items = c.worn;
    h.pocket = c.pocket;
    EXPECT_EQ(bv::bestPocketItem(h, "left"), c.best) << c.what;
  }
  EXPECT_EQ(bv::itemPower(4), 3);
  // An id outside the catalogue counts as power 0.
  EXPECT_EQ(bv::itemPower(999), 0);
}

}  // namespace
