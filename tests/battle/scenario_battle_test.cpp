// Scenario battles: the start from the map's sides (heroes, garrisons and
// neutral armies), the scenario hero in the battle, the report and the
// write-back into the scenario state.
#include <string>
#include <vector>

#include "game/battle/battle.h"
#include "game/data/tables.h"
#include "scenario/scenario_fixture.h"

namespace {

using bv::G;

const bv::WildArmy kWild{"italyball", 2, 1, 15, 1};  // stacks 3 (tier 2), 6, 6 (tier 1)

// The small map: castle 1 (city 1) at (1, 1), castle 2 (city 2) at (9, 8);
// hero 1 of player 1 at (1, 2), hero 2 of player 2 at (9, 9); a neutral army
// at (2, 2).
class ScenarioBattleTest : public bvt::ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    fresh();
  }
  // A new scenario on the small map, no battle, the catalogue as stored.
  void fresh() {
    G().battle.reset();
    bv::reloadHeroes();
    build(bvt::smallMap());
    bv::MapCell& c = *bv::scCell(2, 2);
    c.code = 843;
    c.data = kWild;
  }
  static bv::ScenarioHero& hero(int id) { return *bv::heroById(id); }
  static bv::BattleStack* stackAt(int row, int col) {
    auto& s = G().battle->cell(row, col);
    return s ? &*s : nullptr;
  }
  // Ends the running battle with `winner` keeping only its slot-2 stack, at
  // 3 soldiers; every stack of the other side is gone.
  static void finish(int winner) {
    auto& b = *G().battle;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 11; ++c) {
        auto& s = b.cell(r, c);
        if (!s) continue;
        if (s->side != winner || s->slot != 2)
          s.reset();
        else
          s->count = 3;
      }
    bv::endTurn();
  }
  enum Kind { kHeroes, kNeutral, kCity, kRising };
  static void start(Kind k) {
    switch (k) {
      case kHeroes: bv::prepareBattle2(1, 2, "forest", 0, 0); break;
      case kNeutral:
        hero(1).pos = {2, 2};
        bv::prepareBattle2(1, 0, "desert", 0, 0, kWild);
        break;
      case kCity: bv::prepareBattle2(1, 0, "desert", 0, 2); break;
      case kRising:
        hero(2).pos = {1, 1};
        bv::prepareBattle2(0, 2, "desert", 1, 0);
        break;
    }
  }
};

std::string stackText(const bv::BattleStack* s) {
  if (!s) return ".";
  return s->country + ":" + std::to_string(s->tier) + ":" + std::to_string(s->count) + "/" +
         std::to_string(s->side) + "/" + std::to_string(s->facing);
}

