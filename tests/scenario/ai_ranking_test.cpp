// The nearest mine found by one breadth-first pass per hero against the
// ranking it replaced, one path search per mine with the same tie rules,
// kept here as the reference: on the states of seeded computer-only games,
// every player's whole plan (mines, paths, the walks after them, timing)
// must be the same.
#include "ai_fixture.h"
#include "game/data/tables.h"
#include "support/computer_scenario.h"

namespace bv {
void PrintTo(const AiAction& a, std::ostream* os) {
  *os << "{" << a.kind << " at " << a.at;
  if (a.kind == AiAction::Step)
    *os << ": hero " << a.step.hero << " (" << a.step.from.x << "," << a.step.from.y << ") to ("
        << a.step.to.x << "," << a.step.to.y << ")";
  *os << "}";
}
}  // namespace bv

namespace {

using bv::AiRun;
using bv::CellXY;
using bv::G;
using bv::Walk;

// ---- the reference: a search to every mine ---------------------------------------------------
int distanceOf(const std::vector<CellXY>& path) { return path.empty() ? 0 : (int)path.size() - 1; }

std::vector<bv::ScenarioHero> heroesOf(int p) {
  std::vector<bv::ScenarioHero> out;
  for (const auto& h : G().sc_heroes)
    if (h.owner == p) out.push_back(h);
  return out;
}

void referenceMineWalks(AiRun& run) {
  const int p = run.player;
  const eng::Grid grid = bv::pathGrid(false, p, run.lastStep);
  std::vector<CellXY> mines;
  for (int x = 1; x <= bv::mapW(); ++x)
    for (int y = 1; y <= (int)G().sc_map[x - 1].size(); ++y) {
      const bv::MapCell& c = G().sc_map[x - 1][y - 1];
      if (bv::tables().resources.count(c.code) && c.mineOwner.value_or(0) != p) mines.push_back({x, y});
    }
  for (const auto& h : heroesOf(p)) {
    int best = 1000;
    std::vector<CellXY> chosen;
    for (const CellXY& m : mines) {
      std::vector<CellXY> path = bv::walkPath(grid, Walk::Mine, p, run.startOf(h), m);
      const int d = distanceOf(path);
      if (d > 0 && d < best) {
        best = d;
        chosen = std::move(path);
      }
    }
    if (!chosen.empty()) bv::queueWalk(run, h, chosen);
  }
}

// ---- the comparison ---------------------------------------------------------------------------
struct Tally {
  int plans = 0, mineSteps = 0;
};

// Every player's plan as a run makes it (the mine walks whatever it owns),
// with either mine ranking.
void comparePlans(const std::string& what, Tally& tally) {
  if (::testing::Test::HasFatalFailure()) return;
  for (const bv::ScenarioPlayer& pl : G().sc_players) {
    if (pl.alive != 1) continue;
    AiRun want(pl.id), got(pl.id);
    referenceMineWalks(want);
    tally.mineSteps += (int)want.queue.size();
    bv::planCastleWalks(want);
    bv::queueHandOver(want);
    bv::planObjectiveWalks(want);
    bv::planMineWalks(got);
    bv::planCastleWalks(got);
    bv::queueHandOver(got);
    bv::planObjectiveWalks(got);
    ASSERT_EQ(got.queue, want.queue) << what << ", player " << pl.id << ", day "
                                     << G().sc_local.date.dayNumber();
    ASSERT_EQ(got.lastStep, want.lastStep) << what << ", player " << pl.id;
    ++tally.plans;
  }
}

class AiRankingTest : public bvt::AiTest {};

TEST_F(AiRankingTest, OnePassPerHeroPlansWhatASearchPerMinePlanned) {
  Tally tally;
  // The built-in maps, as the soak plays them.
  const char* const maps[] = {"twin_rivers", "three_crowns", "heart_of_continent"};
  for (int game = 0; game < 9; ++game) {
    const std::string what = std::string(maps[game % 3]) + " seed " + std::to_string(7000 + game);
    ASSERT_TRUE(bvt::startComputerScenario(7000 + game, maps[game % 3])) << what;
    bvt::playComputerScenario(40, [&] { comparePlans(what, tally); });
    if (HasFatalFailure()) return;
  }
  // Larger scattered maps in the base and commander modes: many mines,
  // walled-off corners, chests and safe zones.
  for (const auto& [size, mode] : {std::pair{32, 3}, {48, 2}, {64, 4}}) {
    const std::string what = "scattered " + std::to_string(size);
    std::vector<std::string> rows = bvt::scatteredRows(size, 40 + size);
    rows[size / 2][size / 2] = 'X';
    map(rows, mode, {1, 1, 1, 1});
    for (auto& h : G().sc_heroes) h.commander = 1;
    bv::aiTurn();
    bvt::playComputerScenario(G().sc_local.date.dayNumber() + 20, [&] { comparePlans(what, tally); });
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(tally.plans, 1000);
  EXPECT_GT(tally.mineSteps, 4000) << "plans that walk to a mine";
}

}  // namespace
