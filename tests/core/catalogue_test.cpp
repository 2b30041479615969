// The hero catalogue and the map files: built-in rows first, the player's
// rows after them, built-in maps written once, unreadable player files kept.
#include <array>
#include <filesystem>

#include "game/core/catalogue.h"
#include "game/core/storage.h"
#include "game/data/tables.h"
#include "support/harness.h"

namespace {

using bv::json;
namespace fs = std::filesystem;

class CatalogueTest : public bvt::GameTest {
 protected:
  std::string heroRow(const std::string& name, const std::string& country) {
    return R"({"name":")" + name + R"(","country":")" + country +
           R"(","horse":2,"attr":[1,3],"att":6,"def":5,"int":4})";
  }
  std::string country() { return bv::tables().countries.front().first; }
};

TEST_F(CatalogueTest, FirstStartWritesEveryBuiltInMapAndKeepsItAfterwards) {
  const auto& builtIn = bv::tables().a_maps;
  ASSERT_FALSE(builtIn.empty());
  bv::reloadMaps();
  EXPECT_EQ(bv::G().maps, bv::tables().maps_);
  for (const auto& [file, m] : builtIn) {
    SCOPED_TRACE(file);
    ASSERT_EQ(file.rfind("map_", 0), 0u);
    auto stored = bv::loadMapFile(file.substr(4));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->grid, m.grid);
    EXPECT_EQ(stored->mode, m.mode);
    EXPECT_EQ(stored->cities, bv::citiesOfGrid(m.grid));
  }
  // Every map of the built-in list has its file.
  for (const auto& e : bv::tables().maps_) EXPECT_TRUE(bv::loadMapFile(e.key).has_value()) << e.key;

  // A readable file under a built-in name (the player saved over it) stays.
  const std::string file = builtIn.begin()->first;
  auto replaced = builtIn.begin()->second;
  replaced.grid[0][0].ground = replaced.grid[0][0].ground == 2 ? 3 : 2;
  replaced.cities = bv::citiesOfGrid(replaced.grid);
  ASSERT_TRUE(bv::saveTable(bv::toJson(replaced), file));
  const std::string mine = bvt::readDoc(file);
  bv::reloadMaps();
  EXPECT_EQ(bvt::readDoc(file), mine);

  // Deleted outside the game: written again from the built-in data.
  fs::remove(bvt::docPath(file));
  bv::reloadMaps();
  auto again = bv::loadMapFile(file.substr(4));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->grid, builtIn.begin()->second.grid);

  // Unreadable: kept under a backup name, then written again.
  bvt::writeDoc(file, "[[[1,0,0]],");
  bv::reloadMaps();
  EXPECT_EQ(bvt::readDoc(file + ".bad-1"), "[[[1,0,0]],");
  EXPECT_TRUE(bv::loadMapFile(file.substr(4)).has_value());
}

TEST_F(CatalogueTest, PlayerMapEntriesFollowTheBuiltInList) {
  bvt::writeDoc("maps", R"([["Mine","my desc","Mine",1,4,true],["Two","","Two",1,4,true]])");
  bv::reloadMaps();
  const auto& maps = bv::G().maps;
  size_t n = bv::tables().maps_.size();
  ASSERT_EQ(maps.size(), n + 2);
  EXPECT_EQ(maps[n], (bv::MapListEntry{"Mine", "my desc", "Mine", 1, 4, true}));
  EXPECT_EQ(maps[n + 1].name, "Two");

  // A broken entry keeps its place, so the entries after it keep theirs.
  bvt::writeDoc("maps", R"([["A","","A",1,4,true],[5,null],"junk",["C","","C",1,4,true]])");
  bv::reloadMaps();
  ASSERT_EQ(maps.size(), n + 3);  // only the entry that is not a list is left out
  EXPECT_EQ(maps[n].key, "A");
  EXPECT_EQ(maps[n + 1], (bv::MapListEntry{"", "", "", 1, 4, false}));
  EXPECT_EQ(maps[n + 2].key, "C");
  EXPECT_FALSE(fs::exists(bvt::docPath("maps.bad-1")));

  bvt::writeDoc("maps", R"({"Mine":"my desc"})");
  bv::reloadMaps();
  EXPECT_EQ(bv::G().maps, bv::tables().maps_);
  EXPECT_EQ(bvt::readDoc("maps.bad-1"), R"({"Mine":"my desc"})");
}

