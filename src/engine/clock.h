// Injectable clock and random generator. The millisecond clock, the wall
// clock in whole seconds and touch time stamps all come from one source.
#pragma once
#include <cstdint>
#include <deque>

namespace eng {

// Milliseconds since the engine started (real or virtual).
int64_t nowMs();
// Wall clock in whole seconds, derived from the same source.
int64_t wallSeconds();

// Milliseconds from now until the wall clock reads `second` (0 when it
// already does or did).
int64_t msUntilWallSecond(int64_t second);

// Switch to a virtual clock that only moves when told (headless tests).
// startWallSec is the wall-clock second at virtual time 0.
void useVirtualClock(int64_t startWallSec = 1700000000);
void useRealClock();
bool virtualClock();
void setVirtualNow(int64_t ms);  // used by the scheduler while advancing

// Uniform whole number in [lo, hi] (lo when hi < lo).
int rnd(int lo, int hi);
void seedRandom(uint64_t seed);
// Scripted values: consumed first by rnd (each clamped into [lo, hi]).
void scriptRandom(std::deque<int> values);
void clearRandomScript();

}  // namespace eng
