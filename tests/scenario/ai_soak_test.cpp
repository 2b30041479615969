// Computer players only: seeded scenarios on every built-in map, played
// headless on the virtual clock for up to 60 days, as a person watching
// would play them (the end-turn icon once the queued actions have run, the
// report's exit after each battle). Split in blocks so the runs go side by
// side.
#include "scenario_fixture.h"
#include "support/computer_scenario.h"

namespace {

using bv::G;

constexpr long kDays = 60;
constexpr int kBlocks = 10;  // 100 scenarios in all
const char* const kMaps[] = {"twin_rivers", "three_crowns", "heart_of_continent"};

class AiSoakTest : public bvt::ScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(AiSoakTest, GamesEndOrLastSixtyDaysWithEveryRuleKept) {
  const int block = GetParam();
  for (int k = 0; k < 100 / kBlocks; ++k) {
    const int game = block * (100 / kBlocks) + k;
    const std::string map = kMaps[game % 3];
    const std::string what = map + " seed " + std::to_string(game);
    ASSERT_TRUE(bvt::startComputerScenario(7000 + game, map)) << what;
    const auto files = bvt::docsSnapshot(dir_);
    std::vector<std::string> faults;
    const bvt::ScenarioPlay p = bvt::playComputerScenario(kDays, [&] {
      if (!faults.empty()) return;
      for (auto& f : bvt::scenarioFaults()) faults.push_back(f);
    });
    EXPECT_FALSE(p.stuck) << what << " on day " << G().sc_local.date.dayNumber();
    EXPECT_TRUE(p.ended || G().sc_local.date.dayNumber() > kDays) << what;
    EXPECT_TRUE(faults.empty()) << what << ": " << faults.front();
    EXPECT_EQ(bvt::docsSnapshot(dir_), files) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, AiSoakTest, ::testing::Range(0, kBlocks));

}  // namespace