TEST_F(ScenarioBattleTest, EachKindOfBattleStartsWithItsSidesControllersAndGround) {
  struct Case {
    const char* what;
    Kind kind;
    std::vector<int> types;  // player types 1, 2
    std::array<int, 2> heroes, cities, controllers;
    const char* ground;
    // rows 1..3 of columns 1 and 11
    std::array<const char*, 3> left, right;
  } cases[] = {
      {"hero against hero", kHeroes, {0, 1}, {1, 2}, {0, 0}, {0, 1}, "forest",
       {"polandball:1:13/1/1", "polandball:2:5/1/1", "."},
       {"polandball:1:13/2/-1", "polandball:2:5/2/-1", "."}},
      {"a person's hero against a neutral army", kNeutral, {0, 0}, {1, 0}, {0, 0}, {0, 1}, "desert",
       {"polandball:1:13/1/1", "polandball:2:5/1/1", "."},
       {"italyball:2:3/2/-1", "italyball:1:6/2/-1", "italyball:1:6/2/-1"}},
      {"a computer's hero against a neutral army", kNeutral, {1, 0}, {1, 0}, {0, 0}, {1, 1}, "desert",
       {"polandball:1:13/1/1", "polandball:2:5/1/1", "."},
       {"italyball:2:3/2/-1", "italyball:1:6/2/-1", "italyball:1:6/2/-1"}},
      {"a hero against a computer's city", kCity, {0, 1}, {1, 0}, {0, 2}, {0, 1}, "desert",
       {"polandball:1:13/1/1", "polandball:2:5/1/1", "."},
       {"polandball:1:16/2/-1", "polandball:2:6/2/-1", "."}},
      {"a rising garrison against a hero", kRising, {1, 0}, {0, 2}, {1, 0}, {1, 0}, "desert",
       {"polandball:1:16/1/1", "polandball:2:6/1/1", "."},
       {"polandball:1:13/2/-1", "polandball:2:5/2/-1", "."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    for (const auto& h : G().sc_heroes) G().heroes[h.hid - 1].horse = 3;
    for (int p = 1; p <= 2; ++p) G().sc_players[p - 1].type = c.types[p - 1];
    start(c.kind);
    const bv::Battle& b = *G().battle;
    EXPECT_EQ(b.mode, 2);
    EXPECT_EQ(b.side, 1);
    EXPECT_EQ(b.hero, c.heroes);
    EXPECT_EQ(b.city, c.cities);
    EXPECT_EQ(b.controller, c.controllers);
    EXPECT_EQ(b.ground, c.ground);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(stackText(stackAt(r, 1)), c.left[r - 1]) << "row " << r;
      EXPECT_EQ(stackText(stackAt(r, 11)), c.right[r - 1]) << "row " << r;
    }
    EXPECT_TRUE(bvt::findImage("img/maps/" + std::string(c.ground) + ".png"));
    // A side with a hero shows it on its mount.
    EXPECT_EQ(bvt::countImages("img/horses/3.png"), (c.heroes[0] != 0) + (c.heroes[1] != 0));
    EXPECT_FALSE(bv::displayScenario());  // the map refuses to draw over the battle
  }
}

TEST_F(ScenarioBattleTest, NeutralSplitGivesTheStrongestTierTheSmallestStack) {
  struct Case {
    int amount;
    std::array<int, 3> standard, oneTier;
  } cases[] = {{5, {1, 2, 2}, {2, 2, 1}},
               {15, {3, 6, 6}, {5, 5, 5}},
               {35, {6, 12, 17}, {12, 12, 11}},
               {50, {9, 18, 23}, {17, 17, 16}},
               {100, {17, 34, 49}, {34, 33, 33}}};
  for (const Case& c : cases) {
    for (int btype : {1, 2}) {
      auto split = bv::neutralSplit({"italyball", 2, btype, c.amount, 1});
      const auto& want = btype == 1 ? c.standard : c.oneTier;
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(split[i].count, want[i]) << c.amount << " btype " << btype << " stack " << i + 1;
        EXPECT_EQ(split[i].tier, btype == 1 ? std::max(1, 2 - i) : 2);
        EXPECT_EQ(split[i].country, "italyball");
      }
    }
  }
  // Every amount a playable map may hold gives three stacks of one soldier
  // or more, all its soldiers between them.
  for (int a = bv::kNeutralAmounts[0]; a <= bv::kNeutralAmounts[4]; ++a)
    for (int btype : {1, 2}) {
      auto split = bv::neutralSplit({"italyball", 3, btype, a, 1});
      EXPECT_EQ(split[0].count + split[1].count + split[2].count, a);
      for (const auto& s : split) EXPECT_GE(s.count, 1) << a << " btype " << btype;
    }
}

TEST_F(ScenarioBattleTest, ANeutralArmyOfAnyDifficultyIsPlayedByTheComputer) {
  for (int d : {1, 2, 3}) {
    bv::WildArmy w = kWild;
    w.difficulty = d;
    bv::buildBattle2(1, 0, "", 0, 0, w);
    EXPECT_EQ(G().battle->controller, (std::array<int, 2>{0, 1})) << d;
    EXPECT_EQ(G().battle->ground, "desert");
    ASSERT_TRUE(G().aiBg.has_value());
    EXPECT_EQ(G().aiBg->difficulty, d);
  }
}

TEST_F(ScenarioBattleTest, TheScenarioHeroLeadsItsSideWithFullManaItemsAndSpells) {
  bv::ScenarioHero& h = hero(1);
  G().heroes[h.hid - 1].intel = 7;
  h.level = 3;
  h.items = {2};  // int +2
  h.spells = {1, 13};
  h.mana = 999;
  bv::prepareBattle2(1, 0, "desert", 0, 0, kWild);
  EXPECT_EQ(h.mana, 135);  // ceil(9 x 3 x 5)
  bv::BattleHeroRef ref = bv::battleHero(1);
  ASSERT_TRUE(ref.valid());
  EXPECT_EQ(ref.mana, &h.mana);
  EXPECT_EQ(ref.level, 3);
  EXPECT_EQ(*ref.spells, (std::vector<int>{1, 13}));
  EXPECT_EQ(bv::bonusOf(bv::getHeroBonus(ref.items, true), "int"), 2);
  EXPECT_FALSE(bv::battleHero(2).valid());  // the neutral army has no hero

  // The spell list opens from the hero on the left.
  bvt::tap(72, 130);
  EXPECT_TRUE(bvt::showsText("Spells"));
  EXPECT_TRUE(bvt::showsText("Charge"));

  // Turn ends top the mana up to the cap of the type's own intelligence.
  bv::displayBattle();
  bv::endTurn();
  EXPECT_EQ(h.mana, 105);
  h.mana = 50;
  bv::endTurn();
  EXPECT_EQ(h.mana, 54);  // + ceil(21 / 6)
}

