// Computer players on maps and in states that give them nothing to do or
// too much: no path anywhere, boxed-in heroes, every mine taken, a 64 x 64
// map with four computer players and many castles, players without city,
// hero or gold. Each plays a few days; no rule may break and no file change.
#include <random>

#include "ai_fixture.h"
#include "support/computer_scenario.h"

namespace {

using bv::G;
using bvt::textMap;

// 64 x 64: four castles for each of four players, trees, mines, neutral
// armies, chests and a Tower of Babel, all from the seed.
std::vector<std::string> bigMap(uint64_t seed) {
  std::mt19937 rng(seed);
  std::vector<std::string> rows(64, std::string(64, '.'));
  auto put = [&](char c, int n) {
    for (int placed = 0; placed < n;) {
      int x = (int)(rng() % 64), y = (int)(rng() % 63);  // never the bottom row
      if (rows[y][x] != '.' || rows[y + 1][x] != '.') continue;
      rows[y][x] = c;
      ++placed;
    }
  };
  for (char owner : {'1', '2', '3', '4'}) put(owner, 4);
  put('T', 600);
  put('m', 24);
  put('w', 16);
  put('c', 12);
  put('B', 2);
  return rows;
}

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
      {"a 64 x 64 map with four computer players", bigMap(5), 4, [] {}},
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

}  // namespace
