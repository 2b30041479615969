// The grid path search and its nearest goals against breadth-first
// distances on seeded random grids, its refusals, steps the caller refuses, and
// searches that find no path on grids split in two.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/pathfind.h"

namespace {

using eng::Grid;
using eng::GridPoint;

const eng::Walkable kOpen = [](int code) { return code == 0; };

// Steps from start to every cell over walkable cells (-1 unreachable); the
// start itself needs not be walkable.
std::vector<int> bfs(const Grid& g, GridPoint s) {
  std::vector<int> d(g.codes.size(), -1);
  std::deque<GridPoint> q{s};
  d[(s.y - 1) * g.width + s.x - 1] = 0;
  while (!q.empty()) {
    GridPoint p = q.front();
    q.pop_front();
    const GridPoint around[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
    for (GridPoint n : around) {
      if (!g.inside(n.x, n.y) || !kOpen(g.at(n.x, n.y))) continue;
      int& dn = d[(n.y - 1) * g.width + n.x - 1];
      if (dn >= 0) continue;
      dn = d[(p.y - 1) * g.width + p.x - 1] + 1;
      q.push_back(n);
    }
  }
  return d;
}

Grid randomGrid(std::mt19937& rng, int w, int h, int blockedPercent) {
  Grid g(w, h);
  std::uniform_int_distribution<int> pct(0, 99);
  for (int& c : g.codes) c = pct(rng) < blockedPercent ? 1 : 0;
  return g;
}

TEST(Pathfind, ShortestPathsAndNearestGoalsMatchBreadthFirstOnRandomGrids) {
  std::mt19937 rng(20240607);
  eng::Pathfinder pf;  // one finder for every search: stale marks must not leak
  int reached = 0, unreached = 0;
  for (int round = 0; round < 60; ++round) {
    const int w = 1 + (int)(rng() % 24), h = 1 + (int)(rng() % 24);
    Grid g = randomGrid(rng, w, h, (int)(rng() % 45));
    GridPoint s{1 + (int)(rng() % w), 1 + (int)(rng() % h)};
    const std::vector<int> d = bfs(g, s);
    // The nearest of a few goals, the start perhaps among them.
    std::vector<GridPoint> few{s};
    for (int k = 0; k < 6; ++k) few.push_back({1 + (int)(rng() % w), 1 + (int)(rng() % h)});
    auto steps = [&](GridPoint p) { return p != s && g.at(p.x, p.y) == 0 ? d[(p.y - 1) * w + p.x - 1] : -1; };
    int nearest = -1;
    for (const GridPoint& p : few)
      if (steps(p) > 0 && (nearest < 0 || steps(p) < nearest)) nearest = steps(p);
    const std::vector<int> near = pf.nearestGoals(g, kOpen, s, few);
    for (size_t i = 0; i < few.size(); ++i)
      ASSERT_EQ(near[i], steps(few[i]) == nearest ? nearest : -1) << "round " << round << " goal " << i;
    for (int y = 1; y <= h; ++y)
      for (int x = 1; x <= w; ++x) {
        const GridPoint goal{x, y};
        const auto path = pf.findPath(g, kOpen, s, goal);
        const int want = g.at(x, y) == 0 ? d[(y - 1) * w + x - 1] : -1;
        if (want < 0) {
          EXPECT_TRUE(path.empty()) << "round " << round << " goal " << x << "," << y;
          ++unreached;
          continue;
        }
        ++reached;
        ASSERT_EQ((int)path.size(), want + 1) << "round " << round << " goal " << x << "," << y;
        EXPECT_EQ(path.front(), s);
        EXPECT_EQ(path.back(), goal);
        for (size_t i = 1; i < path.size(); ++i) {
          EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
          EXPECT_TRUE(g.inside(path[i].x, path[i].y));
          EXPECT_EQ(g.at(path[i].x, path[i].y), 0);
        }
      }
  }
  EXPECT_GT(reached, 1000);
  EXPECT_GT(unreached, 200);
}

TEST(Pathfind, Refusals) {
  // . . #
  // S # G
  // . . #
  Grid g(3, 3);
  g.at(3, 1) = g.at(2, 2) = g.at(3, 3) = 1;
  g.at(1, 2) = 7;  // the start's own code is never tested
  eng::Pathfinder pf;
  struct Case {
    const char* what;
    GridPoint start, goal;
    size_t cells;
  } cases[] = {
      {"walled-in goal", {1, 2}, {3, 2}, 0},
      {"blocked goal", {1, 2}, {2, 2}, 0},
      {"goal left of the grid", {1, 2}, {0, 2}, 0},
      {"goal below the grid", {1, 2}, {1, 4}, 0},
      {"start outside", {4, 1}, {1, 1}, 0},
      {"blocked start is allowed", {1, 2}, {2, 3}, 3},
      {"start on the goal", {2, 1}, {2, 1}, 1},
  };
  for (const Case& c : cases) {
    auto path = pf.findPath(g, kOpen, c.start, c.goal);
    EXPECT_EQ(path.size(), c.cells) << c.what;
    if (!path.empty()) {
      EXPECT_EQ(path.back(), c.goal) << c.what;
    }
  }
}

TEST(Pathfind, TheTestDecidesWhatIsWalkable) {
  // The same grid for two kinds of walk: 5 is a door only the second opens.
  Grid g(5, 1);
  g.at(3, 1) = 5;
  eng::Pathfinder pf;
  EXPECT_TRUE(pf.findPath(g, kOpen, {1, 1}, {5, 1}).empty());
  EXPECT_EQ(pf.findPath(g, [](int c) { return c == 0 || c == 5; }, {1, 1}, {5, 1}).size(), 5u);
}

TEST(Pathfind, TheStepTestRefusesSingleSteps) {
  // A 3 x 2 open grid; the step from (1, 1) to (2, 1) is refused, the step
  // back is not.
  Grid g(3, 2);
  const eng::StepTest noEast = [](GridPoint from, GridPoint to) {
    return !(from == GridPoint{1, 1} && to == GridPoint{2, 1});
  };
  eng::Pathfinder pf;
  const auto path = pf.findPath(g, kOpen, {1, 1}, {3, 1}, noEast);
  EXPECT_EQ(path, (std::vector<GridPoint>{{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}));
  EXPECT_EQ(pf.findPath(g, kOpen, {2, 1}, {1, 1}, noEast).size(), 2u);
  EXPECT_EQ(pf.nearestGoals(g, kOpen, {1, 1}, {{3, 1}, {2, 1}, {1, 1}}, noEast), (std::vector<int>{-1, 3, -1}));
  const eng::StepTest never = [](GridPoint, GridPoint) { return false; };
  EXPECT_TRUE(pf.findPath(g, kOpen, {1, 1}, {3, 1}, never).empty());
  EXPECT_EQ(pf.nearestGoals(g, kOpen, {1, 1}, {{3, 1}, {9, 9}}, never), (std::vector<int>{-1, -1}));
}

TEST(Pathfind, NoPathOnAGridSplitInTwoWithoutSearchingItAgain) {
  // 64 x 64, a wall down column 32; the start may stand in the wall itself.
  Grid g(64, 64);
  for (int y = 1; y <= 64; ++y) g.at(32, y) = 1;
  eng::Pathfinder pf;
  struct Case {
    const char* what;
    GridPoint start, goal;
    bool found;
  } cases[] = {
      {"across the wall", {1, 1}, {64, 64}, false},
      {"across it again", {10, 40}, {50, 3}, false},
      {"from the other side", {64, 1}, {1, 64}, false},
      {"on the same side", {1, 1}, {31, 64}, true},
      {"from inside the wall to its left", {32, 5}, {1, 5}, true},
      {"from inside the wall to its right", {32, 5}, {64, 5}, true},
  };
  for (int pass = 0; pass < 2; ++pass)
    for (const Case& c : cases) {
      const auto path = pf.findPath(g, kOpen, c.start, c.goal);
      EXPECT_EQ(!path.empty(), c.found) << c.what;
      if (!c.found && (pass > 0 || c.start != GridPoint{1, 1})) {
        EXPECT_EQ(pf.expanded(), 0) << c.what << ": searched again";
      }
    }
  // A door in the wall, or a test that walks through it, joins the halves.
  g.at(32, 64) = 2;
  EXPECT_TRUE(pf.findPath(g, kOpen, {1, 1}, {64, 64}).empty()) << "a closed door";
  EXPECT_EQ(pf.findPath(g, [](int c) { return c != 1; }, {1, 1}, {64, 64}).size(), 127u);
  g.at(32, 64) = 0;
  EXPECT_EQ(pf.findPath(g, kOpen, {1, 1}, {64, 64}).size(), 127u);
}

TEST(Pathfind, OpenGridExpandsOnlyOnePath) {
  Grid g(64, 64);
  eng::Pathfinder pf;
  auto path = pf.findPath(g, kOpen, {1, 1}, {64, 64});
  EXPECT_EQ(path.size(), 127u);
  EXPECT_LE(pf.expanded(), 200);
}

}  // namespace
