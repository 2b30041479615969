// Scenario maps drawn as text for the scenario tests, and a fixture with the
// game started on its main menu.
//
// One string per row (y = 1 at the top), one character per column:
//   .  open ground     T  trees (an obstacle)
//   1-4 castle of that owner (city ids in column-then-row order)
//   m  mine            B  Tower of Babel      X  capture base
//   c  chest of class 1, i  chest holding item 1
//   b  spell tower of buffs                   w  a neutral army (italyball tier 2)
//
//   textMap({"1........", ".........", ... , "........2"})
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/basic.h"
#include "game/core/storage.h"
#include "game/data/catalogue.h"
#include "game/scenario/scenario.h"
#include "game/shell/menu.h"
#include "support/harness.h"

namespace bvt {

inline bv::MapFile textMap(const std::vector<std::string>& rows, int mode = 1,
                           bv::GameDate hold = {}) {
  const int h = (int)rows.size(), w = (int)rows[0].size();
  bv::MapFile m;
  m.grid.assign(w, std::vector<bv::MapCell>(h));
  int city = 1;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      bv::MapCell c = bv::MapCell::fresh();
      switch (rows[y][x]) {
        case 'T': c.env = 1; break;
        case '1': case '2': case '3': case '4':
          c.code = 1;
          c.owner = rows[y][x] - '0';
          c.data = (double)city;
          m.cities.push_back({c.owner.value(), city, "polandball", {"1", "m"}, {8, 6, 5, 3, 1}, {}, {}});
          ++city;
          break;
        case 'm': c.code = 3; break;
        case 'B': c.code = 9; break;
        case 'X':
          c.code = 4;
          c.data = hold;
          c.owner = 0;
          m.mode = {mode, x + 1, y + 1};
          break;
        case 'c': c.code = 10; c.data = 2.0; c.owner = 1; break;
        case 'i': c.code = 10; c.data = 1.0; c.owner = 1; break;
        case 'b': c.code = 6; c.data = 1.0; c.owner = 0; break;
        case 'w': c.code = 843; c.data = bv::WildArmy{"italyball", 2, 1, 15, 1}; break;
        default: break;
      }
      m.grid[x][y] = c;
    }
  if (m.mode.x == 0) m.mode.mode = mode;
  return m;
}

// Nine by nine with castles in two corners, a mine and a Tower of Babel.
inline bv::MapFile smallMap() {
  return textMap({"1........", ".....m...", ".........", "...T.....", "....B....",
                  ".........", ".........", "........2", "........."});
}

// Every stored file by name, with its bytes.
inline std::map<std::string, std::string> docsSnapshot(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    out[e.path().filename().string()] = ss.str();
  }
  return out;
}

class ScenarioTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    writeDoc("cfg", R"({"Music":1,"Sounds":0,"Vibrations":0,"Tutorial":26})");
    startGame(true);
  }
  // Builds a scenario on m with every owner on its row's first country and
  // hero (or the given selections) and draws nothing.
  void build(const bv::MapFile& m, std::vector<int> countries = {}, std::vector<int> heroes = {},
             std::vector<int> types = {}) {
    ASSERT_TRUE(bv::buildScenario(m, countries, heroes, types));
  }
  // Stores m as a player's map and shows it on the selection screen.
  void offerMap(const bv::MapFile& m, const std::string& name = "Test map") {
    offerMapText(bv::toJson(m).dump(), name);
  }
  void offerMapText(const std::string& text, const std::string& name = "Test map") {
    std::string key = bv::mapKeyOf(name);
    writeDoc("map_" + key, text);
    auto list = bv::loadTable("maps").value_or(bv::json::array());
    list.push_back(bv::toJson(bv::MapListEntry{name, "A map of the tests.", key, 1, 4, true}));
    writeDoc("maps", list.dump());
    bv::reloadMaps();
  }
  int mapIndex(const std::string& name) {
    const auto& maps = bv::G().maps;
    for (int i = 0; i < (int)maps.size(); ++i)
      if (maps[i].name == name) return i;
    return -1;
  }
};

}  // namespace bvt
