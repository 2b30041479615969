// Computer against computer: many seeded fast battles of every type and tier
// are played headless to their result screens, each within a bounded stretch
// of virtual time.
#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/battle.h"
#include "game/data/tables.h"
#include "support/computer_battle.h"
#include "support/harness.h"

namespace {

using bv::G;

constexpr int64_t kVirtualLimitMs = 3 * 60 * 60 * 1000;  // three hours of play

struct Played {
  bool finished = false;
  int64_t virtualMs = 0;
};

// One battle: both sides "AI (Easy)", countries and heroes drawn from the seed.
Played playFastBattle(uint64_t seed, int type, int tier) {
  Played p;
  if (!bvt::startComputerBattle(seed, type, tier)) return p;
  while (bv::battleLive() && p.virtualMs < kVirtualLimitMs) {
    eng::advance(10000);
    p.virtualMs += 10000;
  }
  p.finished = G().battle && G().battle->shortForm;
  return p;
}

bool showsResultLine() {
  for (auto& t : bvt::texts())
    if (t.text.find(") lost with ") != std::string::npos) return true;
  return false;
}

class SoakTest : public bvt::GameTest {};

TEST_F(SoakTest, ComputerBattlesOfEveryTypeAndTierFinish) {
  std::vector<std::string> unfinished;
  int played = 0;
  int64_t longest = 0;
  for (int type = 0; type <= 1; ++type)
    for (int tier = 1; tier <= 5; ++tier)
      for (uint64_t seed = 1; seed <= 50; ++seed) {
        if (bv::eligibleCountries(type, tier).empty()) continue;
        Played p = playFastBattle(seed * 7919 + tier * 31 + type, type, tier);
        ++played;
        longest = std::max(longest, p.virtualMs);
        if (!p.finished || !showsResultLine())
          unfinished.push_back(std::to_string(type) + "/" + std::to_string(tier) + "/" +
                               std::to_string(seed));
      }
  EXPECT_EQ(played, 500);
  EXPECT_TRUE(unfinished.empty()) << unfinished.size() << " unfinished, first type/tier/seed "
                                  << unfinished.front() << " of " << played;
  RecordProperty("longest_virtual_ms", std::to_string(longest));
}

}  // namespace
