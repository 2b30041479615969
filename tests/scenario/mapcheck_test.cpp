// Maps the scenario refuses before play, and the maps it plays.
#include "game/data/tables.h"
#include "scenario_fixture.h"

namespace {

using bvt::textMap;

bv::MapFile twoCorners() { return bvt::smallMap(); }

TEST(MapCheck, BuiltInMapsAndTheTestMapArePlayable) {
  for (const auto& [file, m] : bv::tables().a_maps) {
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
      {"8 x 8", [](bv::MapFile& m) {
         m.grid.resize(8);
         for (auto& c : m.grid) c.resize(8);
       }, "This map is too small: a scenario needs at least 9 x 9 cells."},
      {"owners 1 and 3", [](bv::MapFile& m) {
         m.grid[8][7].owner = 3;
         m.cities[1].owner = 3;
       }, "The castles' owners skip a player number."},
      {"castle on the bottom row", [](bv::MapFile& m) { std::swap(m.grid[8][7], m.grid[8][8]); },
       "A castle stands on the bottom row: its hero would have no cell."},
      {"duplicate city ids", [](bv::MapFile& m) {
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
         m.cities[0].owner = 2;
         m.cities[1].owner = 1;
       }, "A castle and its city name different owners."},
      {"unknown code", [](bv::MapFile& m) { m.grid[3][3].code = 55; },
       "A map object has an unknown code."},
      {"unknown item", [](bv::MapFile& m) {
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
         m.grid[3][3].code = 6;
         m.grid[3][3].data = 3.0;
         m.grid[3][3].owner = 99;
       }, "A spell tower has an unknown kind or spell."},
      {"army without units", [](bv::MapFile& m) {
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
    bv::MapFile m = twoCorners();
    c.spoil(m);
    EXPECT_EQ(bv::mapProblem(m), c.message) << c.what;
  }
}

TEST(MapCheck, OneOwnerAndOwnedMinesAreNoFault) {
  bv::MapFile m = textMap({"1........", ".....m...", ".........", ".........", ".........",
                           ".........", ".........", "........1", "........."});
  EXPECT_EQ(bv::mapProblem(m), "");
  EXPECT_EQ(bv::mapOwners(m), (std::vector<int>{1}));
  bv::MapFile t = twoCorners();
  t.grid[5][1].mineOwner = 9;  // nobody: the start makes it 0
  EXPECT_EQ(bv::mapProblem(t), "");
}

}  // namespace
