// The built-in maps: list entries, castles and their owners, objects in the
// shapes the scenario reads, and open paths between the castles.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "game/data/tables.h"

namespace {

using bv::tables;

// Holds the built-in maps to the rules the scenario depends on: list entries that resolve to a
// map, descriptions that name the goal, cell data that fits the object code, and open routes
// between objects. The tests read the shared tables() and change nothing, so they can run in any
// order. Positions are 1-based, with x for the column and y for the row, so cell (x, y) sits at
// grid[x - 1][y - 1]. Where a test needs whole grids, it gathers owners and counts in captured
// locals through eachCell and judges them after the walk.
struct Pos {
  int x, y;  // 1-based
};

// The column is the outer loop, so castles come out ordered by x and then by y, and the city check
// further down relies on that order. The row bound is read from each column, so a ragged grid is
// walked without reading past a short column.
template <class F>
void eachCell(const bv::MapFile& m, F f) {
  for (int x = 1; x <= (int)m.grid.size(); ++x)
    for (int y = 1; y <= (int)m.grid[x - 1].size(); ++y) f(x, y, m.grid[x - 1][y - 1]);
}

TEST(BuiltInMaps, ListEntriesMatchTheMaps) {
  const auto& t = tables();
  ASSERT_GE(t.maps_.size(), 3u);
  // Equal sizes, distinct keys and a hit for each key together make the match one to one: neither
  // an entry without a map nor a map without an entry gets through.
  EXPECT_EQ(t.a_maps.size(), t.maps_.size());
  std::set<std::string> keys;
  for (const auto& e : t.maps_) {
    EXPECT_FALSE(e.name.empty());
    EXPECT_FALSE(e.description.empty()) << e.name;
    EXPECT_EQ(e.a, 1) << e.name;
    EXPECT_EQ(e.b, 4) << e.name;
    EXPECT_FALSE(e.own) << e.name;
    EXPECT_TRUE(keys.insert(e.key).second) << "duplicate key " << e.key;
    EXPECT_TRUE(t.a_maps.count("map_" + e.key)) << e.key;
  }
}

// The selection screen shows no other hint of a map's goal than its text.
TEST(BuiltInMaps, EachDescriptionTellsItsMapsGoal) {
  const std::map<int, std::string> goal = {{1, "take every castle to win"},
                                           {2, "commander"},
                                           {3, "Take the flag"},
                                           {4, "Hold it on"}};
  const auto& t = tables();
  for (const auto& e : t.maps_) {
    SCOPED_TRACE(e.name);
    const bv::MapFile& m = t.a_maps.at("map_" + e.key);
    // Comparing two booleans tests both directions: the phrase of the map's own mode must be
    // there, and the phrases of the other modes must not. A mode 3 text that also said "commander"
    // would fail.
    for (const auto& [mode, words] : goal)
      EXPECT_EQ(e.description.find(words) != std::string::npos, mode == m.mode.mode) << words;
    if (m.mode.mode == 4) {
      // In mode 4 the date lies in the data of the cell the mode points at. get_if gives null if
      // that cell holds another type, and the assertion stops before the pointer is used.
      const auto* day = std::get_if<bv::GameDate>(&m.grid[m.mode.x - 1][m.mode.y - 1].data);
      ASSERT_NE(day, nullptr);
      // For positive numbers the product is 1 only if both are 1; day 1 of week 2 gives 2 and
      // fails.
      ASSERT_EQ(day->day * day->week, 1) << "written as the first day of a month";
      EXPECT_NE(e.description.find("first day of month " + std::to_string(day->month)), std::string::npos);
    }
  }
}

TEST(BuiltInMaps, PlayerCountsTwoThreeAndFour) {
  std::set<int> counts;
  for (const auto& [file, m] : tables().a_maps) {
    std::set<int> owners;
    eachCell(m, [&](int, int, const bv::MapCell& c) {
      // Players are counted as distinct castle owners: two castles of owner 1 and one of owner 2
      // make a two-player map.
      if (c.code == 1) owners.insert(c.owner.value_or(0));
    });
    counts.insert((int)owners.size());
  }
  for (int p : {2, 3, 4}) EXPECT_TRUE(counts.count(p)) << "no built-in map for " << p;
}

// An ASSERT inside the eachCell lambda returns from the lambda only, so it ends the check of that
// one cell and the walk goes on. An ASSERT outside it ends the whole test.
TEST(BuiltInMaps, GridsAndObjectsHaveTheShapesTheScenarioReads) {
  const auto& t = tables();
  // Gathered over all maps: one map with each feature is enough.
  bool anyBase = false, anyBabel = false;
  for (const auto& [file, m] : t.a_maps) {
    SCOPED_TRACE(file);
    ASSERT_GE(m.grid.size(), 15u);
    const int w = (int)m.grid.size(), h = (int)m.grid[0].size();
    ASSERT_GE(h, 15);
    // Equal columns make h valid for the whole grid; the lookups below a castle and at the mode's
    // position depend on it.
    for (const auto& col : m.grid) ASSERT_EQ((int)col.size(), h);

    std::set<int> owners, cityIds, grounds;
    std::vector<std::pair<int, int>> castleCells;  // walk order: columns, then rows
    int mines = 0, bases = 0;
    eachCell(m, [&](int x, int y, const bv::MapCell& c) {
      SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
      EXPECT_GE(c.ground, 1);
      EXPECT_LE(c.ground, 4);
      grounds.insert(c.ground);
      EXPECT_GE(c.env, 0);
      EXPECT_LE(c.env, 5);
      EXPECT_FALSE(c.mineOwner.has_value());
      if (c.code != 0) {
        EXPECT_EQ(c.env, 0) << "object under an obstacle";
      }
      switch (c.code) {
        case 0: break;
        case 1: {
          ASSERT_TRUE(std::holds_alternative<double>(c.data));
          const int id = (int)std::get<double>(c.data);
          EXPECT_TRUE(cityIds.insert(id).second) << "city id " << id << " twice";
          ASSERT_TRUE(c.owner.has_value());
          owners.insert(*c.owner);
          castleCells.emplace_back(id, *c.owner);
          // A hero leaving the castle steps onto the free cell below it.
          ASSERT_LT(y, h);
          // y is 1-based, so index y is the next row down. In a castle on the last row it would be
          // past the end, hence the check before it.
          const bv::MapCell& below = m.grid[x - 1][y];
          EXPECT_EQ(below.code, 0);
          EXPECT_EQ(below.env, 0);
          break;
        }
        case 3:
          ++mines;
          // Comparing whole variants checks the held type as well as the value, so a plain number
          // 0 would fail.
          EXPECT_EQ(c.data, bv::CellData(bv::CityRef{0}));
          break;
        case 4:
          ++bases;
          EXPECT_TRUE(std::holds_alternative<bv::GameDate>(c.data));
          // The owner must be present and 0, since an empty optional does not equal 0.
          EXPECT_EQ(c.owner, 0);
          EXPECT_EQ(m.mode.x, x);
          EXPECT_EQ(m.mode.y, y);
          break;
        case 6: {
          ASSERT_TRUE(std::holds_alternative<double>(c.data));
          const int kind = (int)std::get<double>(c.data);
          EXPECT_TRUE(kind >= 1 && kind <= 3) << kind;
          ASSERT_TRUE(c.owner.has_value());
          if (kind == 3) {
            int specials = 0;
            // Adds 1 for each category 3 spell. With the six such rows in the spell test, owners 0
            // to 6 pass for kind 3.
            for (const auto& s : t.spells) specials += s.category == 3;
            EXPECT_TRUE(*c.owner >= 0 && *c.owner <= specials);
          }
          break;
        }
        case 9: anyBabel = true; break;
        case 10: {
          ASSERT_TRUE(std::holds_alternative<double>(c.data));
          const int mode = (int)std::get<double>(c.data);
          ASSERT_TRUE(c.owner.has_value());
          // The mode decides how owner is read: as an item id in mode 1, as a key of i_c_colors in
          // mode 2.
          if (mode == 1)
            EXPECT_NE(bv::item(*c.owner), nullptr);
          else if (mode == 2)
            EXPECT_TRUE(t.i_c_colors.count(*c.owner));
          else
            ADD_FAILURE() << "chest mode " << mode;
          break;
        }
        case 843: {
          ASSERT_TRUE(std::holds_alternative<bv::WildArmy>(c.data));
          const auto& a = std::get<bv::WildArmy>(c.data);
          EXPECT_TRUE(a.tier >= 2 && a.tier <= 5);
          // btype 1 needs up to three tiers: tier 5 needs 3, 4 and 5, while tier 2 needs 1 and 2.
          // btype 2 needs the army's own tier alone.
          EXPECT_TRUE(a.btype == 1 || a.btype == 2);
          EXPECT_TRUE(std::set<int>({5, 15, 35, 50, 100}).count(a.amount)) << a.amount;
          EXPECT_EQ(a.difficulty, 1);
          // The army's country fields every tier the army needs.
          for (int tier = a.btype == 1 ? std::max(1, a.tier - 2) : a.tier; tier <= a.tier; ++tier)
            EXPECT_NE(bv::unitType(a.country, tier), nullptr) << a.country << " " << tier;
          EXPECT_TRUE(t.archers.count(a.country) && t.fast.count(a.country));
          break;
        }
        // A new object code fails here until it gets a case of its own.
        default: ADD_FAILURE() << "object code " << c.code;
      }
    });
    // Owners 1..p without gaps, one castle each at least.
    ASSERT_FALSE(owners.empty());
    EXPECT_EQ(*owners.begin(), 1);
    // The set is sorted, so a smallest owner of 1 and a largest equal to the count leave no gap:
    // {1, 2, 4} has largest 4 but size 3.
    EXPECT_EQ(*owners.rbegin(), (int)owners.size());
    EXPECT_LE(owners.size(), 4u);
    EXPECT_GE(mines, (int)owners.size()) << "fewer mines than players";
    EXPECT_GE(grounds.size(), 2u) << "one ground everywhere";
    // Cities (when given) follow the castles in walk order.
    if (!m.cities.empty()) {
      ASSERT_EQ(m.cities.size(), castleCells.size());
      for (std::size_t i = 0; i < castleCells.size(); ++i) {
        EXPECT_EQ(m.cities[i].cityid, castleCells[i].first);
        EXPECT_EQ(m.cities[i].owner, castleCells[i].second);
      }
    }
    // Modes 3 and 4 come with exactly one capture base inside the map.
    if (m.mode.mode == 3 || m.mode.mode == 4) {
      anyBase = true;
      EXPECT_EQ(bases, 1);
      ASSERT_TRUE(m.mode.x >= 1 && m.mode.x <= w && m.mode.y >= 1 && m.mode.y <= h);
      EXPECT_EQ(m.grid[m.mode.x - 1][m.mode.y - 1].code, 4);
    } else {
      EXPECT_EQ(m.mode.mode, 1);
      EXPECT_EQ(bases, 0);
      EXPECT_EQ(m.mode.x, 0);
      EXPECT_EQ(m.mode.y, 0);
    }
  }
  EXPECT_TRUE(anyBase) << "no built-in map has a capture base";
  EXPECT_TRUE(anyBabel) << "no built-in map has a Tower of Babel";
}

// Heroes step one cell at a time (no diagonals) and never onto an obstacle:
// every object must be reachable from every castle.
TEST(BuiltInMaps, ObstaclesLeavePathsToEveryObject) {
  for (const auto& [file, m] : tables().a_maps) {
    SCOPED_TRACE(file);
    const int w = (int)m.grid.size(), h = (int)m.grid[0].size();
    // Only env blocks a step, so a path may run through cells that hold objects.
    auto open = [&](int x, int y) { return m.grid[x - 1][y - 1].env == 0; };
    std::vector<Pos> castles, objects;
    eachCell(m, [&](int x, int y, const bv::MapCell& c) {
      if (c.code == 1) castles.push_back({x, y});
      if (c.code != 0) objects.push_back({x, y});
    });
    ASSERT_FALSE(castles.empty());
    std::vector<std::vector<bool>> seen(w + 1, std::vector<bool>(h + 1, false));
    // One flood from the first castle is enough: steps work both ways, so whatever it reaches can
    // also reach every other cell it found. The other castles are in objects and must be reached
    // too.
    std::deque<Pos> queue{castles[0]};
    seen[castles[0].x][castles[0].y] = true;
    while (!queue.empty()) {
      Pos p = queue.front();
      queue.pop_front();
      const Pos steps[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
      for (Pos n : steps)
        if (n.x >= 1 && n.x <= w && n.y >= 1 && n.y <= h && !seen[n.x][n.y] && open(n.x, n.y)) {
          // Marked when queued, not when taken out, so a cell enters the queue once.
          seen[n.x][n.y] = true;
          queue.push_back(n);
        }
    }
    for (Pos o : objects)
      EXPECT_TRUE(seen[o.x][o.y]) << "object at " << o.x << "," << o.y << " cut off";
  }
}

}  // namespace
