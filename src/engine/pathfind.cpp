#include "pathfind.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace eng {

namespace {

// Lower f first; on equal f the deeper node, which keeps A* on one of the
// many equally short paths instead of widening over all of them.
bool later(int fa, int ga, int fb, int gb) { return fa > fb || (fa == fb && ga < gb); }

// A grid of more distinct codes than this keeps no areas: checking that the
// test still answers the same for each would cost what they save.
constexpr size_t kMostCodes = 64;

int cellOf(const Grid& grid, GridPoint p) { return (p.y - 1) * grid.width + (p.x - 1); }
GridPoint pointOf(const Grid& grid, int c) { return {c % grid.width + 1, c / grid.width + 1}; }

// The test's answers by code, each code asked once: a small table indexed by
// the code's low bits in front of the list of every code asked.
class CodeMemo {
 public:
  explicit CodeMemo(const Walkable& walkable) : walkable_(walkable) {}
  bool open(int code) {
    const Slot& s = slots_[(unsigned)code % kSlots];
    if (s.state != 0 && s.code == code) return s.state == 1;
    return ask(code);
  }
  std::vector<std::pair<int, bool>>& asked() { return asked_; }

 private:
  [[gnu::noinline]] bool ask(int code) {
    auto it = std::find_if(asked_.begin(), asked_.end(), [code](const auto& a) { return a.first == code; });
    if (it == asked_.end()) {
      asked_.push_back({code, walkable_(code)});
      it = asked_.end() - 1;
    }
    slots_[(unsigned)code % kSlots] = {code, (int8_t)(it->second ? 1 : 2)};
    return it->second;
  }

  static constexpr unsigned kSlots = 64;
  struct Slot {
    int code = 0;
    int8_t state = 0;  // 0 empty, 1 walkable, 2 not
  };
  const Walkable& walkable_;
  Slot slots_[kSlots];
  std::vector<std::pair<int, bool>> asked_;
};

// The four neighbours of a cell inside the grid, -1 for those outside.
void neighbours(const Grid& grid, int cell, int (&out)[4]) {
  const int w = grid.width, cx = cell % w, cy = cell / w;
  out[0] = cx > 0 ? cell - 1 : -1;
  out[1] = cx < w - 1 ? cell + 1 : -1;
  out[2] = cy > 0 ? cell - w : -1;
  out[3] = cy < grid.height - 1 ? cell + w : -1;
}

}  // namespace

void Pathfinder::prepare(size_t n) {
  if (seen_.size() != n) {
    g_.assign(n, 0);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    goal_.assign(n, 0);
    walk_.assign(n, 0);
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // wrapped: forget every old mark
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(goal_.begin(), goal_.end(), 0);
    stamp_ = 1;
  }
}

bool Pathfinder::areasFit(const Grid& grid, const Walkable& walkable) const {
  if (grid.width != areas_.width || grid.height != areas_.height || grid.codes != areas_.codes)
    return false;
  for (const auto& [code, open] : areas_.asked)
    if (walkable(code) != open) return false;
  return true;
}

void Pathfinder::labelAreas(const Grid& grid, const Walkable& walkable) {
  haveAreas_ = false;
  const size_t n = grid.codes.size();
  // Which cells are open, asking the test once per distinct code; -1 marks
  // an open cell not labelled yet.
  CodeMemo memo(walkable);
  areas_.label.assign(n, 0);
  for (size_t c = 0; c < n; ++c) {
    if (memo.open(grid.codes[c])) areas_.label[c] = -1;
    if (memo.asked().size() > kMostCodes) return;
  }
  int area = 0;
  for (size_t first = 0; first < n; ++first) {
    if (areas_.label[first] != -1) continue;
    areas_.label[first] = ++area;
    queue_.assign(1, (int)first);
    for (size_t head = 0; head < queue_.size(); ++head) {
      int next[4];
      neighbours(grid, queue_[head], next);
      for (int c : next)
        if (c >= 0 && areas_.label[c] == -1) {
          areas_.label[c] = area;
          queue_.push_back(c);
        }
    }
  }
  areas_.width = grid.width;
  areas_.height = grid.height;
  areas_.codes = grid.codes;
  areas_.asked = std::move(memo.asked());
  haveAreas_ = true;
}

bool Pathfinder::mayReach(const Grid& grid, GridPoint start, GridPoint goal) const {
  // The goal is walkable, so it has an area; the start need not be, so a
  // path may leave it into the area of any of its neighbours.
  const int area = areas_.label[cellOf(grid, goal)], s = cellOf(grid, start);
  if (areas_.label[s] == area) return true;
  int next[4];
  neighbours(grid, s, next);
  for (int c : next)
    if (c >= 0 && areas_.label[c] == area) return true;
  return false;
}

