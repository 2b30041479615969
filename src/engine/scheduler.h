// One scheduler for one-shot timers and tweened transitions, driven by the
// engine clock. Events are ordered by due time, ties in creation order. A
// completion never runs inside the call that started it.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "scene.h"

namespace eng {

enum class Easing { Linear, OutElastic, InOutQuad };

// Every pending thing belongs to a cancellation group. Group 0 is the
// engine's own and is never cancelled by cancelAllGroups().
using Group = int;
// Tweens started without a group of their own: no number a game gives its
// groups (it would cancel them with that group), yet stopped by
// cancelAllGroups like every group but 0.
constexpr Group kUngrouped = -1;

struct TimerId {
  uint64_t v = 0;
};

// Starts a one-shot timer. The callback runs once after delayMs.
TimerId timer(int64_t delayMs, std::function<void()> fn, Group group);
void cancelTimer(TimerId id);  // no-op when fired or cancelled already
bool timerPending(TimerId id);  // false once it fired or was cancelled

struct Tween {
  int64_t time = 500;  // ms (default length 500 as is usual)
  int64_t delay = 0;
  Easing easing = Easing::Linear;
  std::optional<float> x, y, alpha, xScale, yScale, width, height, rotation;
  std::function<void()> onComplete;
  std::string tag;
  Group group = kUngrouped;
  // The frame pace the motion needs (ms between frames) while it runs: a
  // slow motion looks as smooth with fewer frames. 0: the display's pace.
  int64_t frameMs = 0;
};

// Tweens the object's properties from their values when the tween starts
// (after its delay) to the given ones. A tween on an invalid handle does
// nothing at all (no completion). An object removed meanwhile keeps the tween
// running in time; its completion still fires.
void transition(Obj o, Tween t);

void cancelTag(const std::string& tag);
void cancelGroup(Group g);
void cancelAllGroups();  // every group but 0

// Number of pending timers and tweens (for tests and the soak checks).
size_t pendingCount();

// Due time (engine clock) of the earliest pending timer or tween step;
// INT64_MAX when nothing is pending. The main loop sleeps no longer than that.
int64_t nextDueMs();
// True while some tween is between its start and its end (frames then keep
// coming at the display's rate).
bool tweenRunning();
// The pace running tweens ask for: 0 when one wants the display's pace (or
// none runs), else the shortest frameMs among them.
int64_t tweenFrameMs();

// Runs everything due up to the engine clock's current time, in order.
// Called by the main loop every frame and by the headless harness.
void runDue();

// Moves the virtual clock forward by ms, running every due event at its own
// time (the clock reads each event's due time while it runs). Headless only.
void advanceVirtual(int64_t ms);

// Drops every pending event (tests).
void resetScheduler();

}  // namespace eng
