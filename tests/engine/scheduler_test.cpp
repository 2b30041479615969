// Timers and tweens: order of events, when completions run, what tweens start
// from, cancelling, and the virtual clock while advancing.
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {
using enginetest::EngineTest;

// Queues timers and tweens, moves the virtual clock by hand, then checks what ran or where an
// object stands. note() makes a callback that appends its label and the clock's time to log when
// it fires, so comparing one vector checks both order and time. The callback holds a pointer to
// the fixture and must not outlive it. Expected times count from a clock at 0 when the test
// starts, and they add up over successive advance() calls.
class SchedulerTest : public EngineTest {
 protected:
  std::vector<std::string> log;
  std::function<void()> note(std::string s) {
    return [this, s] { log.push_back(s + "@" + std::to_string(eng::nowMs())); };
  }
};

TEST_F(SchedulerTest, EventsRunByDueTimeThenCreationOrderAtTheirOwnTime) {
  eng::Obj r = eng::newRect(10, 10, 0, 0);
  eng::timer(30, note("t30"), 1);
  eng::timer(10, note("t10a"), 1);
  eng::Tween tw;
  tw.time = 10;
  tw.x = 5;
  tw.onComplete = note("tween10");
  eng::transition(r, tw);
  // Another group than t10a's, yet the same due time: the group plays no part in the order.
  eng::timer(10, note("t10b"), 2);
  eng::timer(0, note("t0"), 1);
  eng::advance(100);
  // t0 was created last but is due first. The three events due at 10 keep their creation order,
  // timers and tween alike, and t30, created before all of them, comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"t0@0", "t10a@10", "tween10@10", "t10b@10", "t30@30"}));
  EXPECT_EQ(eng::nowMs(), 100);
  EXPECT_EQ(eng::pendingCount(), 0u);
}

TEST_F(SchedulerTest, CompletionNeverRunsInsideTheCallThatStartedIt) {
  eng::Obj r = eng::newRect(10, 10, 0, 0);
  bool timerRan = false, tweenRan = false;
  eng::timer(0, [&] { timerRan = true; }, 1);
  eng::Tween tw;
  tw.time = 0;
  tw.alpha = 0;
  tw.onComplete = [&] { tweenRan = true; };
  eng::transition(r, tw);
  EXPECT_FALSE(timerRan);
  EXPECT_FALSE(tweenRan);
  // Both have zero length and are already due, so they complete here without any advance().
  eng::runDue();
  EXPECT_TRUE(timerRan);
  EXPECT_TRUE(tweenRan);
  EXPECT_FLOAT_EQ(r.alpha(), 0);
}

TEST_F(SchedulerTest, EventsAddedWhileAdvancingRunWhenInsideTheWindow) {
  eng::timer(10, [&] {
    note("first")();
    // Counted from the running event's own time: 10 + 15 = 25, inside the window. Counted from the
    // window's end it would be 65 and would not run yet. The other timer lands on 10 + 200 = 210.
    eng::timer(15, note("inside"), 1);
    eng::timer(200, note("outside"), 1);
  }, 1);
  eng::advance(50);
  EXPECT_EQ(log, (std::vector<std::string>{"first@10", "inside@25"}));
  EXPECT_EQ(eng::pendingCount(), 1u);
  eng::advance(200);
  EXPECT_EQ(log.back(), "outside@210");
}

TEST_F(SchedulerTest, ChainedTweensStartFromWhereThePreviousOneEnded) {
  eng::Obj r = eng::newRect(10, 10, 0, 0);
  eng::Tween a;
  a.time = 100;
  a.x = 100;
  eng::transition(r, a);
  // Queued now, but starts after a's end: must begin at 100, not at 0.
  eng::Tween b;
  b.time = 100;
  b.delay = 100;
  b.x = 200;
  eng::transition(r, b);
  eng::advance(50);
  EXPECT_NEAR(r.x(), 50, 1e-3);
  eng::advance(100);  // t = 150: b half way from 100 to 200
  EXPECT_NEAR(r.x(), 150, 1e-3);
  eng::advance(100);
  EXPECT_FLOAT_EQ(r.x(), 200);

  // A tween started from a completion continues from the final value too.
  eng::Tween c;
  c.time = 100;
  c.y = 40;
  // Runs 100 ms into the advance of 150, which leaves d 50 of its 100 ms: y is half way from 40
  // back to 0. If d began only when advance() ended, y would still be 40.
  c.onComplete = [&] {
    eng::Tween d;
    d.time = 100;
    d.y = 0;
    eng::transition(r, d);
  };
  eng::transition(r, c);
  eng::advance(150);
  EXPECT_NEAR(r.y(), 20, 1e-3);
}

TEST_F(SchedulerTest, TweensReachTheirTargetsForEveryPropertyAndEasing) {
  for (eng::Easing e : {eng::Easing::Linear, eng::Easing::OutElastic, eng::Easing::InOutQuad}) {
    eng::Obj r = eng::newRect(10, 20, 0, 0);
    eng::Tween t;
    t.time = 300;
    t.easing = e;
    t.x = 7;
    t.y = -3;
    t.alpha = 0.25f;
    t.rotation = 90;
    t.width = 40;   // xScale 4
    t.height = 10;  // yScale 0.5
    eng::transition(r, t);
    // Exactly the tween's length, so its last step must land on the targets, even for the elastic
    // curve, which swings past them on the way.
    eng::advance(300);
    EXPECT_FLOAT_EQ(r.x(), 7);
    EXPECT_FLOAT_EQ(r.y(), -3);
    EXPECT_FLOAT_EQ(r.alpha(), 0.25f);
    EXPECT_FLOAT_EQ(r.rotation(), 90);
    EXPECT_FLOAT_EQ(r.contentWidth(), 40);
    EXPECT_FLOAT_EQ(r.yScale(), 0.5f);
  }
  eng::Obj m = eng::newRect(10, 10, 0, 0);
  m.setXScale(-1);
  eng::Tween t;
  t.time = 10;
  t.width = 30;
  eng::transition(m, t);
  eng::advance(10);
  // Width 30 on an object 10 wide means a scale of 3; the sign is taken from the object, not from
  // the target.
  EXPECT_FLOAT_EQ(m.xScale(), -3) << "a mirrored object stays mirrored";
}

TEST_F(SchedulerTest, DelayedTweenCapturesValuesWhenItStarts) {
  eng::Obj r = eng::newRect(10, 10, 0, 0);
  eng::Tween t;
  t.delay = 100;
  t.time = 100;
  t.x = 100;
  eng::transition(r, t);
  eng::advance(50);
  r.setX(60);  // moved before the tween starts
  eng::advance(100);  // t = 150: half way from 60
  // 60 + (100 - 60) / 2 = 80. A start value captured when the tween was queued would give 50
  // instead.
  EXPECT_NEAR(r.x(), 80, 1e-3);
}

TEST_F(SchedulerTest, CancellingByTagGroupAndAllGroups) {
  eng::Obj r = eng::newRect(10, 10, 0, 0);
  auto tween = [&](const std::string& tag, eng::Group g, const std::string& name) {
    eng::Tween t;
    t.time = 50;
    t.x = 10;
    t.tag = tag;
    t.group = g;
    t.onComplete = note(name);
    eng::transition(r, t);
  };
  tween("popup", 1, "popup");
  tween("credits", 1, "credits");
  eng::timer(50, note("g2"), 2);
  eng::timer(50, note("g3"), 3);
  eng::timer(50, note("engine"), 0);
  // Alone in group 4, so nothing but its id cancels it below.
  eng::TimerId lone = eng::timer(50, note("lone"), 4);

  // Takes popup only; credits shares its group and its object but has another tag, and still
  // completes.
  eng::cancelTag("popup");
  eng::cancelGroup(2);
  eng::cancelTimer(lone);
  eng::cancelTimer(lone);  // twice is harmless
  eng::advance(60);
  EXPECT_EQ(log, (std::vector<std::string>{"credits@50", "g3@50", "engine@50"}));

  log.clear();
  tween("x", 5, "tween5");
  // The clock stands at 60 by now, so both timers are due at 70.
  eng::timer(10, note("g1"), 1);
  eng::timer(10, note("engine"), 0);
  // Group 0 is spared: its timer still runs, while tween5 and g1 are dropped.
  eng::cancelAllGroups();
  eng::advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"engine@70"}));
  EXPECT_EQ(eng::pendingCount(), 0u);
}

