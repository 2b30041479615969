// The grid path search against breadth-first distances on seeded random
// grids, and its refusals.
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

TEST(Pathfind, ShortestFourWayPathsMatchBreadthFirstOnRandomGrids) {
  std::mt19937 rng(20240607);
  eng::Pathfinder pf;  // one finder for every search: stale marks must not leak
  int reached = 0, unreached = 0;
  for (int round = 0; round < 60; ++round) {
    const int w = 1 + (int)(rng() % 24), h = 1 + (int)(rng() % 24);
    Grid g = randomGrid(rng, w, h, (int)(rng() % 45));
    GridPoint s{1 + (int)(rng() % w), 1 + (int)(rng() % h)};
    const std::vector<int> d = bfs(g, s);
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

TEST(Pathfind, OpenGridExpandsOnlyOnePath) {
  Grid g(64, 64);
  eng::Pathfinder pf;
  auto path = pf.findPath(g, kOpen, {1, 1}, {64, 64});
  EXPECT_EQ(path.size(), 127u);
  EXPECT_LE(pf.expanded(), 200);
}

}  // namespace
