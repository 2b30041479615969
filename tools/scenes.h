// Scene helpers reused by the splash, the tutorial and the credits.
#pragma once
#include "canvas.h"

namespace art {

void meadow(Canvas& c, unsigned seed, bool castleToo);
void mainMenu(Canvas& c);
void battleground(Canvas& c, int kind);  // 0 forest, 1 desert, 2 snow
// A row of n orblings of assorted countries standing on ground line y.
void crowd(Canvas& c, float x0, float x1, float y, int n, float r, unsigned seed);

}  // namespace art
