// The engine's one source of time and chance. The real clock counts SDL ticks
// from the first read; the virtual clock moves only when the scheduler or a
// test moves it. The wall clock is derived from whichever is in use.
#include "engine/clock.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <random>

namespace eng {

namespace {
bool gVirtual = false;
int64_t gVirtualNow = 0;
int64_t gVirtualWallStart = 1700000000;

bool gRealStarted = false;
uint64_t gRealStartTicks = 0;
int64_t gRealWallStart = 0;

std::mt19937_64 gRandom{0x5eed};
std::deque<int> gScript;

void startRealClock() {
  if (gRealStarted) return;
  gRealStarted = true;
  gRealStartTicks = SDL_GetTicks64();
  gRealWallStart = static_cast<int64_t>(std::time(nullptr));
}
}  // namespace

int64_t nowMs() {
  if (gVirtual) return gVirtualNow;
  startRealClock();
  return static_cast<int64_t>(SDL_GetTicks64() - gRealStartTicks);
}

int64_t wallSeconds() {
  if (gVirtual) return gVirtualWallStart + gVirtualNow / 1000;
  int64_t ms = nowMs();
  return gRealWallStart + ms / 1000;
}

int64_t msUntilWallSecond(int64_t second) {
  int64_t start = gVirtual ? gVirtualWallStart : (startRealClock(), gRealWallStart);
  return std::max<int64_t>(0, (second - start) * 1000 - nowMs());
}

void useVirtualClock(int64_t startWallSec) {
  gVirtual = true;
  gVirtualNow = 0;
  gVirtualWallStart = startWallSec;
}

void useRealClock() {
  gVirtual = false;
  startRealClock();
}

bool virtualClock() { return gVirtual; }

void setVirtualNow(int64_t ms) {
  if (gVirtual) gVirtualNow = ms;
}

int rnd(int lo, int hi) {
  if (hi < lo) return lo;
  if (!gScript.empty()) {
    int v = gScript.front();
    gScript.pop_front();
    return std::clamp(v, lo, hi);
  }
  std::uniform_int_distribution<int> dist(lo, hi);
  return dist(gRandom);
}

void seedRandom(uint64_t seed) { gRandom.seed(seed); }

void scriptRandom(std::deque<int> values) { gScript = std::move(values); }

void clearRandomScript() { gScript.clear(); }

}  // namespace eng
