// Unit figures, reusable by other pictures (tutorial, menus, splash).
#pragma once
#include <string>

#include "canvas.h"

namespace art {

void drawUnit(Canvas& c, const std::string& country, int tier);  // 32 x 32 frame (tier 5: 44 x 44)
void drawBig(Canvas& c, const std::string& country);             // 44 x 44 frame
void drawProjectile(Canvas& c, const std::string& country, int tier);  // 24 x 8 frame

}  // namespace art
