// Maps the scenario refuses before play, and the maps it plays.
#include "game/data/tables.h"
#include "scenario_fixture.h"

namespace {

using bvt::textMap;

// Grid indices are [column][row] from 0: owner 1's castle is at grid[0][0] with cities[0], owner
// 2's at grid[8][7] with cities[1]. Each call returns a new map, so a case can spoil its own copy.
bv::MapFile twoCorners() { return bvt::smallMap(); }

// Castles of owners 3 to n added on row 6, each with its city.
void addOwners(bv::MapFile& m, int n) {
  // Owner 3 lands at grid[0][5] and owner 10 at grid[7][5], so nine columns allow n up to 11. The
  // city id repeats the owner number, which keeps it clear of ids 1 and 2, already on the map.
  for (int owner = 3; owner <= n; ++owner) {
    bv::MapCell& c = m.grid[owner - 3][5];
    c.code = 1;
    c.owner = owner;
    c.data = double(owner);
    m.cities.push_back({owner, owner, "polandball", {"1", "m"}, {8, 6, 5, 3, 1}, {}, {}});
  }
}

TEST(MapCheck, BuiltInMapsAndTheTestMapArePlayable) {
  for (const auto& [file, m] : bv::tables().a_maps) {
    // Castles and cities are checked against each other in both directions, so a table map gets a
    // city list worked out from its own grid first.
    bv::MapFile stored{m.grid, bv::citiesOfGrid(m.grid), m.mode};
    EXPECT_EQ(bv::mapProblem(stored), "") << file;
  }
  EXPECT_EQ(bv::mapProblem(twoCorners()), "");
}

TEST(MapCheck, EachFaultIsNamed) {
  struct Case {
    const char* what;
    void (*spoil)(bv::MapFile&);
    const char* message;
  } cases[] = {
      {"no castle", [](bv::MapFile& m) {
         // The cities go with their castles; left behind, they would be a second fault, that of a
         // city without a castle.
         m.grid[0][0] = m.grid[8][7] = bv::MapCell::fresh();
         m.cities.clear();
       }, "A scenario needs the castles of two players or more."},
      {"one owner", [](bv::MapFile& m) {
         m.grid[8][7].owner = 1;
         m.cities[1].owner = 1;
       }, "A scenario needs the castles of two players or more."},
      {"owner 0", [](bv::MapFile& m) {
         m.grid[8][7].owner = 0;
         m.cities[1].owner = 0;
       }, "A castle belongs to no player."},
      {"5 owners", [](bv::MapFile& m) { addOwners(m, 5); },
       "A scenario is for 2 to 4 players: this map's castles have 5 owners."},
      {"6 owners", [](bv::MapFile& m) { addOwners(m, 6); },
       "A scenario is for 2 to 4 players: this map's castles have 6 owners."},
      {"10 owners", [](bv::MapFile& m) { addOwners(m, 10); },
       "A scenario is for 2 to 4 players: this map's castles have 10 owners."},
      {"8 x 8", [](bv::MapFile& m) {
         // The cut also removes column 9 with owner 2's castle while its city stays. The size
         // message is still expected, so size must be reported ahead of the owner count and the
         // castle checks.
         m.grid.resize(8);
         for (auto& c : m.grid) c.resize(8);
       }, "This map is too small: a scenario needs at least 9 x 9 cells."},
      {"owners 1 and 3", [](bv::MapFile& m) {
         // Two owners are an allowed count; the fault is that 1 and 3 leave out 2.
         m.grid[8][7].owner = 3;
         m.cities[1].owner = 3;
       }, "The castles' owners skip a player number."},
      {"castle on the bottom row", [](bv::MapFile& m) { std::swap(m.grid[8][7], m.grid[8][8]); },
       "A castle stands on the bottom row: its hero would have no cell."},
      {"duplicate city ids", [](bv::MapFile& m) {
         // Castle and city change together, so each castle still finds a city with its id and only
         // the sharing is wrong.
         m.grid[8][7].data = 1.0;
         m.cities[1].cityid = 1;
       }, "Two cities share one castle's number."},
      {"castle without city", [](bv::MapFile& m) { m.grid[8][7].data = 9.0; },
       "A castle has no city."},
      {"city without castle", [](bv::MapFile& m) {
         bv::ScenarioCity c;
         c.owner = 2;
         c.cityid = 5;
         m.cities.push_back(c);
       },
       "A city has no castle of its own."},
      {"owners differ", [](bv::MapFile& m) {
         // Only the cities swap owners. Ids still match and the owners are still 1 and 2, which
         // leaves the mismatch as the one fault.
         m.cities[0].owner = 2;
         m.cities[1].owner = 1;
       }, "A castle and its city name different owners."},
      {"unknown code", [](bv::MapFile& m) { m.grid[3][3].code = 55; },
       "A map object has an unknown code."},
      {"unknown item", [](bv::MapFile& m) {
         // On a chest the owner field names the content, not a player: an item with data 1.0, an
         // item class with data 2.0.
         m.grid[3][3].code = 10;
         m.grid[3][3].data = 1.0;
         m.grid[3][3].owner = 100000;
       }, "A chest holds an unknown item."},
      {"unknown item class", [](bv::MapFile& m) {
         m.grid[3][3].code = 10;
         m.grid[3][3].data = 2.0;
         m.grid[3][3].owner = 2;
       }, "A chest holds an unknown item."},
      {"unknown tower kind", [](bv::MapFile& m) {
         m.grid[3][3].code = 6;
         m.grid[3][3].data = 4.0;
       }, "A spell tower has an unknown kind or spell."},
      {"special spell out of range", [](bv::MapFile& m) {
         // With tower kind 3.0 the owner field carries the spell, so 99 is judged as a spell and
         // not as a player.
         m.grid[3][3].code = 6;
         m.grid[3][3].data = 3.0;
         m.grid[3][3].owner = 99;
       }, "A spell tower has an unknown kind or spell."},
      {"army without units", [](bv::MapFile& m) {
         // The amount of 15 lies within the allowed 5 to 100, so the country and tier are what is
         // refused.
         m.grid[3][3].code = 843;
         m.grid[3][3].data = bv::WildArmy{"parisball", 2, 1, 15, 1};
       }, "A neutral army's country has no orblings of its tier."},
      {"base held by no player", [](bv::MapFile& m) {
         m.grid[3][3].code = 4;
         m.grid[3][3].data = bv::GameDate{};
         m.grid[3][3].owner = 3;
       }, "The capture base is held by a player the map does not have."},
  };
  for (const Case& c : cases) {
    // A fresh map for each case keeps faults from adding up, and the exact comparison also fixes
    // which message wins when a map has several.
    bv::MapFile m = twoCorners();
    c.spoil(m);
    EXPECT_EQ(bv::mapProblem(m), c.message) << c.what;
  }
}

TEST(MapCheck, FourOwnersAndOwnedMinesAreNoFault) {
  bv::MapFile m = twoCorners();
  addOwners(m, 4);
  EXPECT_EQ(bv::mapProblem(m), "");
  EXPECT_EQ(bv::mapOwners(m), (std::vector<int>{1, 2, 3, 4}));
  // Mines are judged more leniently than the base: holder 3 is refused on a base above, while
  // holder 9 on a mine passes.
  bv::MapFile t = twoCorners();
  t.grid[5][1].mineOwner = 9;  // nobody: the start makes it 0
  EXPECT_EQ(bv::mapProblem(t), "");
}

TEST(MapCheck, EveryCastleNeedsOpenGroundBelowForItsHero) {
  const char* kNotOpen = "The cell below a castle must be open ground: its hero starts there.";
  struct Case {
    const char* what;
    // The values are ground, environment, code, data, an unset field and owner. Environments 1 and
    // 5 block, as does each object code listed, but a leftover city reference under code 0 does
    // not.
    bv::MapCell below;
    const char* message;
  } cases[] = {
      {"an obstacle", {1, 1, 0, {}, {}, {}}, kNotOpen},
      {"the last obstacle", {1, 5, 0, {}, {}, {}}, kNotOpen},
      {"a mine", {1, 0, 3, bv::CityRef{0}, {}, {}}, kNotOpen},
      {"a spell tower", {1, 0, 6, 1.0, {}, 0}, kNotOpen},
      {"the Tower of Babel", {1, 0, 9, {}, {}, {}}, kNotOpen},
      {"a chest", {1, 0, 10, 2.0, {}, 1}, kNotOpen},
      {"a neutral army", {1, 0, 843, bv::WildArmy{"italyball", 2, 1, 15, 1}, {}, {}}, kNotOpen},
      {"the base", {1, 0, 4, bv::GameDate{}, {}, 0}, kNotOpen},
      {"an enemy castle", {1, 0, 1, 3.0, {}, 2}, kNotOpen},
      {"ground 2", {2, 0, 0, {}, {}, {}}, ""},
      {"ground 4 with a stale cityid", {4, 0, 0, bv::CityRef{7}, {}, 1}, ""},
  };
  for (const Case& c : cases) {
    bv::MapFile m = twoCorners();
    m.grid[0][1] = c.below;  // below owner 1's castle at (1, 1)
    // The castle placed here carries id 3 and owner 2, so it gets a matching city and breaks no
    // rule but the one on open ground.
    if (c.below.code == 1) m.cities.push_back({2, 3, "polandball", {"1", "m"}, {8, 6, 5, 3, 1}, {}, {}});
    if (c.below.code == 4) m.mode = {3, 1, 2};
    EXPECT_EQ(bv::mapProblem(m), c.message) << c.what;
  }
  // A castle with no hero of its own (the owner's hero goes below another)
  // needs it as well.
  bv::MapFile second = twoCorners();
  // The copied castle at (5, 1) needs its own id and city, as shared ids are refused. The map
  // passes first, so the rocks put on (5, 2) are the only cause of the later message.
  second.grid[4][0] = second.grid[0][0];
  second.grid[4][0].data = 3.0;
  second.cities.push_back({1, 3, "polandball", {"1", "m"}, {8, 6, 5, 3, 1}, {}, {}});
  EXPECT_EQ(bv::mapProblem(second), "");
  second.grid[4][1].env = 2;
  EXPECT_EQ(bv::mapProblem(second), kNotOpen);
}

TEST(MapCheck, StockAndNeutralAmountsStayWithinTheirBounds) {
  const char* kStock = "A castle's dwellings must sell from 0 to 1000 orblings a tier.";
  const char* kAmount = "A neutral army must have from 5 to 100 soldiers.";
  struct Case {
    // Both ranges include their ends, and a list shorter than five tiers is accepted. Each refused
    // row keeps its other value in range, so the expected message is unambiguous. No list may be
    // empty, because the failure text reads its last entry.
    std::vector<int> buyable;
    int amount;
    const char* message;
  } cases[] = {
      {{0, 0, 0, 0, 0}, 5, ""},
      {{1000, 1000, 1000, 1000, 1000}, 100, ""},
      {{8, 6}, 20, ""},
      {{8, 6, 5, 3, -5}, 15, kStock},
      {{8, 6, 5, 3, 1001}, 15, kStock},
      {{2147483647}, 15, kStock},
      {{8, 6, 5, 3, 1}, 4, kAmount},
      {{8, 6, 5, 3, 1}, 2, kAmount},
      {{8, 6, 5, 3, 1}, 1, kAmount},
      {{8, 6, 5, 3, 1}, 0, kAmount},
      {{8, 6, 5, 3, 1}, -5, kAmount},
      {{8, 6, 5, 3, 1}, 101, kAmount},
      {{8, 6, 5, 3, 1}, 1000000000, kAmount},
  };
  for (const Case& c : cases) {
    bv::MapFile m = twoCorners();
    m.cities[1].buyable = c.buyable;
    m.grid[3][3].code = 843;
    m.grid[3][3].data = bv::WildArmy{"italyball", 3, 2, c.amount, 1};
    EXPECT_EQ(bv::mapProblem(m), c.message) << c.amount << ", stock " << c.buyable.back();
  }
}

}  // namespace
