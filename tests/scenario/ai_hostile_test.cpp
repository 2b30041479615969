// Computer players on maps and in states that give them nothing to do or
// too much: no path anywhere, boxed-in heroes, every mine taken, a 64 x 64
// map with four computer players and many castles, players without city,
// hero or gold, and hand-edited map files at the edges of what plays. Each
// plays a few days; no rule may break and no file change.
#include <functional>

#include "ai_fixture.h"
#include "support/computer_scenario.h"

namespace {

using bv::G;
using bv::json;
using bvt::textMap;

class AiHostileTest : public bvt::AiTest {};

TEST_F(AiHostileTest, NothingBreaksWhateverTheMapOrThePlayersLack) {
  const std::vector<std::string> walledMines = {"1........", ".........", "......TTT", "......TmT", "......TTT",
                                                ".........", ".........", "........2", "........."};
  const std::vector<std::string> open = {"1...m....", ".........", ".........", ".........", "....m....",
                                         ".........", ".........", "........2", "........."};
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int players;
    void (*setUp)();
  } cases[] = {
      {"no walk finds a path", walledMines, 2, [] {}},
      {"heroes boxed in", {"1T.......", "T.T......", ".T.......", ".........", ".........", ".........",
                           ".......T.", "......T2T", ".......T."},
       2, [] {
         G().sc_heroes[0].pos = {2, 2};
         G().sc_heroes[1].pos = {9, 9};
       }},
      {"every mine owned", open, 2, [] {
         bv::scCell(5, 1)->mineOwner = 1;
         bv::scCell(5, 5)->mineOwner = 2;
       }},
      {"a 64 x 64 map with four computer players", bvt::scatteredRows(64, 5), 4, [] {}},
      {"a computer player without a city", open, 2, [] {
         for (auto& c : G().sc_cities) c.owner = 2;
         for (auto& column : G().sc_map)
           for (auto& cell : column)
             if (cell.code == 1) cell.owner = 2;
       }},
      {"a computer player without a hero", open, 2,
       [] { std::erase_if(G().sc_heroes, [](const bv::ScenarioHero& h) { return h.owner == 1; }); }},
      {"computer players without gold or minerals", open, 2, [] {
         for (auto& p : G().sc_players) p.money = p.minerals = 0;
       }},
  };
  const auto files = bvt::docsSnapshot(dir_);
  for (const Case& c : cases) {
    map(c.rows, 1, std::vector<int>(c.players, 1));
    c.setUp();
    bv::aiTurn();
    std::vector<std::string> faults;
    const bvt::ScenarioPlay p = bvt::playComputerScenario(G().sc_local.date.dayNumber() + 4, [&] {
      if (faults.empty()) faults = bvt::scenarioFaults();
    });
    EXPECT_FALSE(p.stuck) << c.what;
    EXPECT_GT(p.turns, 0) << c.what;
    EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.front();
  }
  EXPECT_EQ(bvt::docsSnapshot(dir_), files);
}

// Hand-edited map files that play: numbers at or beyond what the editor
// writes, each read within bounds. Player 1's hero fights the neutral army
// beside it on the first day; then a week and a half of computer turns.
TEST_F(AiHostileTest, HandEditedMapsPlayWithEveryNumberInRange) {
  const json base = bv::toJson(textMap({"1...m....", ".w.......", ".........", "......b..", "..c......",
                                        ".........", ".........", "........2", "........."}));
  auto army = [](json& j) -> json& { return j[0][1][1][3]; };  // the army at (2, 2)
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
  } cases[] = {
      {"difficulty -1", [&](json& j) { army(j)["difficulty"] = -1; }},
      {"difficulty 0", [&](json& j) { army(j)["difficulty"] = 0; }},
      {"difficulty 4", [&](json& j) { army(j)["difficulty"] = 4; }},
      {"difficulty 2.5", [&](json& j) { army(j)["difficulty"] = 2.5; }},
      {"5 soldiers, standard", [&](json& j) { army(j)["amount"] = 5; }},
      {"5 soldiers, one tier", [&](json& j) { army(j).update({{"amount", 5}, {"btype", 2}}); }},
      {"100 soldiers of tier 5", [&](json& j) { army(j).update({{"amount", 100}, {"tier", 5}}); }},
      {"the most stock", [](json& j) {
         for (auto& city : j[1]) city["buyable"] = {1000, 1000, 1000, 1000, 1000};
       }},
      {"no stock", [](json& j) {
         for (auto& city : j[1]) city["buyable"] = json::array();
       }},
      {"object data beyond int", [](json& j) {
         j[0][4][0][3] = 1e300;              // the mine
         j[0][6][3][3] = 4294967296LL;       // the spell tower
         j[0][2][4][3] = -1e300;             // the chest
         j[0][7][7] = {1, 0, 9, "NaN"};      // a Tower of Babel
         j[0][7][6] = {1, 0, 3, json::parse("[[[1e300]]]")};  // a second mine
       }},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    json j = base;
    c.edit(j);
    const std::string name = "Edited " + std::to_string(i);
    offerMapText(j.dump(), name);
    const auto files = bvt::docsSnapshot(dir_);
    ASSERT_TRUE(bvt::startComputerScenario(300 + i, bv::mapKeyOf(name)));
    // Hero 1 into the army: the battle is the computer's on both sides, with
    // three stacks of one soldier or more against it.
    G().sc_local.selected = G().sc_heroes[0].pos;
    bv::ScTouch step;
    step.px = 1;
    step.touchType = "AI";
    bv::heroMove(step);
    ASSERT_TRUE(G().battle.has_value());
    EXPECT_EQ(G().battle->controller, (std::array<int, 2>{1, 1}));
    for (int row = 1; row <= 3; ++row) {
      const auto& s = G().battle->cell(row, 11);
      ASSERT_TRUE(s.has_value());
      EXPECT_GE(s->count, 1) << "row " << row;
    }
    std::vector<std::string> faults;
    const bvt::ScenarioPlay p = bvt::playComputerScenario(10, [&] {
      if (faults.empty()) faults = bvt::scenarioFaults();
      for (const auto& city : G().sc_cities)
        for (int n : city.buyable)
          if (n > 1000 + 2 * 9 && faults.empty()) faults.push_back("stock " + std::to_string(n));
    });
    EXPECT_FALSE(p.stuck);
    EXPECT_GT(p.turns, 0);
    EXPECT_GE(p.battles, 1);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(bvt::docsSnapshot(dir_), files);
  }
}

}  // namespace
