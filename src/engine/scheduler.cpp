// Timers and tweens on one queue ordered by (due time, creation number,
// step). A tween has two steps: its start (after the delay, when it captures
// the values it starts from) and its end (final values, then completion).
// Both steps share the tween's creation number, so when one tween ends at
// the moment a later one starts, the earlier one has finished first.
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/scene_internal.h"
#include "engine/services.h"

namespace eng {

namespace {

enum Prop { PX, PY, PAlpha, PXScale, PYScale, PWidth, PHeight, PRotation, PCount };

struct Entry {
  bool isTween = false;
  Group group = 1;
  std::string tag;
  std::function<void()> fn;  // timer callback or tween completion
  uint32_t obj = 0;
  int64_t start = 0, length = 0;
  Easing easing = Easing::Linear;
  int64_t frameMs = 0;
  bool has[PCount] = {};
  float from[PCount] = {}, to[PCount] = {};
};

struct Event {
  int64_t due;
  uint64_t seq;
  int step;  // 0 timer or tween start, 1 tween end
  bool operator>(const Event& o) const {
    if (due != o.due) return due > o.due;
    if (seq != o.seq) return seq > o.seq;
    return step > o.step;
  }
};

std::priority_queue<Event, std::vector<Event>, std::greater<Event>> gQueue;
std::unordered_map<uint64_t, Entry> gEntries;  // pending timers and tweens
std::map<uint64_t, bool> gActive;              // tweens between start and end
uint64_t gNextSeq = 1;
int64_t gUpdatedAt = -1;
bool gRunning = false;

float readProp(const detail::ObjectData& d, int p) {
  switch (p) {
    case PX: return d.x;
    case PY: return d.y;
    case PAlpha: return d.alpha;
    case PXScale: return d.xScale;
    case PYScale: return d.yScale;
    case PWidth: return d.natW * std::fabs(d.xScale);
    case PHeight: return d.natH * std::fabs(d.yScale);
    default: return d.rotation;
  }
}

void writeProp(detail::ObjectData& d, int p, float v) {
  float* field = nullptr;
  switch (p) {
    case PX: field = &d.x; break;
    case PY: field = &d.y; break;
    case PAlpha: field = &d.alpha; break;
    case PXScale: field = &d.xScale; break;
    case PYScale: field = &d.yScale; break;
    case PWidth:
      if (d.natW > 0) {
        field = &d.xScale;
        v = std::copysign(v / d.natW, d.xScale);
      }
      break;
    case PHeight:
      if (d.natH > 0) {
        field = &d.yScale;
        v = std::copysign(v / d.natH, d.yScale);
      }
      break;
    default: field = &d.rotation;
  }
  if (!field || *field == v) return;
  *field = v;
  detail::markChanged();
}

double ease(Easing e, double t) {
  switch (e) {
    case Easing::Linear: return t;
    case Easing::InOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return std::pow(2.0, -10 * t) * std::sin((t - 0.075) * (2 * 3.14159265358979323846) / 0.3) + 1;
  }
  return t;
}

void applyAt(Entry& e, int64_t now) {
  auto* d = detail::find(e.obj);
  if (!d) return;
  double p = e.length <= 0 ? 1.0 : std::clamp(double(now - e.start) / double(e.length), 0.0, 1.0);
  double k = ease(e.easing, p);
  for (int i = 0; i < PCount; ++i)
    if (e.has[i]) writeProp(*d, i, float(e.from[i] + (e.to[i] - e.from[i]) * k));
}

// Brings every running tween to the time given (once per distinct time).
void updateActive(int64_t now) {
  if (now == gUpdatedAt) return;
  gUpdatedAt = now;
  for (auto& [seq, _] : gActive) {
    auto it = gEntries.find(seq);
    if (it != gEntries.end()) applyAt(it->second, now);
  }
}

void push(int64_t due, uint64_t seq, int step) { gQueue.push(Event{due, seq, step}); }

void runEvent(const Event& ev) {
  auto it = gEntries.find(ev.seq);
  if (it == gEntries.end()) return;  // cancelled
  Entry& e = it->second;
  if (!e.isTween) {
    auto fn = std::move(e.fn);
    gEntries.erase(it);
    if (fn) fn();
    return;
  }
  if (ev.step == 0) {
    if (auto* d = detail::find(e.obj))
      for (int i = 0; i < PCount; ++i)
        if (e.has[i]) e.from[i] = readProp(*d, i);
    gActive[ev.seq] = true;
    return;
  }
  applyAt(e, e.start + e.length);
  auto fn = std::move(e.fn);
  gActive.erase(ev.seq);
  gEntries.erase(it);
  if (fn) fn();
}

// Runs queued events due by `until`. With moveClock the virtual clock reads
// each event's own time while it runs. A runaway chain of zero-delay events
// at one instant is cut off rather than hanging the game.
void runUntil(int64_t until, bool moveClock) {
  if (gRunning) return;
  gRunning = true;
  int64_t sameInstant = 0, lastDue = INT64_MIN;
  while (!gQueue.empty() && gQueue.top().due <= until) {
    Event ev = gQueue.top();
    gQueue.pop();
    if (!gEntries.count(ev.seq)) continue;
    int64_t at = std::max(ev.due, nowMs());
    if (moveClock) setVirtualNow(at);
    if (at == lastDue) {
      if (++sameInstant > 200000) {
        logLine("scheduler: too many events at one instant; the rest wait");
        gQueue.push(ev);
        break;
      }
    } else {
      sameInstant = 0;
      lastDue = at;
    }
    updateActive(at);
    runEvent(ev);
  }
  gRunning = false;
}

uint64_t addEntry(Entry e) {
  uint64_t seq = gNextSeq++;
  gEntries.emplace(seq, std::move(e));
  return seq;
}

}  // namespace

TimerId timer(int64_t delayMs, std::function<void()> fn, Group group) {
  Entry e;
  e.group = group;
  e.fn = std::move(fn);
  uint64_t seq = addEntry(std::move(e));
  push(nowMs() + std::max<int64_t>(0, delayMs), seq, 0);
  return TimerId{seq};
}

void cancelTimer(TimerId id) {
  auto it = gEntries.find(id.v);
  if (it != gEntries.end() && !it->second.isTween) gEntries.erase(it);
}

bool timerPending(TimerId id) {
  auto it = gEntries.find(id.v);
  return it != gEntries.end() && !it->second.isTween;
}

void transition(Obj o, Tween t) {
  if (!o.valid()) return;
  Entry e;
  e.isTween = true;
  e.group = t.group;
  e.tag = std::move(t.tag);
  e.fn = std::move(t.onComplete);
  e.obj = o.id();
  e.easing = t.easing;
  e.frameMs = std::max<int64_t>(0, t.frameMs);
  e.length = std::max<int64_t>(0, t.time);
  e.start = nowMs() + std::max<int64_t>(0, t.delay);
  const std::optional<float>* props[PCount] = {&t.x,      &t.y,     &t.alpha,  &t.xScale,
                                               &t.yScale, &t.width, &t.height, &t.rotation};
  for (int i = 0; i < PCount; ++i)
    if (props[i]->has_value()) {
      e.has[i] = true;
      e.to[i] = **props[i];
    }
  int64_t start = e.start, end = e.start + e.length;
  uint64_t seq = addEntry(std::move(e));
  push(start, seq, 0);
  push(end, seq, 1);
}

namespace {
template <typename Pred>
void cancelIf(Pred pred) {
  for (auto it = gEntries.begin(); it != gEntries.end();) {
    if (pred(it->second)) {
      gActive.erase(it->first);
      it = gEntries.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

void cancelTag(const std::string& tag) {
  cancelIf([&](const Entry& e) { return e.isTween && e.tag == tag; });
}
void cancelGroup(Group g) {
  cancelIf([&](const Entry& e) { return e.group == g; });
}
void cancelAllGroups() {
  cancelIf([](const Entry& e) { return e.group != 0; });
}

size_t pendingCount() { return gEntries.size(); }

int64_t nextDueMs() {
  while (!gQueue.empty() && !gEntries.count(gQueue.top().seq)) gQueue.pop();
  return gQueue.empty() ? INT64_MAX : gQueue.top().due;
}

// A tween leaves gActive whenever its entry goes (ended or cancelled).
bool tweenRunning() { return !gActive.empty(); }

int64_t tweenFrameMs() {
  int64_t pace = INT64_MAX;
  for (const auto& [seq, _] : gActive) {
    auto it = gEntries.find(seq);
    if (it == gEntries.end()) continue;
    if (it->second.frameMs == 0) return 0;
    pace = std::min(pace, it->second.frameMs);
  }
  return pace == INT64_MAX ? 0 : pace;
}

void runDue() {
  int64_t now = nowMs();
  runUntil(now, false);
  gUpdatedAt = -1;
  updateActive(nowMs());
}

void advanceVirtual(int64_t ms) {
  if (!virtualClock()) {
    runDue();
    return;
  }
  int64_t target = nowMs() + std::max<int64_t>(0, ms);
  runUntil(target, true);
  if (gRunning) return;  // called from inside an event: the outer run goes on
  setVirtualNow(std::max(target, nowMs()));
  updateActive(nowMs());
}

void resetScheduler() {
  gQueue = {};
  gEntries.clear();
  gActive.clear();
  gUpdatedAt = -1;
}

}  // namespace eng
