/*
 * Paints the flag-skinned ball, standing or fallen, onto a canvas from back to front: shadow,
 * outlined body with the flag clipped to it, shading, then eyes. Both forms share the body painter
 * and differ in proportions and eyes. Greying works on finished pixels, so it affects only what
 * was drawn before it.
 */
#include "ball.h"

#include <cmath>

#include "flags.h"
#include "shapes.h"

namespace art {

const Col kInk = {0.13f, 0.1f, 0.12f, 1};

void drawShadow(Canvas& c, float cx, float cy, float rx) {
  c.fill(ellipse(cx, cy, rx, rx * 0.24f), withA(hex(0x000000), 0.28f), 2.5f);
}

// The clip is pushed before the scaling, so it stays at canvas scale while the flag is painted in
// a space where the body is the unit circle.
static void bodyFlag(Canvas& c, const std::string& country, float cx, float cy, float r, float squash) {
  Shape body = ellipse(cx, cy, r, r * squash);
  c.fill(grow(body, 0.9f), kInk);
  c.pushClip(body);
  c.save();
  c.translate(cx, cy);
  c.scale(r, r * squash);
  paintFlag(c, country);
  c.restore();
  // Round shading: a darker rim low and right of the light, and a highlight.
  c.fill(body, radial(cx - r * 0.35f, cy - r * 0.4f * squash, r * 1.55f, withA(hex(0xffffff), 0.0f),
                      withA(hex(0x1a0a20), 0.38f)));
  c.fill(ellipse(cx - r * 0.42f, cy - r * 0.5f * squash, r * 0.3f, r * 0.17f * squash), withA(hex(0xffffff), 0.45f),
         r * 0.18f);
  c.popClip();
}

// Both eyes shift towards the look side: with r = 40 and look 1 they sit at cx + 4 and cx + 20.8,
// and look -1 mirrors them.
void drawEyes(Canvas& c, float cx, float cy, float r, bool shy, float look) {
  float ey = cy - r * 0.14f, erx = r * 0.19f, ery = r * 0.27f;
  for (float ex : {cx + look * r * 0.1f, cx + look * r * 0.52f}) {
    c.fill(ellipse(ex, ey, erx + 0.8f, ery + 0.8f), kInk);
    c.fill(ellipse(ex, ey, erx, ery), hex(0xffffff));
    c.fill(circle(ex + look * erx * 0.35f, ey + ery * 0.1f, erx * 0.52f), kInk);
    if (shy) {  // heavy lids over the upper half
      // The lid rectangle overhangs the eye by 2 units; this clip trims it to the eye's outline.
      c.pushClip(ellipse(ex, ey, erx + 0.8f, ery + 0.8f));
      c.fill(rect(ex - erx - 2, ey - ery - 2, ex + erx + 2, ey + ery * 0.05f), hex(0xf0c8b8));
      c.fill(rect(ex - erx - 2, ey - 0.4f + ery * 0.05f, ex + erx + 2, ey + 0.4f + ery * 0.05f), kInk);
      c.popClip();
    } else {
      c.fill(circle(ex + look * erx * 0.15f, ey - ery * 0.25f, erx * 0.2f), withA(hex(0xffffff), 0.9f));
    }
  }
  if (shy)
    for (float ex : {cx - look * r * 0.2f, cx + look * r * 0.78f})
      c.fill(ellipse(ex, cy + r * 0.25f, r * 0.17f, r * 0.09f), withA(hex(0xff6f91), 0.7f), 1.6f);
}

void drawBall(Canvas& c, const std::string& country, float cx, float cy, float r, BallLook look) {
  if (look.shadow) drawShadow(c, cx, cy + r * look.squash * 0.95f, r * 0.85f);
  bodyFlag(c, country, cx, cy, r, look.squash);
  drawEyes(c, cx, cy, r, look.shy, look.look);
}

void greyOut(Canvas& c, float amount) {
  for (auto& p : c.px) {
    // Pixels are premultiplied, so this brightness already carries alpha and translucent pixels
    // need no division. Opaque pure red at amount 1 ends as 0.24, 0.24, 0.255.
    float l = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
    p.r += (l * 0.8f - p.r) * amount;
    p.g += (l * 0.8f - p.g) * amount;
    p.b += (l * 0.85f - p.b) * amount;
  }
}

void drawDeadBall(Canvas& c, const std::string& country, float cx, float cy, float r) {
  // For r = 50 the body is 56 wide and about 34.7 high from its centre.
  float sq = 0.62f;
  float rr = r * 1.12f;
  drawShadow(c, cx, cy + rr * sq * 0.9f, rr * 0.95f);
  bodyFlag(c, country, cx, cy, rr, sq);
  float ey = cy - rr * sq * 0.15f, s = r * 0.2f;
  for (float ex : {cx + r * 0.12f, cx + r * 0.56f}) {
    c.fill(circle(ex, ey, s * 1.5f), withA(hex(0xffffff), 0.8f));
    c.fill(seg(ex - s, ey - s, ex + s, ey + s, 1.2f), kInk);
    c.fill(seg(ex - s, ey + s, ex + s, ey - s, 1.2f), kInk);
  }
}

}  // namespace art
