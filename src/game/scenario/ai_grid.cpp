// The path grid of the computer player's walks: one code per map cell, in
// which a walk reads who holds a castle or a mine, where the obstacles and
// neutral armies are and whose heroes stand where.
#include "game/scenario/ai.h"

namespace bv {

namespace {

constexpr int kEconomyObstacle = 1, kObjectiveObstacle = 97;
constexpr int kEconomyWild = 10000, kObjectiveWild = 98;
constexpr int kOwnHero = 1, kOtherHero = 99;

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
    grid.at(at.x, at.y) = hero.owner == player ? kOwnHero : 100 * hero.owner + kOtherHero;
  }
  return grid;
}

bool passable(Walk w, int v, int player) {
  const int q = v / 100, r = v - 100 * q;
  switch (w) {
    case Walk::Mine:
      return (q == player || q == 0 || (r == 1 && v > 1)) && v != kEconomyWild && v != 1;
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

std::vector<CellXY> walkPath(const eng::Grid& grid, Walk w, int player, CellXY from, CellXY to) {
  static eng::Pathfinder finder;  // keeps its working arrays between searches
  const auto path = finder.findPath(grid, [w, player](int v) { return passable(w, v, player); },
                                    {from.x, from.y}, {to.x, to.y});
  std::vector<CellXY> out;
  out.reserve(path.size());
  for (const eng::GridPoint& p : path) out.push_back({p.x, p.y});
  return out;
}

}  // namespace bv
