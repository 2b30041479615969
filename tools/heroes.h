// Hero pieces reused by other pictures.
#pragma once
#include <vector>

#include "canvas.h"

namespace art {

void drawOverlay(Canvas& c, int id);  // 40 x 48 frame centred on the body's ball
void drawMount(Canvas& c, int k);     // 44 x 44 frame
const std::vector<int>& overlayIds();

}  // namespace art
