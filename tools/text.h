// Lettering with the game's font (set once by main; safe across threads).
#pragma once
#include <string>

#include "canvas.h"

namespace art {

bool initFont(const std::string& fontFile);
// Draws a line of text centred at (cx, cy) in canvas units, ignoring the
// transform; size and outline in plain pixels (0 none).
void text(Canvas& c, const std::string& s, float cx, float cy, int size, Col fill, Col outline = {}, int outlinePx = 0);
int textWidth(const std::string& s, int size);

}  // namespace art
