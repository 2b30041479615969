// Scenario maps drawn as text (support/text_map.h) for the scenario tests,
// and a fixture with the game started on its main menu.
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/core/storage.h"
#include "game/scenario/scenario.h"
#include "game/shell/menu.h"
#include "support/harness.h"
#include "support/text_map.h"

namespace bvt {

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
