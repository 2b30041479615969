// Shortest paths on a grid of whole-number cell codes: A* with four-way
// moves, every step costing 1 and the Manhattan distance as the estimate.
// Which codes can be walked on is the caller's test, so one grid serves
// several kinds of walk.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

// A cell by column and row, both from 1.
struct GridPoint {
  int x = 0, y = 0;
  bool operator==(const GridPoint&) const = default;
};

// Rows of cells: codes[(y - 1) * width + (x - 1)].
struct Grid {
  int width = 0, height = 0;
  std::vector<int> codes;

  Grid() = default;
  Grid(int w, int h, int fill = 0) : width(w), height(h), codes((size_t)w * h, fill) {}
  bool inside(int x, int y) const { return x >= 1 && x <= width && y >= 1 && y <= height; }
  int& at(int x, int y) { return codes[(size_t)(y - 1) * width + (x - 1)]; }
  int at(int x, int y) const { return codes[(size_t)(y - 1) * width + (x - 1)]; }
};

// Whether a cell of that code may be entered.
using Walkable = std::function<bool(int code)>;

// Keeps its working arrays from one search to the next, so repeated searches
// on grids of one size allocate nothing.
class Pathfinder {
 public:
  // The cells of a shortest path from start to goal, both included, each a
  // four-neighbour of the one before; every cell after the start walkable.
  // Empty when the goal or the start lies outside the grid, the goal cannot
  // be walked on, or no path leads there. The start itself need not be
  // walkable; start == goal gives the one cell (when walkable).
  std::vector<GridPoint> findPath(const Grid& grid, const Walkable& walkable, GridPoint start,
                                  GridPoint goal);

  // Cells taken from the open list by the last search (for tests and tuning).
  int expanded() const { return expanded_; }

 private:
  struct Open {
    int f, g, cell;
  };
  std::vector<int> g_, parent_;
  std::vector<uint32_t> seen_;  // == stamp_: g_ and parent_ hold this search's values
  std::vector<uint8_t> walk_;   // 0 not asked, 1 walkable, 2 not (valid while seen_ == stamp_)
  std::vector<Open> heap_;
  uint32_t stamp_ = 0;
  int expanded_ = 0;
};

}  // namespace eng
