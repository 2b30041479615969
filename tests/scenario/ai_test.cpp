// The computer player through the real handlers on the virtual clock: when
// each queued action comes, what the immediate phases buy, build, hire and
// wear, and how its steps refuse what no longer fits.
#include "ai_fixture.h"
#include "game/core/basic.h"
#include "game/shell/menu.h"

namespace {

using bv::CellXY;
using bv::G;
using bvt::textMap;

// The empty subclass gives the suite a fixture type under the short name AiTest. The tests after
// the end of the unnamed namespace still find it by that name, so the whole suite shares one
// fixture class, which googletest demands of tests with the same suite name.
class AiTest : public bvt::AiTest {};

// Castle 1 at (1, 1), castle 2 at (9, 8) with player 2's hero below it.
const std::vector<std::string> kTwoCastles = {"1........", ".........", ".........", ".........", ".........",
                                              ".........", ".........", "........2", "........."};
// The same with a mine at (9, 5).
const std::vector<std::string> kMineOnRow5 = {"1........", ".........", ".........", ".........", "........m",
                                              ".........", ".........", "........2", "........."};

// Here the clock runs from the start of the scenario, not from run(). The computer's turn begins
// 100 ms in, and its first move comes 150 ms after that, at 250. The checks at 99 and 249 ms pin
// both moments from below.
TEST_F(AiTest, AComputerPlayer1BuildsBuysAndWalksAfterTheStart) {
  offerMap(bvt::smallMap());
  G().arrows[13] = mapIndex("Test map");
  G().PtC = {1, 0};
  ASSERT_TRUE(bv::startScenario());
  const CellXY at = hero(0).pos;
  bvt::advance(99);
  EXPECT_EQ(city(1).buildings, (std::vector<std::string>{"m", "1"}));
  bvt::advance(1);
  EXPECT_EQ(city(1).buildings.back(), "2");
  EXPECT_EQ(city(1).army[0]->count, 16 + 8) << "every peasant for sale bought";
  bvt::advance(149);
  EXPECT_EQ(hero(0).pos, at);
  bvt::advance(1);
  // The sum of both offsets is 1 for a step in any of the four directions, so the check holds
  // whichever way the path begins.
  EXPECT_EQ(std::abs(hero(0).pos.x - at.x) + std::abs(hero(0).pos.y - at.y), 1);
  bvt::advance(10000);
  EXPECT_EQ(hero(0).pos, (CellXY{6, 2})) << "on the mine";
  EXPECT_EQ(bv::scCell(6, 2)->mineOwner, 1);
  EXPECT_EQ(G().sc_local.turn, 1) << "the turn waits for the end-turn icon";
  EXPECT_TRUE(bvt::findImage("img/turn.png"));
}

// Times count from run(). Each step takes 100 ms, the select touch first and the move 50 ms later,
// so five steps move at 150, 250, 350, 450 and 550. The hand-over takes the next slot at 600 and
// the redraw the one after it.
TEST_F(AiTest, FiveStepsTowardsAMineSevenAwayThenTheHandOverAt600AndTheRedrawAt700) {
  // Hero 1 walks along row 5 to the mine at (9, 5); a second hero waits
  // walled in on the castle for the hand-over.
  map({"1T.......", "T........", ".........", ".........", "........m", ".........", ".........",
       "........2", "........."});
  quietEconomy();
  hero(0).pos = {2, 5};
  bv::ScenarioHero& keeper = addHero(1, {1, 1});
  // The id is kept and the hero looked up again after each wait, since a reference into the hero
  // list may not outlive what the queue does to that list.
  const int keeperId = keeper.id;
  run();
  until(99);
  EXPECT_EQ(G().sc_local.selected, (CellXY{0, 0}));
  until(100);
  EXPECT_EQ(G().sc_local.selected, (CellXY{2, 5})) << "the select touch";
  for (int k = 0; k < 5; ++k) {
    until(149 + 100 * k);
    EXPECT_EQ(hero(0).pos, (CellXY{2 + k, 5})) << "before move " << k + 1;
    until(150 + 100 * k);
    EXPECT_EQ(hero(0).pos, (CellXY{3 + k, 5})) << "move " << k + 1;
  }
  // Five moves use up the stamina two cells short of the mine: from column 2 to column 7, with the
  // mine at column 9.
  EXPECT_EQ(hero(0).stamina, 0);
  until(599);
  const int before = bv::armyPower(*bv::heroById(keeperId));
  until(600);
  EXPECT_GT(bv::armyPower(*bv::heroById(keeperId)), before) << "the hand-over";
  // The end-turn icon belongs to the map screen, so its absence tells that another screen is up.
  EXPECT_FALSE(bvt::findImage("img/turn.png")) << "the castle screen of the hand-over";
  until(700);
  EXPECT_TRUE(bvt::findImage("img/turn.png")) << "the final redraw";
  EXPECT_EQ(hero(0).pos, (CellXY{7, 5}));
}

// With no steps queued the hand-over moves up into the first slot, at 100 ms, and the redraw
// follows at 200. Both kinds of walk have to be ruled out for this, hence the owned mine and the
// hero already at home.
TEST_F(AiTest, WithoutAWalkTheHandOverComesAt100AndTheRedrawAt200) {
  map({"1..m.....", ".........", ".........", ".........", ".........", ".........", ".........",
       "........2", "........."});
  quietEconomy();
  bv::scCell(4, 1)->mineOwner = 1;  // a mine of its own: no mine walk
  hero(0).pos = {1, 1};             // on its castle: no castle walk
  run();
  until(99);
  EXPECT_EQ(bv::armyPower(hero(0)), 23);
  until(100);
  // A unit counts its tier in power: 16 of tier 1 give 16 and 6 of tier 2 give 12, so the hero
  // goes from 23 to 51.
  EXPECT_EQ(bv::armyPower(hero(0)), 23 + 16 + 2 * 6) << "the garrison handed over";
  until(199);
  EXPECT_FALSE(bvt::findImage("img/turn.png"));
  until(200);
  EXPECT_TRUE(bvt::findImage("img/turn.png"));
  EXPECT_EQ(hero(0).pos, (CellXY{1, 1}));
}

TEST_F(AiTest, AtPower35TheHeroGoesHomeTakesTheGarrisonAndWalksOnToTheBase) {
  map({"1........", ".........", ".........", ".........", "....X....", ".........", ".........",
       "........2", "........."},
      3);
  quietEconomy();
  hero(0).pos = {3, 1};
  // 13 units of tier 1 and 11 of tier 2 make 13 + 22 = 35.
  setArmy(hero(0), {{"polandball", 1, 13}, {"polandball", 2, 11}});  // 35
  run();
  until(250);
  EXPECT_EQ(hero(0).pos, (CellXY{1, 1})) << "home in two steps";
  until(300);
  EXPECT_GT(bv::armyPower(hero(0)), 35) << "the hand-over at 300";
  until(10000);
  EXPECT_EQ(hero(0).stamina, 0);
  // Two of the five stamina went on the way home, which leaves three steps. The base is 4 + 4 = 8
  // cells from the castle, so 3 cells away from home and 5 from the base together prove that no
  // step was wasted.
  EXPECT_EQ(std::abs(hero(0).pos.x - 1) + std::abs(hero(0).pos.y - 1), 3) << "three steps on";
  EXPECT_EQ(std::abs(hero(0).pos.x - 5) + std::abs(hero(0).pos.y - 5), 5) << "towards the base";
}

// The amount bought is the smallest of what is for sale, what the gold pays and what the minerals
// pay. In the first case that is the least of 8, 5000 / 600 = 8 and 10 / 5 = 2, so two units cost
// 1200 gold and all 10 minerals. In the second, 450 / 100 gives 4 and leaves 50 gold.
TEST_F(AiTest, UnitAmountsThroughTheRealPurchase) {
  struct Case {
    const char* what;
    std::vector<std::string> buildings;
    std::vector<int> buyable;
    int money, minerals;
    int tier, bought;
    int moneyAfter, mineralsAfter;
  } cases[] = {
      {"tier 4 at 600 gold and 5 minerals: the minerals limit", {"m", "1", "2", "3", "4"}, {0, 0, 0, 8, 0},
       5000, 10, 4, 2, 3800, 0},
      {"tier 1 at 100 gold", {"m", "1"}, {8, 0, 0, 0, 0}, 450, 0, 1, 4, 50, 0},
  };
  for (const Case& c : cases) {
    map(kTwoCastles);
    city(1).buildings = c.buildings;
    city(1).buyable = c.buyable;
    // The day's building counts as done, so the money checked below is changed by the purchase
    // alone.
    city(1).built = 1;
    // With an empty garrison the purchase lands in the first slot, where the check looks for it.
    city(1).army = {};
    player(1).money = c.money;
    player(1).minerals = c.minerals;
    run();
    ASSERT_TRUE(city(1).army[0].has_value()) << c.what;
    EXPECT_EQ(*city(1).army[0], (bv::ArmySlot{"polandball", c.tier, c.bought})) << c.what;
    EXPECT_EQ(player(1).money, c.moneyAfter) << c.what;
    EXPECT_EQ(player(1).minerals, c.mineralsAfter) << c.what;
  }
  // Nothing affordable: the purchase is still asked for and says why.
  player(1).money = 0;
  city(1).buyable = {8, 0, 0, 0, 0};
  city(1).buildings = {"m", "1"};
  run();
  EXPECT_TRUE(bvt::showsText("Select more units to buy."));
  until(10000);
  EXPECT_FALSE(bvt::showsText("Select more units to buy.")) << "until the next redraw";
}

TEST_F(AiTest, ACityBuildsTheNextDwellingOnceADay) {
  map({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
       "........2", "........."});
  city(1).buildings = {"m", "1", "2", "3"};
  // Far more than any dwelling costs, so that only the once-a-day rule can hold back the second
  // run.
  player(1).money = player(1).minerals = 100000;
  run();
  EXPECT_EQ(city(1).buildings.back(), "4");
  run();
  EXPECT_EQ(city(1).buildings.back(), "4") << "the same day";
  bv::newDay();
  run();
  EXPECT_EQ(city(1).buildings.back(), "5");
}

// Half is not rounded down: one hero against three cities is 1 < 1.5 and hires, where a
// whole-number half of 1 would not. After that, 2 < 1.5 fails and the second run hires nobody.
TEST_F(AiTest, HiringInTheLastCityWhileHeroesAreFewerThanHalfTheCities) {
  map({"1.1.1....", ".........", ".........", ".........", ".........", ".........", ".........",
       "........2", "........."});
  quietEconomy();
  player(1).money = 5000;
  const size_t heroes = G().sc_heroes.size();
  run();
  ASSERT_EQ(G().sc_heroes.size(), heroes + 1);
  const bv::ScenarioHero& hired = G().sc_heroes.back();
  EXPECT_EQ(hired.owner, 1);
  EXPECT_EQ(hired.pos, bv::castleOf(3)) << "the last city of the list";
  EXPECT_NE(hired.hid, hero(0).hid);
  EXPECT_EQ(player(1).money, 2500);
  run();
  EXPECT_EQ(G().sc_heroes.size(), heroes + 1) << "two heroes, three cities";
  // Without a city nothing is hired, whatever the gold.
  for (auto& c : G().sc_cities) c.owner = 2;
  // The heroes go as well, so that the player has none and it is the lack of a city that stops the
  // hiring, not the number of heroes.
  std::erase_if(G().sc_heroes, [](const bv::ScenarioHero& h) { return h.owner == 1; });
  run();
  EXPECT_EQ(bv::ownHeroes(1).size(), 0u);
}

// In the last case six items end as two worn and four in the pocket. The spell book is sixth, so
// it is worn only if the search goes past the fourth box. Swaps between the equal hats would leave
// no trace, as they carry the same number.
TEST_F(AiTest, HeroesWearTheirBestItems) {
  // Left hand: 10 Tower Shield and 12 Spell Book are worth 3, 11 Spyglass 2;
  // hats 1 to 3 are worth 2.
  struct Case {
    const char* what;
    std::vector<int> worn, pocket;
    std::vector<int> wornAfter, pocketAfter;
  } cases[] = {
      {"equal power: the pocket item replaces the worn one", {10}, {12}, {12}, {10}},
      {"a stronger worn item stays", {12}, {11}, {12}, {11}},
      {"beyond the first four boxes of the pocket", {}, {1, 1, 1, 1, 1, 12}, {1, 12}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    map({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
         "........2", "........."});
    quietEconomy();
    hero(0).items = c.worn;
    hero(0).pocket = c.pocket;
    run();
    EXPECT_EQ(hero(0).items, c.wornAfter) << c.what;
    EXPECT_EQ(hero(0).pocket, c.pocketAfter) << c.what;
  }
}

// The hand-over is called directly here, without the queue or the clock. Stacks merge only when
// country and tier both match: 13 + 16 make 29 in the first case, while the Greek stack of the
// same tier stays apart and the garrison takes a slot of its own.
TEST_F(AiTest, TheHandOverAsATable) {
  const bv::ArmySlot p1{"polandball", 1, 16}, p3{"polandball", 3, 4}, g1{"greeceball", 1, 13};
  struct Case {
    const char* what;
    std::vector<bv::ArmySlot> garrison, heroArmy;
    bool occupier, staleSelection;
    std::vector<std::optional<bv::ArmySlot>> heroAfter;
    int garrisonLeft;
  } cases[] = {
      {"merge onto a like stack", {p1}, {{"polandball", 1, 13}}, false, false, {bv::ArmySlot{"polandball", 1, 29}}, 0},
      {"into the first free slot", {p3}, {{"polandball", 1, 13}}, false, false,
       {bv::ArmySlot{"polandball", 1, 13}, p3}, 0},
      {"the same tier of another country is no like stack", {p1}, {g1}, false, false, {g1, p1}, 0},
      {"an occupier of another player is left alone", {p1}, {g1}, true, false, {g1}, 1},
      {"a selection left by a person", {p1}, {{"polandball", 1, 13}}, false, true,
       {bv::ArmySlot{"polandball", 1, 29}}, 0},
  };
  for (const Case& c : cases) {
    map({"1........", ".........", ".........", ".........", ".........", ".........", ".........",
         "........2", "........."});
    city(1).army = {};
    for (size_t i = 0; i < c.garrison.size(); ++i) city(1).army[i] = c.garrison[i];
    // The second hero belongs to player 2 and stands on player 1's castle as the occupier.
    bv::ScenarioHero& h = hero(c.occupier ? 1 : 0);
    setArmy(h, c.heroArmy);
    h.pos = {1, 1};
    // The leftover selection must not change the outcome: the expected army is the same as in the
    // first case.
    if (c.staleSelection) {
      G().slSel = {1, 2};
      G().slSelCity = 1;
    }
    bv::armyMoving(1);
    // All five slots are compared, and those beyond the expected list must be empty, so a stack
    // copied twice would show.
    for (size_t i = 0; i < 5; ++i) {
      std::optional<bv::ArmySlot> want = i < c.heroAfter.size() ? c.heroAfter[i] : std::nullopt;
      EXPECT_EQ(h.army[i], want) << c.what << ", hero slot " << i + 1;
    }
    int left = 0;
    for (auto& s : city(1).army) left += s.has_value();
    EXPECT_EQ(left, c.garrisonLeft) << c.what;
    // The selection must be clear afterwards in every case, also when the occupier receives
    // nothing.
    EXPECT_EQ(G().slSel, (bv::SlideCell{})) << c.what;
  }
}

// The first select comes at 100 ms and its move at 150. In the third case the first move to (3, 5)
// still fits and the second finds (4, 5) taken, so the hero ends one step on. In the others the
// first move is already refused.
TEST_F(AiTest, StepsThatNoLongerFitAreDroppedWithTheRestOfThatHerosWalks) {
  // Hero 1 walks along row 5 to the mine; a second hero of player 1 without
  // stamina stands by at (1, 9).
  struct Case {
    const char* what;
    void (*meddle)(int other);  // at 120 ms, between the first select and its move
    // {0, 0} stands for a hero that must be gone. It cannot be mistaken for a place, as map cells
    // count from 1.
    CellXY heroAfter;
  } cases[] = {
      {"a person selects the other hero", [](int o) { G().sc_local.selected = bv::heroById(o)->pos; }, {2, 5}},
      {"the hero is moved away meanwhile", [](int) { bv::heroById(1)->pos = {2, 7}; }, {2, 7}},
      {"an own hero steps into the path", [](int o) { bv::heroById(o)->pos = {4, 5}; }, {3, 5}},
      {"the hero is gone",
       [](int) { std::erase_if(G().sc_heroes, [](const bv::ScenarioHero& h) { return h.id == 1; }); },
       {0, 0}},
  };
  for (const Case& c : cases) {
    map(kMineOnRow5);
    quietEconomy();
    hero(0).pos = {2, 5};
    bv::ScenarioHero& other = addHero(1, {1, 9});
    // Without stamina the second hero has no walk of its own, so any movement of it would come
    // from a step meant for hero 1.
    other.stamina = 0;
    const int otherId = other.id;
    run();
    until(120);
    c.meddle(otherId);
    // Read after the meddling, because one case moves this hero itself.
    const CellXY otherAt = bv::heroById(otherId)->pos;
    until(10000);
    const bv::ScenarioHero* h = bv::heroById(1);
    if (c.heroAfter == CellXY{0, 0}) {
      EXPECT_EQ(h, nullptr) << c.what;
    } else {
      ASSERT_NE(h, nullptr) << c.what;
      EXPECT_EQ(h->pos, c.heroAfter) << c.what;
    }
    EXPECT_EQ(bv::heroById(otherId)->pos, otherAt) << c.what << ": the other hero never moved";
    EXPECT_EQ(bv::heroById(2)->pos, (CellXY{9, 9})) << c.what << ": the person's hero stays";
  }
}

// A queued move needs its hero to be the selected one. If the select touch at 100 ms cleared the
// existing selection, the move at 150 would be dropped and the hero would stay at (2, 5).
TEST_F(AiTest, AHeroAlreadySelectedIsNotTouchedOffBeforeItsStep) {
  map({"1........", ".........", ".........", ".........", "........m", ".........", ".........",
       "........2", "........."});
  quietEconomy();
  hero(0).pos = {2, 5};
  G().sc_local.selected = {2, 5};  // as a won attack leaves it
  run();
  until(100);
  EXPECT_EQ(G().sc_local.selected, (CellXY{2, 5}));
  until(150);
  EXPECT_EQ(hero(0).pos, (CellXY{3, 5}));
}

// Two of the five steps have run by 250 ms, which puts the hero at (4, 5). The three moves left
// would come at 350, 450 and 550, and none of them may take effect after the stop.
TEST_F(AiTest, TheEndOfTheTurnTheResultsAndTheMenuStopTheQueue) {
  struct Case {
    const char* what;
    void (*stop)();
  } cases[] = {
      {"the end of the turn", [] { bv::scTurn(bv::ScTouch{}); }},
      {"the result screen", [] { bv::scEndScreen(1, 1); }},
      {"the main menu", [] { bv::menuDs(); }},
  };
  for (const Case& c : cases) {
    map(kMineOnRow5);
    quietEconomy();
    hero(0).pos = {2, 5};
    run();
    until(250);
    ASSERT_EQ(hero(0).pos, (CellXY{4, 5})) << c.what;
    c.stop();
    // The person may select its own hero at once: no queued move takes it.
    if (G().sc_local.turn == 2) G().sc_local.selected = hero(1).pos;
    const CellXY p2 = hero(1).pos;
    until(10000);
    EXPECT_EQ(hero(0).pos, (CellXY{4, 5})) << c.what;
    EXPECT_EQ(hero(1).pos, p2) << c.what;
    EXPECT_EQ(hero(1).stamina, 5) << c.what;
  }
}

TEST_F(AiTest, ABattleStopsTheQueueAndTheRunAfterItPlansAfresh) {
  // Mode 2, both players computers. Hero 1, strong, stands next to player 2's
  // commander and attacks it first; hero B, strong too, would walk after
  // that step. Player 2 has a second commander in the far corner.
  map(kTwoCastles, 2, {1, 1});
  quietEconomy();
  hero(0).pos = {5, 5};
  setArmy(hero(0), {{"polandball", 5, 40}, {"polandball", 4, 40}});
  hero(1).pos = {6, 5};
  setArmy(hero(1), {{"polandball", 1, 1}});
  bv::ScenarioHero& far = addHero(2, {1, 9});
  far.commander = 1;
  // The id is read before the next addHero(), which may move the heroes in memory.
  const int farId = far.id;
  bv::ScenarioHero& b = addHero(1, {9, 3});
  setArmy(b, {{"polandball", 5, 40}});
  const int bId = b.id;
  run();
  until(249);
  ASSERT_FALSE(G().battle.has_value());
  until(250);  // after the hand-over at 100: select at 200, the attack at 250
  ASSERT_TRUE(G().battle.has_value()) << "the attack";
  until(1250);
  EXPECT_EQ(bv::heroById(bId)->pos, (CellXY{9, 3})) << "nothing moves during the battle";
  // The loop is bounded, so a battle that never ends fails the assertion below instead of hanging
  // the test.
  for (int i = 0; i < 2000 && !(G().battle && G().battle->over); ++i) bvt::advance(1000);
  ASSERT_TRUE(G().battle && G().battle->over) << "the computers fight it out";
  bvt::tap(240, 176);  // the report's exit
  bvt::advance(10000);
  EXPECT_FALSE(G().battle.has_value());
  EXPECT_EQ(bv::heroById(2), nullptr) << "the commander lost";
  const CellXY at = bv::heroById(bId)->pos, target = bv::heroById(farId)->pos;
  // Hero B still stood at (9, 3) during the battle, so its spent stamina can only come from a plan
  // made afterwards.
  EXPECT_EQ(bv::heroById(bId)->stamina, 0) << "a fresh plan after the battle";
  // From (9, 3) to the far commander at (1, 9) is 8 + 6 = 14 cells, less the five steps walked.
  EXPECT_EQ(std::abs(at.x - target.x) + std::abs(at.y - target.y), 14 - 5);
  EXPECT_EQ(G().sc_local.turn, 1);
}

}  // namespace

// The gap at column 5 is the short way but is blocked in each wall map, by a hero or by a castle.
// Through column 7 the base is 2 + 6 + 2 = 10 steps away and the mine 2 + 3 + 2 = 7.
TEST_F(AiTest, AStrongHeroTakesTheDetourAroundWhatItsArrowsRefuse) {
  // The hero at (5, 2) is strong; a wall on row 3 has gaps at columns 5 and
  // 7. The commander waits at (5, 7) in mode 2, the base lies at (5, 8).
  const std::vector<std::string> tower = {"1........", "...B.....", "TTTT.T.TT", ".........", ".........",
                                          ".........", ".........", "....X....", "........2"};
  const std::vector<std::string> ally = {"1.......3", ".........", "TTTT.T.TT", ".........", ".........",
                                         ".........", ".........", "....X....", "........2"};
  const std::vector<std::string> castle = {"1........", ".........", "TTTT2T.TT", ".........", "....m....",
                                           ".........", ".........", "....X....", "........2"};
  // A Tower of Babel at (5, 3): the commander at (5, 6) lies just outside
  // its safe zone, and the straight way ends inside it.
  const std::vector<std::string> edge = {"1........", ".........", "....B....", ".........", ".........",
                                         ".........", ".........", "....X....", "........2"};
  auto baseTaken = [] { return bv::scCell(5, 8)->owner == 1; };
  auto attacked = [] { return G().battle.has_value(); };
  auto mineTaken = [] { return bv::scCell(5, 5)->mineOwner == 1; };
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int mode;
    void (*setUp)();
    bool (*reached)();
  } cases[] = {
      {"a person's hero in a safe zone, mode 3", tower, 3, [] { addHero(2, {5, 3}); }, baseTaken},
      {"a person's hero in a safe zone, mode 2", tower, 2, [] { addHero(2, {5, 3}); }, attacked},
      {"an ally's hero, mode 3", ally, 3, [] { addHero(3, {5, 3}); }, baseTaken},
      {"an ally's hero, mode 2", ally, 2, [] { addHero(3, {5, 3}); }, attacked},
      {"a mine behind a foreign castle, mode 3", castle, 3, [] {}, mineTaken},
      {"a mine behind a foreign castle, mode 2", castle, 2, [] {}, mineTaken},
      {"a commander at the edge of a safe zone", edge, 2, [] { hero(1).pos = {5, 6}; }, attacked},
  };
  for (const Case& c : cases) {
    // The ally map has a third castle and so needs a third player.
    map(c.rows, c.mode, c.rows == ally ? std::vector<int>{1, 0, 0} : std::vector<int>{1, 0});
    quietEconomy();
    // Players 1 and 3 are allied, which is what makes the hero in the gap an ally's in those
    // cases.
    G().sc_all = {{1, 3, {1, 3, 1, 1}, 0, 0}};
    hero(0).pos = {5, 2};
    setArmy(hero(0), {{"polandball", 5, 40}});
    if (c.mode == 2 && c.rows != edge) hero(1).pos = {5, 7};
    c.setUp();
    // At five steps a day the ten-step detour to the base takes two days, and the third is slack.
    // The loop ends as soon as the goal is reached, so no new day begins over a running battle.
    for (int day = 1; day <= 3 && !c.reached(); ++day) {
      if (day > 1) bv::newDay();
      run();
      until(20000);
    }
    EXPECT_TRUE(c.reached()) << c.what << ": the hero stands at " << hero(0).pos.x << "," << hero(0).pos.y;
  }
}