TEST_F(CatalogueTest, HeroesAreTheBuiltInRowsThenThePlayersRows) {
  const auto& builtIn = bv::tables().heroes__;
  bv::reloadHeroes();
  EXPECT_EQ(bv::G().heroes, builtIn);
  EXPECT_NE(bv::G().heroes.data(), builtIn.data());  // a copy, not the table

  bvt::writeDoc("heroes", std::string(1, '[') + heroRow("Ann", country()) + "," + heroRow("Cy", country()) + "]");
  bv::reloadHeroes();
  const auto& heroes = bv::G().heroes;
  ASSERT_EQ(heroes.size(), builtIn.size() + 2);
  EXPECT_EQ(heroes[builtIn.size()],
            (bv::HeroType{"Ann", country(), 2, {1, 3}, 6, 5, 4, std::nullopt}));
  EXPECT_EQ(heroes[builtIn.size() + 1].name, "Cy");
  EXPECT_FALSE(fs::exists(bvt::docPath("heroes.bad-1")));
}

TEST_F(CatalogueTest, RowsWithUnknownPartsKeepTheirPlace) {
  // Each broken row stands between two good ones: the row after it must keep
  // its hero-type id, and nothing unknown reaches a picture path or a lookup.
  struct Case {
    const char* what;
    std::string row;
    std::optional<bv::HeroType> want;  // nothing: the row is left out
  } cases[] = {
      {"unknown country", heroRow("Bo", "nowhereball"),
       bv::HeroType{"Bo", "polandball", 2, {1, 3}, 6, 5, 4, std::nullopt}},
      {"unknown allowed",
       R"({"name":"Bo","country":")" + country() +
           R"(","allowed":"../x","horse":2,"attr":[],"att":1,"def":2,"int":3})",
       bv::HeroType{"Bo", country(), 2, {}, 3, 3, 3, std::nullopt}},
      {"mount, stats and overlays broken",
       R"({"name":"Bo","country":7,"horse":99,"attr":"x","att":"a","def":1.5})",
       bv::HeroType{"Bo", "polandball", 1, {}, 3, 3, 3, std::nullopt}},
      {"no name", R"({"country":"polandball"})", std::nullopt},
      {"not a record", "[1,2,3]", std::nullopt},
  };
  const size_t n = bv::tables().heroes__.size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string rows = "[";
    rows += heroRow("Ann", country()) + "," + c.row + "," + heroRow("Cy", country()) + "]";
    bvt::writeDoc("heroes", rows);
    bv::reloadHeroes();
    const auto& heroes = bv::G().heroes;
    ASSERT_EQ(heroes.size(), n + (c.want ? 3 : 2));
    EXPECT_EQ(heroes[n].name, "Ann");
    if (c.want) {
      EXPECT_EQ(heroes[n + 1], *c.want);
    }
    EXPECT_EQ(heroes.back().name, "Cy");
    EXPECT_FALSE(fs::exists(bvt::docPath("heroes.bad-1")));  // the file itself is readable
  }
}

