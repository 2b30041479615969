// The computer player's walks: which target each hero walks to, and the
// timed steps the first cells of its path become. A hero with two walks in
// one run goes on from where the first one's steps end, with the stamina
// they leave, so every step is one cell from the one before.
#include <algorithm>

#include "game/data/tables.h"
#include "game/scenario/ai.h"

namespace bv {

namespace {

constexpr int kSelectAfter = 100, kMoveAfter = 50, kActionGap = 100;
constexpr int kWeakArmy = 35;  // at or below: home to a castle; at or above: the objective
constexpr int kFar = 1000;     // every distance compares from here

int distanceOf(const std::vector<CellXY>& path) { return path.empty() ? 0 : (int)path.size() - 1; }

bool isMine(const MapCell& c) { return c.code != 0 && tables().resources.count(c.code) > 0; }

// The run's heroes in list order (copied: nothing in planning changes them).
std::vector<ScenarioHero> heroesOf(int player) {
  std::vector<ScenarioHero> out;
  for (const ScenarioHero& h : G().sc_heroes)
    if (h.owner == player) out.push_back(h);
  return out;
}

}  // namespace

CellXY AiRun::startOf(const ScenarioHero& h) const {
  auto it = lastStep.find(h.id);
  return it == lastStep.end() ? h.pos : it->second;
}

int AiRun::staminaOf(const ScenarioHero& h) const {
  auto it = staminaLeft.find(h.id);
  return it == staminaLeft.end() ? h.stamina : it->second;
}

void queueWalk(AiRun& run, const ScenarioHero& h, const std::vector<CellXY>& path) {
  int stamina = run.staminaOf(h);
  CellXY at = path.empty() ? run.startOf(h) : path.front();
  for (size_t i = 1; i < path.size() && stamina > 0; ++i, --stamina) {
    AiStep s;
    s.hero = h.id;
    s.from = at;
    s.to = path[i];
    s.px = s.to.x - s.from.x;
    s.py = s.to.y - s.from.y;
    s.at = kSelectAfter + run.delay;
    run.queue.push_back({AiAction::Step, s.at, s});
    run.delay += kActionGap;
    at = s.to;
  }
  run.lastStep[h.id] = at;
  run.staminaLeft[h.id] = std::max(0, stamina);
}

void queueHandOver(AiRun& run) {
  run.queue.push_back({AiAction::HandOver, kSelectAfter + run.delay, {}});
  run.delay += kActionGap;
}

void queueRedraw(AiRun& run) { run.queue.push_back({AiAction::Redraw, kSelectAfter + run.delay, {}}); }

void planMineWalks(AiRun& run) {
  const int p = run.player;
  const eng::Grid grid = pathGrid(false, p, run.lastStep);
  std::vector<CellXY> mines;
  const auto& map = G().sc_map;
  for (int x = 1; x <= mapW(); ++x)
    for (int y = 1; y <= (int)map[x - 1].size(); ++y) {
      const MapCell& c = map[x - 1][y - 1];
      if (isMine(c) && c.mineOwner.value_or(0) != p) mines.push_back({x, y});
    }
  if (mines.empty()) return;
  for (const ScenarioHero& h : heroesOf(p)) {
    const CellXY from = run.startOf(h);
    // The nearest mines are all equally far: the first of them wins.
    const std::vector<int> d = nearestTargets(grid, Walk::Mine, p, from, mines);
    const auto first = std::find_if(d.begin(), d.end(), [](int steps) { return steps > 0; });
    if (first != d.end()) queueWalk(run, h, walkPath(grid, Walk::Mine, p, from, mines[first - d.begin()]));
  }
}

void planCastleWalks(AiRun& run) {
  const int p = run.player;
  const auto& map = G().sc_map;
  for (const ScenarioHero& h : heroesOf(p)) {
    if (armyPower(h) > kWeakArmy) continue;
    // Castles of others stay at 100 without a path; an own castle that
    // cannot be reached counts 0, like the one the hero stands on, and wins.
    const CellXY from = run.startOf(h);
    if (const MapCell* c = scCell(from.x, from.y); c && c->code == 1 && c->owner.value_or(0) == p) continue;
    const eng::Grid grid = pathGrid(false, p, run.lastStep);
    int best = kFar;
    std::vector<CellXY> chosen;
    for (int x = 1; x <= mapW(); ++x)
      for (int y = 1; y <= (int)map[x - 1].size(); ++y) {
        const MapCell& c = map[x - 1][y - 1];
        if (c.code != 1) continue;
        int d = 100;
        std::vector<CellXY> path;
        if (c.owner.value_or(0) == p) {
          path = walkPath(grid, Walk::Castle, p, from, {x, y});
          d = distanceOf(path);
        }
        if (d < best) {
          best = d;
          chosen = std::move(path);
        }
      }
    if (!chosen.empty()) queueWalk(run, h, chosen);
  }
}

void planObjectiveWalks(AiRun& run) {
  const int p = run.player, mode = G().sc_local.mode;
  if (mode < 2 || mode > 4) return;
  for (const ScenarioHero& h : heroesOf(p)) {
    if (armyPower(h) < kWeakArmy) continue;
    const eng::Grid grid = pathGrid(true, p, run.lastStep);
    std::vector<CellXY> chosen;
    if (mode == 2) {
      // An unreachable commander counts 0 and wins: then there is no walk.
      // Commanders its arrows never attack (an ally's, one in a safe zone)
      // are no targets.
      int best = kFar;
      for (const ScenarioHero& o : G().sc_heroes) {
        if (o.owner == p || o.commander != 1 || allied(p, o.owner) || inSafeZone(o.pos.x, o.pos.y)) continue;
        std::vector<CellXY> path = walkPath(grid, Walk::Objective, p, run.startOf(h), o.pos);
        const int d = distanceOf(path);
        if (d < best) {
          best = d;
          chosen = std::move(path);
        }
      }
    } else {
      chosen = walkPath(grid, Walk::Objective, p, run.startOf(h), G().sc_local.base);
    }
    if (!chosen.empty()) queueWalk(run, h, chosen);
  }
}

}  // namespace bv
