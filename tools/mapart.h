// Map pictures reused by the tutorial pages.
#pragma once
#include "canvas.h"

namespace art {

void drawMapBuilding(Canvas& c, int k);  // 32 x 32 frame
void drawEnvironment(Canvas& c, int k);  // 32 x 32 frame
void drawGroundTile(Canvas& c);          // 32 x 32 frame

}  // namespace art
