// Shortest paths on a grid of whole-number cell codes: A* with four-way
// moves, every step costing 1 and the Manhattan distance as the estimate,
// and the nearest of many goals by one breadth-first pass. Which codes can be
// walked on is the caller's test, so one grid serves several kinds of walk;
// the caller may also refuse single steps between two cells.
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
// Whether the step from one cell to a four-neighbour may be taken, asked
// only when the cell entered is walkable. An empty test allows every step.
using StepTest = std::function<bool(GridPoint from, GridPoint to)>;

// Keeps its working arrays from one search to the next, so repeated searches
// on grids of one size allocate nothing. A search that finds no path labels
// the connected areas of the grid's walkable cells; while later searches
// come with the same codes and a test that answers the same for them, a
// goal outside the start's area is refused at once instead of searched.
class Pathfinder {
 public:
  // The cells of a shortest path from start to goal, both included, each a
  // four-neighbour of the one before; every cell after the start walkable
  // and every step allowed. Empty when the goal or the start lies outside
  // the grid, the goal cannot be walked on, or no path leads there. The
  // start itself need not be walkable; start == goal gives the one cell
  // (when walkable).
  std::vector<GridPoint> findPath(const Grid& grid, const Walkable& walkable, GridPoint start,
                                  GridPoint goal, const StepTest& step = {});

  // The goals nearest to start, other than the start itself, by the same
  // moves and tests as findPath: one breadth-first pass that ends with the
  // step count they lie at. For each goal, that count when it is one of
  // the nearest, else -1 (a farther goal, one no path leads to, one outside
  // the grid or not walkable, and the start).
  std::vector<int> nearestGoals(const Grid& grid, const Walkable& walkable, GridPoint start,
                                const std::vector<GridPoint>& goals, const StepTest& step = {});

  // Cells taken from the open list or the queue by the last search (for
  // tests and tuning); 0 when the areas refused it.
  int expanded() const { return expanded_; }

 private:
  struct Open {
    int f, g, cell;
  };
  // The connected areas of one grid under one test.
  struct Areas {
    int width = 0, height = 0;
    std::vector<int> codes;                 // the grid they belong to
    std::vector<std::pair<int, bool>> asked;  // every code of it and the test's answer
    std::vector<int> label;                 // per cell: its area from 1, 0 when not walkable
  };
  void prepare(size_t cells);
  bool areasFit(const Grid& grid, const Walkable& walkable) const;
  void labelAreas(const Grid& grid, const Walkable& walkable);
  bool mayReach(const Grid& grid, GridPoint start, GridPoint goal) const;

  std::vector<int> g_, parent_;
  std::vector<uint32_t> seen_;  // == stamp_: g_ and parent_ hold this search's values
  std::vector<uint32_t> goal_;  // == stamp_: a goal of this nearest search
  std::vector<uint8_t> walk_;   // 0 not asked, 1 walkable, 2 not (valid while seen_ == stamp_)
  std::vector<Open> heap_;
  std::vector<int> queue_;      // breadth-first: cells, or cell, column and row triples
  uint32_t stamp_ = 0;
  int expanded_ = 0;
  Areas areas_;
  bool haveAreas_ = false;
};

}  // namespace eng