TEST_F(ScenarioBattleTest, WriteBackByKindOfBattleAndWinner) {
  struct Case {
    const char* what;
    Kind kind;
    int winner;
    std::vector<int> heroesLeft;   // ids in list order
    int xp1, xp2;                  // of heroes 1 and 2 when they are left
    int neutralCell;               // code at (2, 2) afterwards
    std::array<int, 2> cityOwners; // of cities 1, 2
  } cases[] = {
      {"hero 1 beats hero 2", kHeroes, 1, {1}, 69, 0, 843, {1, 2}},
      {"hero 2 beats hero 1", kHeroes, 2, {2}, 0, 69, 843, {1, 2}},
      {"hero beats a neutral army", kNeutral, 1, {1, 2}, 54, 0, 0, {1, 2}},
      {"a neutral army beats the hero", kNeutral, 2, {2}, 0, 0, 843, {1, 2}},
      {"hero takes a city", kCity, 1, {1, 2}, 84, 0, 843, {1, 1}},
      {"a garrison beats the hero", kCity, 2, {2}, 0, 0, 843, {1, 2}},
      {"a rising garrison beats the hero", kRising, 1, {1}, 0, 0, 843, {1, 2}},
      {"the hero beats a rising garrison", kRising, 2, {1, 2}, 0, 84, 843, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    G().sc_players[1].country = "russiaball";
    G().displBl = 1;
    start(c.kind);
    finish(c.winner);

    std::vector<int> ids;
    for (const auto& h : G().sc_heroes) ids.push_back(h.id);
    EXPECT_EQ(ids, c.heroesLeft);
    if (auto* h = bv::heroById(1)) {
      EXPECT_EQ(h->xp, c.xp1);
    }
    if (auto* h = bv::heroById(2)) {
      EXPECT_EQ(h->xp, c.xp2);
    }
    EXPECT_EQ(bv::scCell(2, 2)->code, c.neutralCell);
    EXPECT_EQ(std::holds_alternative<bv::WildArmy>(bv::scCell(2, 2)->data), c.neutralCell == 843);
    for (int id = 1; id <= 2; ++id) {
      const bv::ScCity& city = *bv::cityById(id);
      EXPECT_EQ(city.owner, c.cityOwners[id - 1]) << "city " << id;
      bv::CellXY castle = bv::castleOf(id);
      EXPECT_EQ(bv::scCell(castle.x, castle.y)->owner.value_or(0), c.cityOwners[id - 1]);
    }
    EXPECT_EQ(G().displBl, 0);

    // The winner keeps its survivors: slot 2 at 3 soldiers, slot 1 gone.
    const bv::Army* won = nullptr;
    const bool heroWon = (c.kind == kHeroes) || (c.kind == kNeutral && c.winner == 1) ||
                         (c.kind == kCity && c.winner == 1) || (c.kind == kRising && c.winner == 2);
    if (heroWon) won = &bv::heroById(c.kind == kHeroes ? c.winner : c.kind == kRising ? 2 : 1)->army;
    if (c.kind == kCity && c.winner == 2) won = &bv::cityById(2)->army;
    if (c.kind == kRising && c.winner == 1) won = &bv::cityById(1)->army;
    if (won) {
      EXPECT_FALSE((*won)[0].has_value());
      ASSERT_TRUE((*won)[1].has_value());
      EXPECT_EQ((*won)[1]->count, 3);
      EXPECT_EQ((*won)[1]->tier, 2);
    }
  }
}

TEST_F(ScenarioBattleTest, ACapturedCityTakesTheWinnersCountryAndLosesItsGarrison) {
  G().sc_players[0].country = "russiaball";
  start(kCity);
  finish(1);
  const bv::ScCity& city = *bv::cityById(2);
  EXPECT_EQ(city.country, "russiaball");
  for (const auto& s : city.army) EXPECT_FALSE(s.has_value());
  EXPECT_EQ(bv::heroById(1)->pos, (bv::CellXY{1, 2}));  // the hero stays where it was
}

TEST_F(ScenarioBattleTest, ExperienceRaisesLevelsAboveEachThreshold) {
  struct Case {
    int level, xp, gain, wantLevel;
  } cases[] = {{1, 1, 99, 1}, {1, 2, 99, 2}, {1, 40, 69, 2}, {1, 0, 2001, 6},
               {10, 17990, 69, 11}, {11, 18059, 100000, 11}, {3, 250, 0, 3}};
  for (const Case& c : cases) {
    bv::ScenarioHero h;
    h.level = c.level;
    h.xp = c.xp;
    bv::gainExperience(h, c.gain);
    EXPECT_EQ(h.xp, c.xp + c.gain);
    EXPECT_EQ(h.level, c.wantLevel) << c.xp << " + " << c.gain;
  }
  // Through a battle: a level-1 winner with 40 xp beats a hero worth 69.
  hero(1).xp = 40;
  start(kHeroes);
  finish(1);
  EXPECT_EQ(hero(1).xp, 109);
  EXPECT_EQ(hero(1).level, 2);
}

TEST_F(ScenarioBattleTest, IllusionsAreNotSoldiers) {
  // An illusion copy of the winner's slot 2 walked after the real stack does
  // not give the slot's survivors.
  start(kHeroes);
  auto& b = *G().battle;
  b.cell(1, 11).reset();
  b.cell(2, 11).reset();
  b.cell(1, 1).reset();
  bv::BattleStack copy = *b.cell(2, 1);
  copy.count = 5;
  copy.effects.push_back({14, 0});
  b.cell(3, 6) = copy;
  b.cell(2, 1)->count = 3;
  bv::endTurn();
  ASSERT_TRUE(bv::heroById(1)->army[1].has_value());
  EXPECT_EQ(bv::heroById(1)->army[1]->count, 3);

  // A side left with illusions only still wins, with an empty army.
  fresh();
  start(kHeroes);
  auto& b2 = *G().battle;
  for (int r = 1; r <= 3; ++r) {
    b2.cell(r, 11).reset();
    if (b2.cell(r, 1)) b2.cell(r, 1)->effects.push_back({14, 0});
  }
  bv::endTurn();
  ASSERT_NE(bv::heroById(1), nullptr);
  EXPECT_EQ(bv::heroById(2), nullptr);
  for (const auto& s : bv::heroById(1)->army) EXPECT_FALSE(s.has_value());
  EXPECT_EQ(bv::heroById(1)->xp, 69);
  EXPECT_TRUE(bvt::showsText("0 (-13)"));
}

TEST_F(ScenarioBattleTest, TheReportShowsBothArmiesAndEndsTheBattleOnce) {
  start(kNeutral);
  finish(1);
  EXPECT_TRUE(bvt::showsText("Player 1"));
  EXPECT_TRUE(bvt::showsText("Rovoredu"));
  EXPECT_TRUE(bvt::showsText("0 (-13)"));
  EXPECT_TRUE(bvt::showsText("3 (-2)"));
  EXPECT_TRUE(bvt::showsText("0 (-3)"));
  int rows = 0;  // the neutral's tier-1 rows 2 and 3 in the report, over the field
  for (const auto& i : bvt::images())
    if (i.path.ends_with("italyball/1.png") && i.y < 189) ++rows;
  EXPECT_EQ(rows, 2);
  // Every report text stands above the field's first row.
  for (const auto& t : bvt::texts())
    if (t.text.find("(-") != std::string::npos) {
      EXPECT_LT(t.y, 189);
    }

  // Over: the field takes nothing, turn ends do nothing, the map still waits.
  const int xp = hero(1).xp;
  EXPECT_FALSE(bv::battleLive());
  ASSERT_TRUE(G().battle.has_value());
  bv::endTurn();
  bvt::tap(bv::cellX(1), bv::cellY(2));
  bvt::tap(240, 100);
  EXPECT_EQ(hero(1).xp, xp);
  EXPECT_FALSE(bv::displayScenario());

  // The exit, under the panels and above the field, tapped twice, returns
  // to the map once.
  const bvt::Shown* exit = bvt::findImage("img/exit.png");
  ASSERT_NE(exit, nullptr);
  EXPECT_LT(exit->y + 16, 189);
  EXPECT_GT(exit->y - 16, bvt::findImage("img/gui_320x160_1.png")->y + 50);
  bvt::tap(exit->x, exit->y);
  bvt::tap(exit->x, exit->y);
  EXPECT_FALSE(G().battle.has_value());
  bvt::advance(20);
  EXPECT_TRUE(bvt::showsText("Day 1, Week 1, Month 1, Year 1"));
  EXPECT_EQ(hero(1).xp, xp);
}

TEST_F(ScenarioBattleTest, TheBackKeyDuringABattleOrItsReportLeavesForTheMenu) {
  for (bool report : {false, true}) {
    fresh();
    G().displBl = 1;
    start(kNeutral);
    if (report) finish(1);
    bvt::back();
    EXPECT_FALSE(G().battle.has_value());
    EXPECT_TRUE(bvt::showsText("Play Scenario"));
    bvt::advance(5000);
    EXPECT_TRUE(bvt::showsText("Play Scenario"));
    // A new scenario starts clean.
    build(bvt::smallMap());
    EXPECT_EQ(G().displBl, 0);
  }
}

}  // namespace