// Stats edited by hand come into what the hero editor can make.
TEST_F(CatalogueTest, PlayersHeroStatsAreClampedIntoTheEditorsRange) {
  auto row = [&](const std::string& att, const std::string& def, const std::string& intel) {
    return R"({"name":"X","country":")" + country() + R"(","horse":1,"attr":[],"att":)" + att +
           R"(,"def":)" + def + R"(,"int":)" + intel + "}";
  };
  struct Case {
    std::string att, def, intel;
    int wantAtt, wantDef, wantInt;
  } cases[] = {{"90000000", "-90000000", "2147483647", 19, 3, 19},
               {"3", "19", "10", 3, 19, 10},
               {"2", "20", "0", 3, 19, 3},
               {"-1", "999999999", "5", 3, 19, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.att + " " + c.def + " " + c.intel);
    std::string rows = "[";
    rows += row(c.att, c.def, c.intel) + "]";
    bvt::writeDoc("heroes", rows);
    bv::reloadHeroes();
    const bv::HeroType& h = bv::G().heroes.back();
    EXPECT_EQ(h.name, "X");
    EXPECT_EQ((std::array<int, 3>{h.att, h.def, h.intel}),
              (std::array<int, 3>{c.wantAtt, c.wantDef, c.wantInt}));
  }
}

TEST_F(CatalogueTest, AnUnreadableHeroesFileIsKeptAsABackup) {
  const std::string contents[] = {heroRow("Ann", country()), "not json at all", "[1,2"};
  int n = 0;
  for (const auto& content : contents) {
    SCOPED_TRACE(content);
    bvt::writeDoc("heroes", content);
    bv::reloadHeroes();
    EXPECT_EQ(bv::G().heroes, bv::tables().heroes__);
    EXPECT_FALSE(fs::exists(bvt::docPath("heroes")));
    EXPECT_EQ(bvt::readDoc("heroes.bad-" + std::to_string(++n)), content);
  }
  // An empty record in either form is an empty list, not a fault.
  for (const char* empty : {"[]", "{}"}) {
    bvt::writeDoc("heroes", empty);
    bv::reloadHeroes();
    EXPECT_EQ(bv::G().heroes, bv::tables().heroes__);
    EXPECT_TRUE(fs::exists(bvt::docPath("heroes"))) << empty;
  }
}

TEST(Catalogue, CitiesOfAGridInColumnThenRowOrder) {
  std::vector<std::vector<bv::MapCell>> grid(3, std::vector<bv::MapCell>(3, bv::MapCell::fresh()));
  grid[2][0] = bv::MapCell{1, 0, 1, 2.0, std::nullopt, 2};  // column 3, row 1
  grid[0][2] = bv::MapCell{1, 0, 1, 1.0, std::nullopt, 1};  // column 1, row 3
  grid[1][1] = bv::MapCell{1, 0, 3, bv::CityRef{0}, std::nullopt, std::nullopt};  // a mine
  auto cities = bv::citiesOfGrid(grid);
  ASSERT_EQ(cities.size(), 2u);
  EXPECT_EQ(cities[0].owner, 1);
  EXPECT_EQ(cities[0].cityid, 1);
  EXPECT_EQ(cities[1].owner, 2);
  EXPECT_EQ(cities[1].cityid, 2);
  bv::ScenarioCity want;
  want.owner = 1;
  want.cityid = 1;
  EXPECT_EQ(bv::toJson(cities[0]),
            json::parse(R"({"owner":1,"cityid":1,"country":"polandball","buildings":["1","m"],)"
                        R"("buyable":[8,6,5,3,1]})"));
  EXPECT_EQ(cities[0], want);
}

TEST(Catalogue, MapKeysAreSafeFileNames) {
  struct Case {
    std::string typed, key;
  } cases[] = {
      {"My Map-2_b", "My Map-2_b"},
      {"../../etc/passwd", "______etc_passwd"},
      {"a.b", "a_b"},
      {"tab\there", "tab_here"},
      {"\xc3\xa9t\xc3\xa9", "__t__"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bv::mapKeyOf(c.typed), c.key) << c.typed;
    EXPECT_TRUE(eng::validStoredName("map_" + bv::mapKeyOf(c.typed))) << c.typed;
  }
}

}  // namespace