TEST_F(SchedulerTest, CancelledRunningTweenStopsWhereItWas) {
  eng::Obj r = eng::newRect(10, 10, 0, 0);
  eng::Tween t;
  t.time = 100;
  t.x = 100;
  t.tag = "slide";
  eng::transition(r, t);
  eng::advance(40);
  eng::cancelTag("slide");
  eng::advance(100);
  // 40 of 100 ms moved it 40 of 100 units; cancelling neither jumps to the target nor returns to
  // the start.
  EXPECT_NEAR(r.x(), 40, 1e-3);
}

TEST_F(SchedulerTest, InvalidAndRemovedObjects) {
  bool invalidDone = false, removedDone = false;
  eng::Tween t;
  t.time = 10;
  t.x = 10;
  t.onComplete = [&] { invalidDone = true; };
  eng::transition(eng::Obj(), t);
  eng::Obj gone = eng::newRect(1, 1, 0, 0);
  gone.remove();
  eng::transition(gone, t);
  // With no live object to move, the tween is dropped at the call, and its completion with it. The
  // second half of the test differs: there the object goes at 5 ms, half way through a tween
  // already running.
  EXPECT_EQ(eng::pendingCount(), 0u);

  eng::Obj r = eng::newRect(1, 1, 0, 0);
  t.onComplete = [&] { removedDone = true; };
  eng::transition(r, t);
  eng::advance(5);
  r.remove();
  eng::advance(10);
  EXPECT_FALSE(invalidDone);
  EXPECT_TRUE(removedDone) << "completion of a tween whose object went still fires";
}

