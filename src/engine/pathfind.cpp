#include "pathfind.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace eng {

namespace {

// Lower f first; on equal f the deeper node, which keeps A* on one of the
// many equally short paths instead of widening over all of them.
bool later(int fa, int ga, int fb, int gb) { return fa > fb || (fa == fb && ga < gb); }

}  // namespace

std::vector<GridPoint> Pathfinder::findPath(const Grid& grid, const Walkable& walkable,
                                            GridPoint start, GridPoint goal) {
  expanded_ = 0;
  if (!grid.inside(start.x, start.y) || !grid.inside(goal.x, goal.y)) return {};
  if (!walkable(grid.at(goal.x, goal.y))) return {};
  if (start == goal) return {start};

  const int w = grid.width;
  const size_t n = (size_t)w * grid.height;
  if (seen_.size() != n) {
    g_.assign(n, 0);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    walk_.assign(n, 0);
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // wrapped: forget every old mark
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  heap_.clear();

  const int s = (start.y - 1) * w + (start.x - 1);
  const int t = (goal.y - 1) * w + (goal.x - 1);
  const int tx = goal.x - 1, ty = goal.y - 1;
  auto estimate = [&](int c) { return std::abs(c % w - tx) + std::abs(c / w - ty); };
  auto touch = [&](int c) {
    if (seen_[c] != stamp_) {
      seen_[c] = stamp_;
      g_[c] = INT_MAX;
      parent_[c] = -1;
      walk_[c] = 0;
    }
  };
  auto push = [&](int f, int g, int c) {
    heap_.push_back({f, g, c});
    size_t i = heap_.size() - 1;
    while (i > 0) {
      size_t p = (i - 1) / 2;
      if (!later(heap_[p].f, heap_[p].g, f, g)) break;
      heap_[i] = heap_[p];
      i = p;
    }
    heap_[i] = {f, g, c};
  };
  auto pop = [&]() {
    Open top = heap_[0];
    Open last = heap_.back();
    heap_.pop_back();
    const size_t m = heap_.size();
    size_t i = 0;
    while (m > 0) {
      size_t c = 2 * i + 1;
      if (c >= m) break;
      if (c + 1 < m && later(heap_[c].f, heap_[c].g, heap_[c + 1].f, heap_[c + 1].g)) ++c;
      if (!later(last.f, last.g, heap_[c].f, heap_[c].g)) break;
      heap_[i] = heap_[c];
      i = c;
    }
    if (m > 0) heap_[i] = last;
    return top;
  };

  touch(s);
  g_[s] = 0;
  push(estimate(s), 0, s);
  while (!heap_.empty()) {
    Open cur = pop();
    if (cur.g != g_[cur.cell]) continue;  // a better entry came out before
    ++expanded_;
    if (cur.cell == t) break;
    const int cx = cur.cell % w, cy = cur.cell / w;
    const int next[4] = {cx > 0 ? cur.cell - 1 : -1, cx < w - 1 ? cur.cell + 1 : -1,
                         cy > 0 ? cur.cell - w : -1, cy < grid.height - 1 ? cur.cell + w : -1};
    for (int c : next) {
      if (c < 0) continue;
      touch(c);
      if (walk_[c] == 0) walk_[c] = walkable(grid.codes[c]) ? 1 : 2;
      if (walk_[c] != 1) continue;
      const int ng = cur.g + 1;
      if (ng >= g_[c]) continue;
      g_[c] = ng;
      parent_[c] = cur.cell;
      push(ng + estimate(c), ng, c);
    }
  }
  if (seen_[t] != stamp_ || g_[t] == INT_MAX) return {};

  std::vector<GridPoint> path((size_t)g_[t] + 1);
  for (int c = t, i = g_[t]; c >= 0; c = parent_[c], --i) path[i] = {c % w + 1, c / w + 1};
  return path;
}

}  // namespace eng
