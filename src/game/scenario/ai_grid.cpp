// The path grid of the computer player's walks: one code per map cell, in
// which a walk reads who holds a castle or a mine, where the obstacles and
// neutral armies are and whose heroes stand where. The grid refuses what
// the move arrows refuse, so a planned step is one the arrows offer.
#include <algorithm>

#include "game/scenario/ai.h"

namespace bv {

namespace {

constexpr int kEconomyObstacle = 1, kObjectiveObstacle = 97;
constexpr int kEconomyWild = 10000, kObjectiveWild = 98;
// A hero of another player: one the arrows may attack, or one they never
// do (an ally's, or one in a safe zone).
constexpr int kOwnHero = 1, kOtherHero = 99, kSparedHero = 96;

int cellCode(const MapCell& c, bool objective) {
  if (c.env != 0) return objective ? kObjectiveObstacle : kEconomyObstacle;
  switch (c.code) {
    case 1: return 1 + 100 * c.owner.value_or(0);
    case 3: return 3 + 100 * c.mineOwner.value_or(0);
    case 843: return objective ? kObjectiveWild : kEconomyWild;
    default: return c.code;
  }
}

}  // namespace

eng::Grid pathGrid(bool objective, int player, const std::map<int, CellXY>& moved) {
  const auto& map = G().sc_map;
  const int w = mapW(), h = mapH();
  eng::Grid grid(w, h);
  for (int x = 1; x <= w; ++x)
    for (int y = 1; y <= h && y <= (int)map[x - 1].size(); ++y)
      grid.at(x, y) = cellCode(map[x - 1][y - 1], objective);
  for (const ScenarioHero& hero : G().sc_heroes) {
    CellXY at = hero.pos;
    if (hero.owner == player)
      if (auto it = moved.find(hero.id); it != moved.end()) at = it->second;
    if (!grid.inside(at.x, at.y)) continue;
    if (hero.owner == player) {
      grid.at(at.x, at.y) = kOwnHero;
      continue;
    }
    const bool spared = allied(player, hero.owner) || inSafeZone(at.x, at.y);
    grid.at(at.x, at.y) = 100 * hero.owner + (spared ? kSparedHero : kOtherHero);
  }
  return grid;
}

bool passable(Walk w, int v, int player) {
  const int q = v / 100, r = v - 100 * q;
  switch (w) {
    case Walk::Mine:
    case Walk::Castle:
      return (q == player || q == 0) && v != kEconomyWild && v != 1;
    case Walk::Objective: {
      const int i = v > 100 ? r : v;
      return (q == player || q == 0 || i == kOtherHero || i == 0) && i != kObjectiveObstacle &&
             i != kObjectiveWild && v != 1;
    }
  }
  return false;
}

namespace {

eng::Pathfinder& finder() {
  static eng::Pathfinder f;  // keeps its working arrays between searches
  return f;
}

// The arrows offer no attack from a cell in a safe zone: an objective walk
// enters an attackable hero's cell only from outside one.
eng::StepTest stepTest(const eng::Grid& grid, Walk w) {
  if (w != Walk::Objective) return {};
  return [&grid](eng::GridPoint from, eng::GridPoint to) {
    const int v = grid.at(to.x, to.y);
    return v < 100 || v % 100 != kOtherHero || !inSafeZone(from.x, from.y);
  };
}

}  // namespace

std::vector<CellXY> walkPath(const eng::Grid& grid, Walk w, int player, CellXY from, CellXY to) {
  const auto path = finder().findPath(grid, [w, player](int v) { return passable(w, v, player); },
                                      {from.x, from.y}, {to.x, to.y}, stepTest(grid, w));
  std::vector<CellXY> out;
  out.reserve(path.size());
  for (const eng::GridPoint& p : path) out.push_back({p.x, p.y});
  return out;
}

std::vector<int> nearestTargets(const eng::Grid& grid, Walk w, int player, CellXY from,
                                const std::vector<CellXY>& targets) {
  std::vector<eng::GridPoint> goals;
  goals.reserve(targets.size());
  for (const CellXY& t : targets) goals.push_back({t.x, t.y});
  std::vector<int> steps = finder().nearestGoals(
      grid, [w, player](int v) { return passable(w, v, player); }, {from.x, from.y}, goals, stepTest(grid, w));
  for (int& d : steps) d = std::max(d, 0);
  return steps;
}

}  // namespace bv