TEST_F(SchedulerTest, WallClockFollowsTheVirtualClock) {
  eng::useVirtualClock(1000);
  EXPECT_EQ(eng::wallSeconds(), 1000);
  eng::advance(2500);
  EXPECT_EQ(eng::nowMs(), 2500);
  // 1000 + 2.5 seconds, given as whole seconds with the fraction cut off.
  EXPECT_EQ(eng::wallSeconds(), 1002);
}

TEST_F(SchedulerTest, RandomIsSeededAndScriptable) {
  eng::seedRandom(42);
  std::vector<int> a, b;
  for (int i = 0; i < 20; ++i) a.push_back(eng::rnd(1, 6));
  eng::seedRandom(42);
  for (int i = 0; i < 20; ++i) b.push_back(eng::rnd(1, 6));
  EXPECT_EQ(a, b);
  for (int v : a) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
  }
  // Each rnd() call takes the next value in turn: 3 fits, 99 becomes 10 and -5 becomes 1.
  eng::scriptRandom({3, 99, -5});
  EXPECT_EQ(eng::rnd(1, 10), 3);
  EXPECT_EQ(eng::rnd(1, 10), 10) << "scripted values are clamped into range";
  EXPECT_EQ(eng::rnd(1, 10), 1);
  // The script is used up here. With the bounds the wrong way round, the first one is returned.
  EXPECT_EQ(eng::rnd(5, 2), 5);
}

}  // namespace

namespace {
// A tween left in the default group belongs to no group the game numbers:
// cancelling the game's groups one by one leaves it running, the back key's
// cancel of every group stops it.
TEST_F(SchedulerTest, TheDefaultTweenGroupIsNoGameGroup) {
  eng::Obj r = eng::newRect(10, 10, 0, 0);
  auto start = [&](std::string name) {
    eng::Tween tw;
    tw.time = 100;
    tw.x = 50;
    tw.onComplete = note(name);
    eng::transition(r, tw);
  };
  start("kept");
  // Includes group 0, so the default group is not that one either.
  for (eng::Group g = 0; g <= 64; ++g) eng::cancelGroup(g);
  eng::advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"kept@100"}));
  start("stopped");
  eng::cancelAllGroups();
  eng::advance(200);
  // The second tween would have completed at 200, well before the clock reaches 300, so one entry
  // means that it was stopped.
  EXPECT_EQ(log.size(), 1u);
}
}  // namespace