TEST_F(AiTest, TheComputersStepsLeaveNoDialogUp) {
  // The hero walks along row 5 to the mine at (9, 5), over a spell tower at
  // (4, 5) and a castle of its own at (6, 5).
  struct Case {
    const char* what;
    void (*meddle)();  // at 120 ms, before the first move
    CellXY heroAfter;
  } cases[] = {
      {"a spell tower on the way", [] {}, {8, 5}},
      {"the castle on the way passes to another player",
       [] {
         // The map cell and the city record each hold an owner, and both must change for the
         // castle to pass to player 2.
         bv::scCell(6, 5)->owner = 2;
         bv::cityById(bv::cellCityId(*bv::scCell(6, 5)))->owner = 2;
       },
       {5, 5}},
  };
  for (const Case& c : cases) {
    map({"1........", ".........", ".........", ".........", "...b.1..m", ".........", ".........",
         "........2", "........."});
    quietEconomy();
    hero(0).pos = {2, 5};
    // Six steps take the hero over the tower and the castle to (8, 5), one cell short of the mine.
    // In the second case it stops at (5, 5), before the castle, after three.
    hero(0).stamina = 6;
    run();
    until(120);
    c.meddle();
    // The six moves fall at 150 to 650 ms. The loop ends there because the next slot, at 700, is
    // the hand-over, which shows the castle screen instead of the map.
    for (int t = 150; t <= 650; t += 100) {
      until(t);
      EXPECT_FALSE(bvt::showsText("Spell Tower")) << c.what << " at " << t << " ms";
      EXPECT_FALSE(bvt::showsText("Siege")) << c.what << " at " << t << " ms";
      EXPECT_TRUE(bvt::findImage("img/turn.png")) << c.what << ": the map at " << t << " ms";
    }
    until(10000);
    EXPECT_EQ(hero(0).pos, c.heroAfter) << c.what;
  }
}
