// When the main loop draws and how long it sleeps. A frame is drawn only when
// something changed since the last one (the scene's version moved, a tween
// runs, the caret blinks, the window was exposed or resized); while tweens
// run, frames come at the display's pace or the slower one the tweens ask
// for, however often input wakes the loop. Otherwise the loop waits for the
// next event, but never past the next due timer, and polls running HTTP
// requests and open messaging connections often enough to stay on time.
#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// What the loop needs of the platform: wait up to timeoutMs for input and
// handle what came (0: only what is already there), and draw one frame.
struct LoopPort {
  std::function<void(int64_t timeoutMs)> waitEvents;
  std::function<void()> draw;
};

// One pass of the loop: due events, HTTP, messaging, a frame when one is wanted, then
// the wait for what comes next.
void loopPass(const LoopPort& port);

// True when the next pass must draw.
bool frameWanted();
// The window's contents were lost or resized: draw again.
void invalidateFrame();
// How long the loop may wait now (ms), given the start of the last frame.
int64_t loopWaitMs();
// Forgets the last drawn frame (a new window, tests).
void resetFrames();

// Frames drawn by loopPass (tests and the bench).
uint64_t framesDrawn();

}  // namespace eng
