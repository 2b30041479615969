// Frame skipping: the loop draws only when something changed, keeps the
// display's pace while a tween runs, and never sleeps past a due timer.
#include <vector>

#include "engine/frames.h"
#include "engine_fixture.h"

namespace {
using enginetest::EngineTest;

// The loop on the virtual clock: a wait moves the clock as a sleep would.
class FramesTest : public EngineTest {
 protected:
  std::vector<int64_t> waits;
  eng::LoopPort port{[this](int64_t ms) {
                       waits.push_back(ms);
                       eng::setVirtualNow(eng::nowMs() + ms);
                     },
                     [] {}};
  void SetUp() override {
    EngineTest::SetUp();
    eng::resetFrames();
  }
  // Frames drawn by n passes.
  uint64_t passes(int n) {
    uint64_t before = eng::framesDrawn();
    for (int i = 0; i < n; ++i) eng::loopPass(port);
    return eng::framesDrawn() - before;
  }
};

TEST_F(FramesTest, NoFrameWhileNothingChangesAndAFrameAfterEachKindOfChange) {
  eng::Obj r = eng::newRect(10, 10, 50, 50);
  eng::Obj t = eng::newText("12", 100, 100, 14);
  eng::Obj img = eng::newImage("img/block.png", 200, 100);
  EXPECT_EQ(passes(1), 1u);  // the first frame
  EXPECT_EQ(passes(5), 0u);
  EXPECT_GE(waits.back(), 500);  // idle: a long sleep

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"added", [] { eng::newRect(4, 4, 10, 10); }},
      {"removed", [&] { img.remove(); }},
      {"moved", [&] { r.setPos(60, 50); }},
      {"scaled", [&] { r.setXScale(2); }},
      {"faded", [&] { r.setAlpha(0.5f); }},
      {"re-tinted", [&] { r.setFill(1, 0, 0); }},
      {"re-texted", [&] { t.setText("13"); }},
      {"outlined", [&] { t.setOutline(1); }},
      {"raised", [&] { r.toFront(); }},
      {"window exposed", [] { eng::invalidateFrame(); }},
  };
  for (const Change& c : changes) {
    c.apply();
    EXPECT_EQ(passes(1), 1u) << c.what;
    EXPECT_EQ(passes(3), 0u) << "after " << c.what;
  }
  // Setting what is already there is no change.
  r.setPos(60, 50).setAlpha(0.5f).setFill(1, 0, 0);
  t.setText("13");
  EXPECT_EQ(passes(2), 0u);
}

TEST_F(FramesTest, ATweenDrawsAtTheDisplaysPaceThenTheLoopSleepsAgain) {
  eng::Obj r = eng::newRect(10, 10, 0, 0);
  passes(1);
  eng::Tween tw;
  tw.time = 320;
  tw.delay = 100;
  tw.x = 320;
  eng::transition(r, tw);
  waits.clear();
  eng::loopPass(port);
  EXPECT_EQ(waits.back(), 100);  // asleep until the tween starts
  uint64_t frames = 0;
  for (int i = 0; i < 40 && r.x() < 320; ++i) {
    frames += passes(1);
    if (eng::tweenRunning()) {
      EXPECT_LE(waits.back(), 16);
    }
  }
  // About one frame per 16 ms over the 320 ms of the tween, the last one
  // showing where it ends.
  EXPECT_GE(frames, 19u);
  EXPECT_LE(frames, 22u);
  EXPECT_FLOAT_EQ(r.x(), 320);
  EXPECT_EQ(passes(3), 0u);
  EXPECT_GE(waits.back(), 500);
}

TEST_F(FramesTest, SlowTweensDrawAtTheirOwnPaceHoweverOftenInputWakesTheLoop) {
  eng::Obj slow = eng::newRect(10, 10, 0, 0), quick = eng::newRect(10, 10, 0, 50);
  passes(1);
  eng::Tween tw;
  tw.time = 660;
  tw.y = 66;
  tw.frameMs = 33;
  eng::transition(slow, tw);
  // Input every 4 ms: the loop wakes early each time.
  eng::LoopPort restless{[](int64_t ms) { eng::setVirtualNow(eng::nowMs() + std::min<int64_t>(ms, 4)); },
                         [] {}};
  auto framesUntil = [&](int64_t at) {
    uint64_t before = eng::framesDrawn();
    while (eng::nowMs() < at) eng::loopPass(restless);
    return eng::framesDrawn() - before;
  };
  const int64_t t0 = eng::nowMs();
  uint64_t frames = framesUntil(t0 + 330);
  EXPECT_GE(frames, 9u);
  EXPECT_LE(frames, 11u);
  // A quicker tween alongside brings the display's pace back while it runs.
  tw.frameMs = 0;
  tw.time = 160;
  tw.x = 100;
  eng::transition(quick, tw);
  frames = framesUntil(t0 + 490);
  EXPECT_GE(frames, 9u);
  EXPECT_LE(frames, 11u);
  frames = framesUntil(t0 + 660);
  EXPECT_GE(frames, 5u);
  EXPECT_LE(frames, 6u);
  // The end shows, then the loop rests.
  for (int i = 0; i < 20; ++i) eng::loopPass(restless);
  EXPECT_FLOAT_EQ(slow.y(), 66);
  EXPECT_EQ(passes(3), 0u);
}

TEST_F(FramesTest, ATimerFiresOnTimeWhileTheLoopWaits) {
  passes(1);
  waits.clear();
  const int64_t t0 = eng::nowMs();
  std::vector<int64_t> fired;
  eng::timer(700, [&] { fired.push_back(eng::nowMs() - t0); }, 1);
  eng::timer(2350, [&] { fired.push_back(eng::nowMs() - t0); }, 1);
  eng::TimerId gone = eng::timer(300, [&] { fired.push_back(-1); }, 1);
  eng::cancelTimer(gone);
  for (int i = 0; i < 8; ++i) eng::loopPass(port);
  EXPECT_EQ(fired, (std::vector<int64_t>{700, 2350}));
  // It slept in long stretches, not frame by frame.
  EXPECT_LE(waits.size(), 8u);
  EXPECT_EQ(eng::framesDrawn(), 1u);
}

TEST_F(FramesTest, AnEditedFieldBlinksItsCaretAndOtherwiseTheLoopSleeps) {
  eng::Obj f = eng::newTextField(100, 100, 80, 20, "", nullptr);
  passes(1);
  waits.clear();
  eng::beginEditing(f);
  EXPECT_EQ(passes(1), 1u);  // the caret shows at once
  uint64_t frames = passes(8);
  // Eight waits of at most one blink each: a frame per blink.
  EXPECT_GE(frames, 3u);
  EXPECT_LE(frames, 8u);
  for (int64_t w : waits) EXPECT_LE(w, 500);
  eng::endEditing();
  passes(1);
  EXPECT_EQ(passes(3), 0u);
}

}  // namespace
