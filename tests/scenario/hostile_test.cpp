// Hostile map files tried from the scenario selection screen: each shows
// its message or starts, accept starts nothing it should not, the back key
// leads to a working menu, and no file changes.
#include <filesystem>

#include "scenario_fixture.h"

namespace {

namespace fs = std::filesystem;
using bv::G;
using bv::json;
using bvt::textMap;

// Expected both for text that cannot be read as a map and for a file deleted after the screen was
// drawn. The other messages name a rule that a readable map breaks.
constexpr const char* kUnreadable = "This map cannot be read: its file is missing or damaged.";

json asJson(const bv::MapFile& m) { return bv::toJson(m); }

// An open map with castle 1 in the top left cell and castle 2 in the last column, one row above
// the bottom, because a castle needs an open cell below it. For side 9 that is (9, 8).
std::string square(int side) {
  std::vector<std::string> rows(side, std::string(side, '.'));
  rows[0][0] = '1';
  rows[side - 2][side - 1] = '2';
  return asJson(textMap(rows)).dump();
}

// In each row an empty message goes with starts = true and a message with starts = false; the test
// relies on both to judge the screen before and after accept.
struct Case {
  std::string what;
  std::string text;     // the map file
  std::string message;  // "" silence
  bool starts = false;
};

// Deep arrays in place of a chest's data: read as no object.
std::string deepCell(const json& good, const std::string& deep) {
  std::string text = good.dump(), cell = good[0][3][3].dump();
  // Splicing text avoids building a json value 100000 levels deep. The replaced cell is the first
  // whose text equals that of (4, 4), which need not be (4, 4) itself.
  return text.replace(text.find(cell), cell.size(), "[1,0,10," + deep + "]");
}

// Castles of owners 3 to n on row 6, each with its city.
void addOwners(json& j, int n) {
  for (int owner = 3; owner <= n; ++owner) {
    // The grid is indexed by column, then row, both from 0: owner 3 lands on (1, 6) and owner 10
    // on (8, 6). The fourth value is the city's number and must match the cityid added below.
    j[0][owner - 3][5] = {1, 0, 1, owner, nullptr, owner};
    j[1].push_back({{"owner", owner}, {"cityid", owner}});
  }
}

constexpr const char* kNeedsTwo = "A scenario needs the castles of two players or more.";
constexpr const char* kNotOpen = "The cell below a castle must be open ground: its hero starts there.";
// Both limits belong to the range. Numbers outside it, such as -5, get this message, while 0.5 and
// 1e300 make the whole file unreadable.
constexpr const char* kStock = "A castle's dwellings must sell from 0 to 1000 orblings a tier.";
// The rows test the lower edge from both sides: 5 soldiers start a game, 4 do not.
constexpr const char* kAmount = "A neutral army must have from 5 to 100 soldiers.";

std::vector<Case> cases() {
  const json good = asJson(bvt::smallMap());
  auto edited = [&](auto fn) {
    // Works on a copy, so no row sees another row's edit.
    json j = good;
    fn(j);
    return j.dump();
  };
  auto owners = [&](int n) { return edited([n](json& j) { addOwners(j, n); }); };
  // Column 0, row 1 is the cell (1, 2), directly under player 1's castle at (1, 1).
  auto below = [&](json cell) { return edited([cell](json& j) { j[0][0][1] = cell; }); };
  // Sets the last of the second city's five tiers and leaves the others at valid values, so n
  // alone decides the result.
  auto stock = [&](json n) { return edited([n](json& j) { j[1][1]["buyable"] = {8, 6, 5, 3, n}; }); };
  // A neutral army on (4, 4) with one field set.
  auto army = [&](const char* key, json v) {
    return edited([key, v](json& j) {
      // These defaults are valid by themselves; a row's outcome therefore depends on the one field
      // it replaces.
      json w = {{"country", "italyball"}, {"tier", 2}, {"btype", 1}, {"amount", 15}, {"difficulty", 1}};
      w[key] = v;
      j[0][3][3] = {1, 0, 843, w};
    });
  };
  // Replaces the data of the mine at (6, 2). The value may have any JSON shape; NaN is passed as a
  // string because JSON has no such number.
  auto mineData = [&](json v) { return edited([v](json& j) { j[0][5][1][3] = v; }); };
  // A reader that called itself once for each level could run out of stack on this.
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  return {
      {"ragged", edited([](json& j) { j[0][3].erase(2); }), kUnreadable},
      {"8 x 8", square(8), "This map is too small: a scenario needs at least 9 x 9 cells."},
      {"64 x 64", square(64), "", true},
      {"65 x 65", square(65), kUnreadable},
      {"item out of range", edited([](json& j) { j[0][3][3] = {1, 0, 10, 1, nullptr, 4000}; }),
       "A chest holds an unknown item."},
      {"object code out of range", edited([](json& j) { j[0][3][3] = {1, 0, 77}; }),
       "A map object has an unknown code."},
      {"ground and obstacle out of range", edited([](json& j) { j[0][3][3] = {99, -4, 0}; }), "", true},
      {"unknown countries", edited([](json& j) {
         // This army also lacks btype, amount and difficulty, so missing fields must not stop the
         // start either.
         j[0][3][3] = {1, 0, 843, {{"country", "atlantisball"}, {"tier", 2}}};
         j[1][0]["country"] = "atlantisball";
       }), "", true},
      {"owners 1 and 3", edited([](json& j) {
         // The castle's cell and its city are changed together; otherwise the row would test a
         // mismatch between them and not the gap at player 2.
         j[0][8][7][5] = 3;
         j[1][1]["owner"] = 3;
       }), "The castles' owners skip a player number."},
      {"castle on the bottom row", edited([](json& j) { std::swap(j[0][8][7], j[0][8][8]); }),
       "A castle stands on the bottom row: its hero would have no cell."},
      {"duplicate city ids", edited([](json& j) {
         j[0][8][7][3] = 1;
         j[1][1]["cityid"] = 1;
       }), "Two cities share one castle's number."},
      {"no owner", edited([](json& j) {
         j[0][0][0] = j[0][8][7] = {1, 0, 0};
         j[1] = json::array();
       }), kNeedsTwo},
      {"one owner", edited([](json& j) {
         // Two castles with one owner: owners are counted, not castles.
         j[0][8][7][5] = 1;
         j[1][1]["owner"] = 1;
       }), kNeedsTwo},
      {"4 owners", owners(4), "", true},
      {"5 owners", owners(5), "A scenario is for 2 to 4 players: this map's castles have 5 owners."},
      {"6 owners", owners(6), "A scenario is for 2 to 4 players: this map's castles have 6 owners."},
      {"10 owners", owners(10), "A scenario is for 2 to 4 players: this map's castles have 10 owners."},
      {"trees below a castle", below({1, 3, 0}), kNotOpen},
      {"a chest below a castle", below({1, 0, 10, 2, nullptr, 1}), kNotOpen},
      {"a neutral army below a castle",
       below({1, 0, 843, {{"country", "italyball"}, {"tier", 2}, {"amount", 15}}}), kNotOpen},
      {"stock 2^31 - 1", stock(2147483647), kStock},
      {"stock -5", stock(-5), kStock},
      {"stock 1e300", stock(1e300), kUnreadable},
      {"stock 0.5", stock(0.5), kUnreadable},
      {"5 soldiers", army("amount", 5), "", true},
      {"4 soldiers", army("amount", 4), kAmount},
      {"2 soldiers", army("amount", 2), kAmount},
      {"1 soldier", army("amount", 1), kAmount},
      {"no soldiers", army("amount", 0), kAmount},
      {"1e9 soldiers", army("amount", 1000000000), kAmount},
      {"difficulty -1", army("difficulty", -1), "", true},
      {"difficulty 0", army("difficulty", 0), "", true},
      {"difficulty 4", army("difficulty", 4), "", true},
      {"difficulty 2.5", army("difficulty", 2.5), "", true},
      {"mine data 1e300", mineData(1e300), "", true},
      {"mine data -1e300", mineData(-1e300), "", true},
      {"mine data 2^32", mineData(4294967296LL), "", true},
      {"mine data NaN", mineData("NaN"), "", true},
      {"mine data nested", mineData(json::parse("[[[[1e300]]]]")), "", true},
      {"mine owner naming no player", edited([](json& j) { j[0][5][1][4] = 7; }), "", true},
      {"deep nesting", deep, kUnreadable},
      {"deep nesting in a cell", deepCell(good, deep), "", true},
      {"not a map", "{\"grid\": 3}", kUnreadable},
  };
}

class HostileMapTest : public bvt::ScenarioTest {};

TEST_F(HostileMapTest, EachMapShowsItsMessageAndNothingIsWritten) {
  const std::vector<Case> all = cases();
  for (size_t i = 0; i < all.size(); ++i) {
    const Case& c = all[i];
    SCOPED_TRACE(c.what);
    std::string name = "Hostile " + std::to_string(i);
    offerMapText(c.text, name);
    G().arrows[13] = mapIndex(name);
    // A started game is recognised by its players further down, so those of the previous row have
    // to go first.
    G().sc_players.clear();
    bv::scenarioSel1();
    // Taken after the hostile file was offered, so that file is part of the state that must stay
    // the same.
    auto before = bvt::docsSnapshot(dir_);
    EXPECT_EQ(bvt::showsText("Country"), c.message.empty());  // the rows, or why not
    if (!c.message.empty()) {
      EXPECT_TRUE(bvt::showsText(c.message));
    }
    bvt::tap(458, 22);
    bvt::advance(200);
    EXPECT_EQ(!G().sc_players.empty(), c.starts);
    if (c.starts) {
      EXPECT_TRUE(bvt::showsText("Day 1, Week 1, Month 1, Year 1"));
      for (const auto& col : G().sc_map)
        for (const auto& cell : col)
          if (cell.code == 3) {
            // Covers the row whose mine names player 7: an owner who does not exist must be
            // dropped. A missing owner and 0 count alike.
            EXPECT_EQ(cell.mineOwner.value_or(0), 0);
          }
      for (const auto& city : G().sc_cities)
        for (int n : city.buyable) EXPECT_TRUE(n >= 0 && n <= 1000) << n;
    } else {
      // The message has to survive the tap on accept, not just the first drawing of the screen.
      EXPECT_TRUE(bvt::showsText(c.message));
    }
    bvt::back();
    bvt::advance(10);
    EXPECT_TRUE(bvt::showsText("Play Scenario"));
    EXPECT_TRUE(eng::renderFrame());
    // Compared after the way back to the menu, so writes made on starting or leaving a game would
    // show as well.
    EXPECT_EQ(bvt::docsSnapshot(dir_), before);
  }
}

TEST_F(HostileMapTest, AFileDeletedMeanwhileShowsWhyAndStartsNothing) {
  offerMap(bvt::smallMap(), "Gone soon");
  G().arrows[13] = mapIndex("Gone soon");
  bv::scenarioSel1();
  // Proves that the map was readable before the deletion; without it the later message could have
  // another cause.
  EXPECT_TRUE(bvt::showsText("Player 2"));
  // The screen already shows the map's rows, so accept has to notice by itself that the file is
  // gone.
  fs::remove(bvt::docPath("map_Gone soon"));
  // Taken after the removal, so a file written again under the same name would be noticed.
  auto before = bvt::docsSnapshot(dir_);
  bvt::tap(458, 22);
  bvt::advance(200);
  EXPECT_TRUE(G().sc_players.empty());
  EXPECT_TRUE(bvt::showsText(kUnreadable));
  // The player rows must give way to the message, not stay beside it.
  EXPECT_FALSE(bvt::showsText("Player 2"));
  bvt::tap(458, 22);  // still nothing
  EXPECT_TRUE(G().sc_players.empty());
  EXPECT_EQ(bvt::docsSnapshot(dir_), before);
}

}  // namespace
