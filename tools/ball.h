// The orbling: a flag-painted ball with outline, eyes, shading and shadow.
#pragma once
#include <string>

#include "canvas.h"

namespace art {

extern const Col kInk;  // outline colour

struct BallLook {
  bool shadow = true;
  bool shy = false;       // half-closed eyes and blush
  float look = 1.f;       // pupils: +1 to the right, -1 left
  float squash = 1.f;     // vertical scale of the body (< 1 flattened)
};

void drawShadow(Canvas& c, float cx, float cy, float rx);
void drawBall(Canvas& c, const std::string& country, float cx, float cy, float r, BallLook look = {});
void drawEyes(Canvas& c, float cx, float cy, float r, bool shy = false, float look = 1.f);
// Flattened grey ball with X eyes (the fallen unit).
void drawDeadBall(Canvas& c, const std::string& country, float cx, float cy, float r);
// Desaturates and darkens everything drawn so far (for fallen units).
void greyOut(Canvas& c, float amount);

}  // namespace art