std::vector<GridPoint> Pathfinder::findPath(const Grid& grid, const Walkable& walkable,
                                            GridPoint start, GridPoint goal, const StepTest& step) {
  expanded_ = 0;
  if (!grid.inside(start.x, start.y) || !grid.inside(goal.x, goal.y)) return {};
  if (!walkable(grid.at(goal.x, goal.y))) return {};
  if (start == goal) return {start};

  bool labelled = false;
  if (haveAreas_) {
    labelled = areasFit(grid, walkable);
    if (!labelled)
      haveAreas_ = false;
    else if (!mayReach(grid, start, goal))
      return {};
  }

  const int w = grid.width;
  prepare(grid.codes.size());
  heap_.clear();

  const int s = cellOf(grid, start);
  const int t = cellOf(grid, goal);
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
    int next[4];
    neighbours(grid, cur.cell, next);
    for (int c : next) {
      if (c < 0) continue;
      touch(c);
      if (walk_[c] == 0) walk_[c] = walkable(grid.codes[c]) ? 1 : 2;
      if (walk_[c] != 1) continue;
      const int ng = cur.g + 1;
      if (ng >= g_[c]) continue;
      if (step && !step(pointOf(grid, cur.cell), pointOf(grid, c))) continue;
      g_[c] = ng;
      parent_[c] = cur.cell;
      push(ng + estimate(c), ng, c);
    }
  }
  if (seen_[t] != stamp_ || g_[t] == INT_MAX) {
    // The whole area was searched; the next search on this grid need not.
    if (!labelled) labelAreas(grid, walkable);
    return {};
  }

  std::vector<GridPoint> path((size_t)g_[t] + 1);
  for (int c = t, i = g_[t]; c >= 0; c = parent_[c], --i) path[i] = pointOf(grid, c);
  return path;
}

std::vector<int> Pathfinder::nearestGoals(const Grid& grid, const Walkable& walkable, GridPoint start,
                                          const std::vector<GridPoint>& goals, const StepTest& step) {
  expanded_ = 0;
  std::vector<int> out(goals.size(), -1);
  if (!grid.inside(start.x, start.y)) return out;
  prepare(grid.codes.size());
  CodeMemo memo(walkable);
  // seen_ == stamp_: entered, its steps in g_; goal_ == stamp_: a goal's cell.
  const int s = cellOf(grid, start);
  seen_[s] = stamp_;
  g_[s] = 0;
  bool any = false;
  for (const GridPoint& p : goals) {
    if (!grid.inside(p.x, p.y)) continue;
    const int c = cellOf(grid, p);
    if (c == s || !memo.open(grid.codes[c])) continue;
    goal_[c] = stamp_;
    any = true;
  }
  const int w = grid.width, h = grid.height;
  // The steps of the nearest goal found: cells that far end the pass.
  int last = INT_MAX;
  queue_.assign({s, start.x - 1, start.y - 1});
  for (size_t head = 0; any && head < queue_.size(); head += 3) {
    const int cur = queue_[head], cx = queue_[head + 1], cy = queue_[head + 2];
    const int next = g_[cur] + 1;
    if (next > last) break;
    ++expanded_;
    const int nx[4] = {cx - 1, cx + 1, cx, cx}, ny[4] = {cy, cy, cy - 1, cy + 1};
    const int nc[4] = {cur - 1, cur + 1, cur - w, cur + w};
    for (int k = 0; k < 4; ++k) {
      const int c = nc[k];
      if (nx[k] < 0 || nx[k] >= w || ny[k] < 0 || ny[k] >= h) continue;
      if (seen_[c] == stamp_ || !memo.open(grid.codes[c])) continue;
      if (step && !step({cx + 1, cy + 1}, {nx[k] + 1, ny[k] + 1})) continue;
      seen_[c] = stamp_;
      g_[c] = next;
      if (goal_[c] == stamp_) last = next;
      queue_.push_back(c);
      queue_.push_back(nx[k]);
      queue_.push_back(ny[k]);
    }
  }
  for (size_t i = 0; i < goals.size(); ++i) {
    const GridPoint& p = goals[i];
    if (!grid.inside(p.x, p.y)) continue;
    const int c = cellOf(grid, p);
    if (c != s && goal_[c] == stamp_ && seen_[c] == stamp_ && g_[c] == last) out[i] = last;
  }
  return out;
}

}  // namespace eng
