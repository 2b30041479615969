// Frame skipping for the main loop. The scene counts its changes; the loop
// compares that count with the one of the last drawn frame.
#include "engine/frames.h"

#include <algorithm>
#include <climits>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/messaging.h"
#include "engine/scene_internal.h"
#include "engine/scheduler.h"
#include "engine/services.h"

namespace eng {

namespace {
constexpr int64_t kFrameMs = 16;       // about 60 frames a second
constexpr int64_t kHttpPollMs = 10;    // transfers keep moving while we wait
constexpr int64_t kMessagingPollMs = 10;  // so do messages while a broker connection is open
constexpr int64_t kLongestWaitMs = 1000;

uint64_t gDrawnVersion = 0;
bool gInvalid = true;
int64_t gFrameStart = INT64_MIN / 2;
int gDrawnCaret = -1;
uint64_t gFrames = 0;

// -1 while no field is edited, else whether the caret shows.
int caretPhase() {
  if (!editingField()) return -1;
  return int(detail::caretShown(nowMs()));
}

// Time between frames now: the display's, or the slower one that the
// running tweens ask for.
int64_t paceMs() { return std::max(kFrameMs, tweenFrameMs()); }
}  // namespace

bool frameWanted() {
  return gInvalid || detail::sceneVersion() != gDrawnVersion || tweenRunning() ||
         caretPhase() != gDrawnCaret;
}

void invalidateFrame() { gInvalid = true; }

void resetFrames() {
  gDrawnVersion = 0;
  gInvalid = true;
  gFrameStart = INT64_MIN / 2;
  gDrawnCaret = -1;
  gFrames = 0;
}

uint64_t framesDrawn() { return gFrames; }

int64_t loopWaitMs() {
  int64_t now = nowMs();
  // Animating: keep the pace.
  if (frameWanted()) {
    int64_t pace = paceMs();
    return std::clamp<int64_t>(gFrameStart + pace - now, 0, pace);
  }
  int64_t wait = kLongestWaitMs;
  int64_t due = nextDueMs();
  if (due != INT64_MAX) wait = std::min(wait, std::max<int64_t>(0, due - now));
  if (httpPending() > 0) wait = std::min(wait, kHttpPollMs);
  if (messagingActive()) wait = std::min(wait, kMessagingPollMs);
  if (editingField()) wait = std::min(wait, detail::kCaretMs - now % detail::kCaretMs);
  return wait;
}

void loopPass(const LoopPort& port) {
  runDue();
  pollHttp();
  pollMessaging();
  // While tweens run, input that wakes the loop adds no frames between those
  // of the pace.
  bool paced = !gInvalid && tweenRunning() && nowMs() - gFrameStart < paceMs();
  if (frameWanted() && !paced) {
    gFrameStart = nowMs();
    // Versions noted before drawing: a change made while drawing (none are
    // expected) still shows in the next frame.
    gDrawnVersion = detail::sceneVersion();
    gDrawnCaret = caretPhase();
    gInvalid = false;
    if (port.draw) port.draw();
    ++gFrames;
  }
  if (port.waitEvents) port.waitEvents(loopWaitMs());
}

}  // namespace eng
