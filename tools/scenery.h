// Landscape pieces shared by the backgrounds, battlegrounds and castle views.
#pragma once
#include "canvas.h"

namespace art {

void sky(Canvas& c, Col top, Col bottom, float y1);
void sun(Canvas& c, float x, float y, float r);
void cloud(Canvas& c, float x, float y, float s, float alpha = 0.95f);
// Rolling hill line from x 0 to width at base height y, amplitude amp, phase ph; filled down to the bottom.
void hills(Canvas& c, float y, float amp, float ph, Col top, Col bottom, float freq = 1.f);
void mountains(Canvas& c, float y, float h, float ph, Col body, bool snowCap);
void roundTree(Canvas& c, float x, float y, float s, Col leaf);
void pine(Canvas& c, float x, float y, float s, Col needles, bool snowy);
void palm(Canvas& c, float x, float y, float s);
void bush(Canvas& c, float x, float y, float s, Col leaf);
void rock(Canvas& c, float x, float y, float s);
void flowers(Canvas& c, float x0, float y0, float x1, float y1, int n, unsigned seed);
void grassTufts(Canvas& c, float x0, float y0, float x1, float y1, int n, Col k, unsigned seed);
// A cartoon castle: centre x, ground y, scale (1 is about 120 px wide), wall and banner colours.
void castle(Canvas& c, float x, float y, float s, Col wall, Col roof, Col banner);
void banner(Canvas& c, float x, float y, float s, Col k, Col k2);
float hash01(unsigned n);

}  // namespace art
