// A restless player: seeded, bounded random play of fast battles started from
// the main menu, on the virtual clock. Taps, presses and releases land at
// random points and at the points that matter (cells, heroes, controls,
// dialog buttons, the spell list), the clock jumps, the back key and the
// autoplay control come and go. After every step the battle must still make
// sense; computer battles must end; a battle left behind must stay quiet.
#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "game/battle/battle.h"
#include "game/shell/menu.h"
#include "support/harness.h"

namespace {

using bv::G;

constexpr int kStackBound = 1000;          // no fast battle stack ever grows near this
constexpr size_t kPendingBound = 600;       // timers and tweens alive at once
constexpr int64_t kWaitLimitMs = 5000;      // the input is never held longer
constexpr int64_t kComputerLimitMs = 3LL * 60 * 60 * 1000;

struct Point {
  float x, y;
};

// Points a player is most likely to touch on the battle screen.
Point meaningfulPoint(std::mt19937_64& rng) {
  auto pick = [&](int lo, int hi) { return (int)std::uniform_int_distribution<int>(lo, hi)(rng); };
  switch (pick(0, 6)) {
    case 0:
    case 1:
      return {bv::cellX(pick(1, 11)), bv::cellY(pick(1, 3))};
    case 2:
      return pick(0, 1) ? Point{72, 130} : Point{408, 130};
    case 3: {
      const Point controls[] = {{22, 22}, {58, 22}, {94, 22}};
      return controls[pick(0, 2)];
    }
    case 4: {
      const Point dialog[] = {{196, 194}, {284, 194}, {390, 25}, {204, 52}, {276, 52}};
      return dialog[pick(0, 4)];
    }
    default:  // a cell of the spell list
      return {240 + (pick(1, 5) - 3) * 78.0f, 60 + pick(1, 3) * 46.0f};
  }
}

int countText(const std::string& s) {
  int n = 0;
  for (const bvt::Shown& t : bvt::texts()) n += t.text == s;
  return n;
}

bool computerSide(int c) { return c != 0; }

class MonkeyTest : public bvt::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    bvt::writeDoc("cfg", R"({"Music":1,"Sounds":1,"Vibrations":0,"Tutorial":26})");
    startGame(true);
    eng::useVirtualClock();
  }

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // The clock moves in small slices so that a held input is timed from the
  // moment it is taken, not from the next step.
  void advance(int64_t ms) {
    while (ms > 0 && !HasFatalFailure()) {
      const int64_t slice = std::min<int64_t>(ms, 25);
      bvt::advance(slice);
      now_ += slice;
      ms -= slice;
      checkFlow();
    }
  }

  // The input is never held for long, and a turn brings at most one move and
  // one action (a strike or a spell that changes the field).
  void checkFlow() {
    if (!bv::battleLive()) {
      waitSince_ = -1;
      return;
    }
    auto& g = G();
    if (g.wait == 0) {
      waitSince_ = -1;
    } else {
      if (waitSince_ < 0) waitSince_ = now_;
      ASSERT_LE(now_ - waitSince_, kWaitLimitMs) << where() << ": the input stays held";
    }
    Field f = fieldOf(*g.battle);
    if (g.battleSerial != turn_) {
      turn_ = g.battleSerial;
      moves_ = actions_ = 0;
    } else if (f.placed != field_.placed) {
      if (f.stacks == field_.stacks)
        ++moves_;
      else
        ++actions_;
      ASSERT_LE(moves_, 1) << where() << ": a second move in one turn";
      ASSERT_LE(actions_, 1) << where() << ": a second action in one turn";
    }
    field_ = std::move(f);
  }

  // The stacks with their cells, and the same stacks without them.
  struct Field {
    std::vector<std::string> placed, stacks;
  };
  static Field fieldOf(const bv::Battle& b) {
    Field f;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 11; ++c)
        if (const auto& s = b.cell(r, c)) {
          std::ostringstream d;
          d << s->country << "/" << s->tier << "/" << s->side << "/" << s->count << "/"
            << s->startCount;
          for (const bv::StackEffect& e : s->effects)
            d << "+" << e.spell << ":" << e.turns << ":" << e.col << ":" << e.row;
          f.stacks.push_back(d.str());
          f.placed.push_back(std::to_string(c) + "," + std::to_string(r) + " " + d.str());
        }
    std::sort(f.stacks.begin(), f.stacks.end());
    return f;
  }

  // Main menu, "Fast Battle", the controllers (0 both persons, 1 side 2 on
  // "AI (Easy)", 2 both), now and then a turn of the type or tier, accept.
  void enterBattle(int controllers) {
    bvt::back();
    ASSERT_TRUE(bvt::showsText("Fast Battle")) << where();
    bvt::tap(95, 164);
    if (controllers >= 2) bvt::tap(bv::setupColumnX(1) + 72, 92);
    if (controllers >= 1) bvt::tap(bv::setupColumnX(2) + 72, 92);
    if (pick(0, 3) == 0) bvt::tap(pick(0, 1) ? 168 : 312, 56);  // tier
    if (pick(0, 3) == 0) bvt::tap(168, 24);                     // one-tier armies
    bvt::tap(458, 22);
    advance(pick(1, 400));
  }

  std::string where() const {
    std::ostringstream s;
    s << "seed " << seed_ << " step " << step_ << " at " << now_ << " ms";
    return s.str();
  }

  // Everything that must hold after any step.
  void checkInvariants() {
    auto& g = G();
    ASSERT_LE(eng::pendingCount(), kPendingBound) << where();
    const int spells = countText("Spells");
    ASSERT_LE(spells, 1) << where();
    if (spells == 1) {
      int arrows = 0;
      for (const eng::Obj& o : g.img_array[3]) arrows += o.valid();
      ASSERT_LE(arrows, 2) << where();
    }
    checkFlow();
    if (!bv::battleLive()) return;
    const bv::Battle& b = *g.battle;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 11; ++c)
        if (const auto& s = b.cell(r, c)) {
          ASSERT_GE(s->count, 1) << where() << " cell " << c << "/" << r;
          ASSERT_LE(s->count, kStackBound) << where() << " cell " << c << "/" << r;
          ASSERT_GE(s->startCount, 1) << where() << " cell " << c << "/" << r;
        }
  }

  // After the result screen's exit or a back key nothing of the battle acts.
  void checkQuiet() {
    auto& g = G();
    ASSERT_FALSE(g.battle.has_value()) << where();
    for (int i = 0; i < 4; ++i) {
      advance(pick(1, 3000));
      ASSERT_FALSE(g.battle.has_value()) << where() << ": a battle came back";
      ASSERT_EQ(g.wait, 0) << where();
      ASSERT_EQ(g.spellid, 0) << where();
      ASSERT_EQ(g.selectedBall.a, 0) << where();
      ASSERT_TRUE(bvt::showsText("Fast Battle")) << where() << ": the menu was drawn over";
      ASSERT_LE(eng::pendingCount(), kPendingBound) << where();
    }
  }

  // One random action of the monkey.
  void randomStep() {
    const int what = pick(0, 99);
    if (what < 30) {
      Point p = meaningfulPoint(rng_);
      bvt::tap(p.x, p.y);
    } else if (what < 40) {
      bvt::tap((float)pick(0, 480), (float)pick(0, 320));
    } else if (what < 46) {
      Point p = meaningfulPoint(rng_);
      bvt::press(p.x, p.y);
    } else if (what < 48) {  // a finger sliding over the screen
      Point p = meaningfulPoint(rng_);
      eng::injectTouch(eng::Phase::Moved, p.x + pick(-20, 20), p.y + pick(-20, 20));
    } else if (what < 56) {
      Point p = meaningfulPoint(rng_);
      bvt::release(p.x, p.y);
    } else if (what < 60) {
      // autoplay on (through its dialog) or off
      bvt::tap(58, 22);
      if (pick(0, 1)) bvt::tap(284, 194);
    } else if (what < 96) {
      advance(pick(0, 3) == 0 ? pick(1, 3000) : pick(1, 700));
    } else if (what < 98) {
      advance(pick(1, 20));
    } else {
      bvt::back();
    }
  }

  // A live computer battle must reach its result screen.
  void playOutComputers() {
    const int64_t start = now_;
    while (bv::battleLive() && now_ - start < kComputerLimitMs) {
      advance(pick(1, 3000));
      checkInvariants();
      if (HasFatalFailure()) return;
    }
    ASSERT_FALSE(bv::battleLive()) << where() << ": the computers never finished";
    ASSERT_TRUE(G().battle && G().battle->shortForm) << where();
  }

  void leaveResult() {
    if (pick(0, 1))
      bvt::tap(20, 20);
    else
      bvt::back();
  }

  void playSeed(uint64_t seed, int steps) {
    seed_ = seed;
    rng_.seed(seed);
    eng::seedRandom(seed * 2654435761u + 1);
    const int controllers = (int)(seed % 3);
    step_ = 0;
    enterBattle(controllers);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(bv::battleLive()) << where();
    for (step_ = 1; step_ <= steps; ++step_) {
      if (!G().battle.has_value()) {  // back key: the menu again, then a new battle
        checkQuiet();
        if (HasFatalFailure()) return;
        enterBattle(pick(0, 2));
        if (HasFatalFailure()) return;
      } else if (G().battle->shortForm) {
        leaveResult();
        checkQuiet();
        if (HasFatalFailure()) return;
        enterBattle(pick(0, 2));
        if (HasFatalFailure()) return;
      }
      randomStep();
      checkInvariants();
      if (HasFatalFailure()) return;
    }
    if (bv::battleLive() && computerSide(G().battle->controller[0]) &&
        computerSide(G().battle->controller[1])) {
      playOutComputers();
      if (HasFatalFailure()) return;
    }
    if (bv::battleLive())
      bvt::back();
    else if (G().battle.has_value())
      leaveResult();
    checkQuiet();
  }

  std::mt19937_64 rng_;
  uint64_t seed_ = 0;
  int step_ = 0;
  int64_t now_ = 0;
  int64_t waitSince_ = -1;
  int turn_ = -1, moves_ = 0, actions_ = 0;
  Field field_;
};

TEST_F(MonkeyTest, RandomPlayKeepsTheBattleSound) {
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    playSeed(seed, 200);
    if (HasFatalFailure()) return;
  }
}

// Both sides computers from the start: with a restless person poking the
// screen and the autoplay control, every battle still reaches its result.
TEST_F(MonkeyTest, ComputerBattlesFinishWhilePoked) {
  for (uint64_t seed = 1001; seed < 1040; seed += 3) {  // seed % 3 == 2: both computers
    playSeed(seed, 60);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
