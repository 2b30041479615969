/*
 * Draws headgear, weapons, armour and mounts as layered vector shapes on a canvas. Most functions
 * save the canvas state, move into a local frame where the object has a simple pose, paint from
 * back to front and restore the state. inked supplies the outlines: it puts a slightly larger dark
 * copy under the shape, so every later piece also covers the lines of the pieces below it. Paint
 * order therefore decides which part looks nearer, and parts that should look like one piece are
 * united before they are inked.
 */
#include "gear.h"

#include <cmath>

#include "ball.h"
#include "shapes.h"

namespace art {

// Divides the outline by the current scale so that it keeps its width on the device: at scale 2, a
// 1 pixel outline grows the shape by 0.5 units. The ink also lies beneath the shape itself, so a
// translucent paint would let it show through.
void inked(Canvas& c, const Shape& s, const Paint& p, float outlinePx) {
  float u = c.unitScale();
  // A scale of zero would make the division blow up, so it counts as 1.
  c.fill(grow(s, outlinePx / (u > 0 ? u : 1)), kInk);
  c.fill(s, p);
}
// Wraps the colour in a solid paint and shares the outline logic above.
void inked(Canvas& c, const Shape& s, Col col, float outlinePx) { inked(c, s, solid(col), outlinePx); }

namespace {
const Col kSteel = {0.72f, 0.75f, 0.8f, 1};
const Col kSteelDark = {0.45f, 0.48f, 0.55f, 1};
const Col kGold = {0.96f, 0.77f, 0.1f, 1};
const Col kBronze = {0.8f, 0.55f, 0.22f, 1};
const Col kBlack = {0.15f, 0.14f, 0.16f, 1};

// The gradient has fixed coordinates, light at the upper left and dark at the lower right, and
// suits only the frame of drawHat, where the ball has radius 10. Separate metal parts of a hat
// thus share the same light.
Paint metal(Col base) { return linear(-6, -12, shade(base, 1.35f), 6, -3, shade(base, 0.8f)); }

// A cap cut from a circle slightly larger than the ball of radius 10. bottom is the height of its
// lower edge: -4.5 leaves the face below free. The rectangle is 12 wide on each side, so a radius
// above that would be cut off.
Shape dome(float bottom, float rr = 10.8f) { return intersect(circle(0, 0, rr), rect(-12, -14, 12, bottom)); }

// (x, y) is the root, from which the feather sweeps up and 13 units to the left. The ellipse comes
// second and covers the root of the curve.
void plume(Canvas& c, float x, float y, Col col) {
  inked(c, poly(bezier3({x, y}, {x - 2, y - 8}, {x - 10, y - 9}, {x - 13, y - 4})), col);
  inked(c, ellipse(x - 4, y - 5, 5, 3.2f), col);
}
}  // namespace

// Each hat is drawn for a ball of radius 10 at the origin with negative y upwards, so the top of
// the ball is at -10. With r = 20 the scale is 2, and a point at -15 lands 30 units above cy.
// Several hats ignore tint and use fixed colours.
void drawHat(Canvas& c, Hat h, float cx, float cy, float r, Col tint) {
  c.save();
  c.translate(cx, cy);
  c.scale(r / 10.f);
  // Cases must leave with break, not return, or the restore at the end would be skipped and the
  // transform would leak into later drawing. A Hat value without a case draws nothing.
  switch (h) {
    case Hat::None:
      break;
    case Hat::Konfed:
      inked(c, poly({{-8, -7}, {8, -7}, {10, -15}, {0, -12}, {-10, -15}}), tint);
      inked(c, rrect(0, -6.5f, 9.5f, 2.4f, 2), hex(0x3b2a20));
      c.fill(circle(3, -10, 1.4f), kGold);
      break;
    case Hat::Corinthian:
      // The crest goes first so that the helmet hides its lower part.
      inked(c, ellipse(0, -13.5f, 9, 4.5f), tint);
      for (int i = -3; i <= 3; ++i) c.fill(seg(i * 2.2f, -16, i * 2.4f, -11, 0.35f), shade(tint, 0.7f));
      // Dome and cheek piece are united, so no ink line runs between them.
      inked(c, unite(dome(-4.5f), rrect(-7, -2, 4, 6, 3)), metal(kBronze));
      c.fill(rect(-10, -6, 10, -4.6f), shade(kBronze, 0.7f));
      break;
    case Hat::Conical:
      inked(c, poly({{-10.5f, -4.5f}, {10.5f, -4.5f}, {4, -13}, {0, -19}, {-4, -13}}), metal(kSteel));
      inked(c, rrect(0, -5, 10.5f, 1.8f, 1), metal(kBronze));
      break;
    case Hat::Kettle:
      inked(c, dome(-4.5f), metal(kSteel));
      inked(c, ellipse(0, -4.8f, 14, 2.2f), metal(kSteelDark));
      break;
    case Hat::FieldCap:
      inked(c, poly({{-9, -5}, {9, -5}, {8, -12}, {0, -9.5f}, {-8, -12}}), tint);
      c.fill(circle(3.5f, -7.5f, 1.3f), kGold);
      break;
    case Hat::Ushanka:
      inked(c, rrect(-8, -2, 3.5f, 6, 3), hex(0x6b4a2f));
      inked(c, dome(-5, 11), hex(0x4a6a3a));
      inked(c, rrect(0, -6, 11, 3, 3), hex(0x7a5636));
      c.fill(star(2.5f, -10, 2, 0.9f, 5), hex(0xd52b1e));
      break;
    case Hat::Bearskin:
      // The ellipse reaches from -27 to -3. Cutting away everything below -4.5 gives the fur a
      // straight lower edge above the eyes.
      inked(c, subtract(ellipse(-0.5f, -15, 9.5f, 12), rect(-12, -4.5f, 12, 10)), kBlack);
      for (int i = 0; i < 5; ++i) c.fill(seg(-6 + i * 3, -22, -6.5f + i * 3, -7, 0.3f), hex(0x3a3a44));
      c.fill(seg(8, -6, 7, 4, 0.6f), kGold);
      break;
    case Hat::Feathered:
      // Both feathers come before brim and crown, which cover their roots.
      inked(c, poly(bezier3({-2, -11}, {-8, -18}, {-18, -14}, {-20, -4})), hex(0x1f3a22));
      inked(c, poly(bezier3({-1, -10}, {-6, -14}, {-14, -10}, {-17, 0})), hex(0x2e5a32));
      inked(c, ellipse(0, -6, 13, 2.6f), kBlack);
      inked(c, dome(-6, 8), kBlack);
      break;
    case Hat::Galea:
      inked(c, ellipse(-1, -13, 8.5f, 4.5f), hex(0xc8102e));
      inked(c, unite(dome(-4.5f), rrect(-8, -2, 3, 6, 2)), metal(kSteel));
      c.fill(rect(-10, -6, 10, -4.6f), kBronze);
      break;
    case Hat::Bicorne:
      inked(c, poly(bezier3({-15, -5}, {-8, -19}, {8, -19}, {15, -5})), kBlack);
      // The cockade is three discs on one centre and has to go from the largest to the smallest.
      inked(c, circle(1, -11, 2.6f), hex(0xffffff));
      c.fill(circle(1, -11, 1.8f), hex(0xef4135));
      c.fill(circle(1, -11, 0.9f), hex(0x0055a4));
      break;
    case Hat::Shako:
      inked(c, poly({{-7, -5}, {7, -5}, {8.5f, -17}, {-8.5f, -17}}), kBlack);
      c.fill(rect(-7.5f, -8, 7.5f, -6.5f), tint);
      inked(c, ellipse(5, -5, 6, 1.6f), kBlack);
      inked(c, ellipse(0, -19.5f, 2.5f, 3), tint);
      c.fill(star(1, -12, 2.2f, 1, 6), kGold);
      break;
    case Hat::Morion:
      inked(c, poly(bezier3({-15, -9}, {-6, -3}, {6, -3}, {15, -9})), metal(kSteel));
      inked(c, dome(-4.8f, 9), metal(kSteel));
      // The comb is painted last, so it stands in front of the dome.
      inked(c, poly(bezier({-7, -6}, {0, -22}, {7, -6})), metal(kSteel));
      break;
    case Hat::Kufi:
      inked(c, rrect(0, -9, 8.5f, 4, 1.5f), tint);
      for (int i = -3; i <= 3; ++i) c.fill(circle(i * 2.4f, -9, 0.7f), hex(0xf5c518));
      break;
    case Hat::Tricorne:
      inked(c, poly({{-14, -6}, {-4, -8}, {0, -6}, {4, -8}, {13, -6}, {9, -15}, {0, -17}, {-9, -15}}), kBlack);
      c.fill(seg(-12, -7, 11, -7, 0.5f), kGold);
      break;
    case Hat::Fez:
      inked(c, poly({{-7, -6}, {7, -6}, {5.5f, -16}, {-5.5f, -16}}), hex(0xc0182a));
      c.fill(polyline({{0, -16}, {-4, -14}, {-6, -9}}, 0.6f), kBlack);
      c.fill(circle(-6, -8.5f, 1.2f), kBlack);
      break;
    case Hat::Turban:
      inked(c, ellipse(0, -10, 10.5f, 6.5f), hex(0xf4f0e6));
      c.fill(seg(-9, -8, 8, -13, 0.5f), hex(0xc9c2b0));
      c.fill(seg(-8, -11.5f, 6, -15, 0.5f), hex(0xc9c2b0));
      inked(c, circle(2, -12, 1.8f), tint);
      inked(c, poly(bezier({2, -13}, {1, -22}, {-4, -21})), hex(0xffffff), 0.8f);
      break;
    case Hat::Pickelhaube:
      inked(c, dome(-4.5f), hex(0x22222a));
      inked(c, poly({{-2, -10}, {2, -10}, {0, -18}}), kGold);
      c.fill(star(2, -7.5f, 2.3f, 1.1f, 6), kGold);
      inked(c, ellipse(6, -4.8f, 6, 1.5f), hex(0x22222a));
      break;
    case Hat::Stahlhelm:
      // The neck guard is united with the dome to get one common outline and one gradient.
      inked(c, unite(dome(-4.5f, 11), poly({{-11, -5}, {-13, 1}, {-7, 0}, {-6, -5}})), metal(hex(0x5f6b52)));
      c.fill(rect(-11, -5.6f, 11, -4.4f), hex(0x3f4a36));
      break;
    case Hat::Jingasa:
      inked(c, poly({{-15, -5}, {15, -5}, {0, -14}}), hex(0xd8b56a));
      c.fill(seg(-8, -7.5f, 8, -7.5f, 0.4f), hex(0xa8853a));
      break;
    case Hat::Kabuto:
      inked(c, poly({{-12, -5}, {-15, 1}, {-7, -1}, {-5, -5}}), hex(0x2a2a3a));
      inked(c, dome(-4.5f), metal(hex(0x3a3a4a)));
      inked(c, polyline({{2, -7}, {-3, -18}}, 1.2f), kGold);
      inked(c, polyline({{2, -7}, {9, -18}}, 1.2f), kGold);
      // Covers the point (2, -7) where the two horns meet.
      c.fill(circle(2, -7, 2), tint);
      break;
    case Hat::Winged:
      inked(c, dome(-4.5f), metal(kSteel));
      inked(c, seg(4, -6, 4, 1, 0.8f), kSteel);
      inked(c, polyline({{-3, -10}, {-8, -15}}, 1), kSteelDark);
      plume(c, 0, -10, tint);
      break;
    case Hat::GreatHelm:
      inked(c, dome(-4.5f), metal(kSteel));
      plume(c, -1, -10, tint);
      // The brim follows the plume and the dome, so it closes the lower edge in front of both.
      inked(c, ellipse(0, -4.8f, 12, 1.8f), metal(kSteelDark));
      break;
    case Hat::Crown:
      inked(c, poly({{-8, -5}, {-9, -15}, {-4.5f, -10}, {0, -17}, {4.5f, -10}, {9, -15}, {8, -5}}), kGold);
      c.fill(circle(0, -8, 1.5f), hex(0xd7263d));
      c.fill(circle(-5, -7.5f, 1.1f), hex(0x2a6bd1));
      c.fill(circle(5, -7.5f, 1.1f), hex(0x2a6bd1));
      break;
    case Hat::Beret:
      inked(c, ellipse(-1.5f, -9, 10, 4), tint);
      c.fill(seg(-1, -13, 0, -14.5f, 0.6f), tint);
      break;
    case Hat::Wizard:
      inked(c, poly({{-11, -5}, {11, -5}, {3, -14}, {-6, -25}, {-3, -13}}), tint);
      inked(c, ellipse(0, -5, 13, 2), tint);
      c.fill(star(1, -11, 2.4f, 1, 5), kGold);
      c.fill(star(-3, -17, 1.4f, 0.6f, 5), kGold);
      break;
    case Hat::Laurel:
      for (int i = 0; i < 9; ++i) {
        // Nine leaves follow the upper arc of the ball from 1.05 pi to 1.93 pi, about 189 to 347
        // degrees. Since y points down, sines are negative there: the fifth leaf, at 268 degrees,
        // sits near y = -11. The leaves themselves are not turned.
        float a = float(M_PI) * (1.05f + i * 0.11f);
        float x = 10 * std::cos(a), y = 10 * std::sin(a) - 1;
        inked(c, ellipse(x, y, 2.2f, 1.2f), hex(0x5aa02c), 0.7f);
      }
      break;
    case Hat::TopHat:
      inked(c, rrect(0, -15, 6.5f, 8, 1), kBlack);
      c.fill(rect(-6.5f, -10, 6.5f, -8), tint);
      inked(c, ellipse(0, -7, 11, 2), kBlack);
      break;
  }
  c.restore();
}

// The origin is the tip and local +y runs to the butt. For an upright spear with its butt 30 below
// the tip, atan2 gives pi/2, the rotation becomes 0 and the shaft runs from 4 to 30. The head
// keeps its size at any length.
void drawSpear(Canvas& c, float bx, float by, float tx, float ty) {
  c.save();
  c.translate(tx, ty);
  c.rotate(std::atan2(by - ty, bx - tx) - float(M_PI) / 2);
  const float len = std::hypot(bx - tx, by - ty);
  inked(c, seg(0, 4, 0, len, 0.75f), hex(0x9a6a3a), 0.8f);
  // Painted after the shaft, so the head covers the shaft's upper end between 4 and 6.
  inked(c, poly({{0, 0}, {2.2f, 4.5f}, {0, 6}, {-2.2f, 4.5f}}), kSteel, 0.8f);
  c.restore();
}

// The blade lies along local +x, starting at the hilt. The curved form bends towards local -y,
// which is up at angle 0 and left when the sword points up. len should be well above 5, since the
// shine runs from 2 to len - 3.
void drawSword(Canvas& c, float hx, float hy, float a, float len, bool curved) {
  c.save();
  c.translate(hx, hy);
  c.rotate(a);
  if (curved)
    inked(c, poly({{1, -1.1f}, {len * 0.55f, -1.8f}, {len, -4}, {len * 0.6f, 0.6f}, {1, 1.1f}}), kSteel, 0.8f);
  else
    inked(c, poly({{1, -1.2f}, {len - 2, -1.2f}, {len, 0}, {len - 2, 1.2f}, {1, 1.2f}}), kSteel, 0.8f);
  c.fill(seg(2, 0, len - 3, 0, 0.3f), withA(hex(0xffffff), 0.7f));
  // The guard overlaps the start of the blade at x = 1 and so has to follow it.
  inked(c, rrect(0.5f, 0, 0.9f, 3.2f, 0.6f), kGold, 0.8f);
  inked(c, seg(-3.5f, 0, -0.5f, 0, 0.9f), hex(0x6b3a1a), 0.8f);
  c.restore();
}

// The string is on the left and the limb bulges right. The middle control point only pulls the
// curve: for h = 20 it lies 12 right of cx, while the limb itself gets to about 5.5.
void drawBow(Canvas& c, float cx, float cy, float h) {
  float hh = h / 2;
  c.fill(seg(cx - 1, cy - hh + 1, cx - 1, cy + hh - 1, 0.35f), hex(0xeeeeee));
  auto arc = bezier({cx - 1, cy - hh}, {cx + h * 0.6f, cy}, {cx - 1, cy + hh});
  // Two strokes of different width take the place of inked, so this outline scales with the canvas
  // instead of keeping a pixel width.
  c.fill(polyline(arc, 1.6f), kInk);
  c.fill(polyline(arc, 0.9f), hex(0x9a5a2a));
}

// (x0, y0) is the rear end and (x1, y1) the muzzle. Stock and barrel are shares of the length: at
// 30 units the stock ends at 13.5 and the barrel starts at 10.5, so they overlap. The gun is
// rotated, not mirrored, so the butt hangs below only when the muzzle points to the right.
void drawMusket(Canvas& c, float x0, float y0, float x1, float y1) {
  float dx = x1 - x0, dy = y1 - y0;
  c.save();
  c.translate(x0, y0);
  c.rotate(std::atan2(dy, dx));
  float len = std::hypot(dx, dy);
  inked(c, poly({{-1, -1.4f}, {len * 0.45f, -1}, {len * 0.45f, 1.2f}, {len * 0.1f, 1.5f}, {-2, 3.5f}, {-3, 1.5f}}),
        hex(0x8a5a2a), 0.8f);
  inked(c, rect(len * 0.35f, -1.2f, len, 0.1f), hex(0x555a66), 0.8f);
  c.fill(rect(len * 0.2f, -1.6f, len * 0.28f, -1), kGold);
  c.restore();
}

void drawArmour(Canvas& c, float cx, float cy, float r, Col m) {
  Shape body = circle(cx, cy, r);
  // The plate is a plain rectangle wider than the ball, and the clip gives it its round edge. It
  // must be popped again before returning.
  c.pushClip(body);
  Shape plate = subtract(rect(cx - r - 1, cy + r * 0.28f, cx + r + 1, cy + r + 1), rect(cx - 0.2f, cy, cx + 0.2f, cy));
  // Only the ink along the upper edge, at 0.28 r below the centre, stays visible, because the
  // other sides fall outside the clip.
  c.fill(grow(plate, 1), kInk);
  c.fill(plate, linear(cx - r, cy, shade(m, 1.3f), cx + r, cy + r, shade(m, 0.7f)));
  c.fill(seg(cx - r, cy + r * 0.62f, cx + r, cy + r * 0.62f, 0.5f), withA(kInk, 0.6f));
  for (float x : {-0.55f, 0.f, 0.55f}) c.fill(circle(cx + x * r, cy + r * 0.45f, 0.8f), kGold);
  c.popClip();
}

// Three discs on one centre: the full radius for the rim, 0.8 for the face and 0.2 for the boss.
// The gradient is centred up and to the left, which makes the face look domed.
void drawRoundShield(Canvas& c, float cx, float cy, float r, Col face, Col rim) {
  inked(c, circle(cx, cy, r), rim);
  c.fill(circle(cx, cy, r * 0.8f), radial(cx - r * 0.3f, cy - r * 0.3f, r, shade(face, 1.2f), shade(face, 0.8f)));
  c.fill(circle(cx, cy, r * 0.2f), rim);
}

// Layers run from the far legs to the trappings. The hooves end 23 units below cy before scaling,
// which tells where the ground is. s must be positive, and bard matters only when barded is set.
void drawHorse(Canvas& c, float cx, float cy, float s, Col coat, Col mane, bool barded, Col bard) {
  c.save();
  c.translate(cx, cy);
  c.scale(s);
  Col dark = shade(coat, 0.75f);
  // far legs
  for (float x : {-8.f, 8.f}) inked(c, rrect(x + 2, 15, 1.8f, 7, 1.5f), dark);
  // tail
  inked(c, poly(bezier3({-12, 3}, {-20, 2}, {-21, 14}, {-17, 18})), mane);
  // Strokes the same curve again to thicken the tail beyond the filled area.
  c.fill(polyline(bezier3({-12, 3}, {-20, 2}, {-21, 14}, {-17, 18}), 1.6f), mane);
  // neck and head
  Shape neck = poly({{6, 2}, {13, -7}, {18, -8}, {19, -3}, {14, 6}});
  Shape head = poly({{13, -9}, {17, -12}, {24, -4}, {23, -1}, {19, -1}, {14, -4}});
  Shape body = ellipse(0, 7, 14, 7.5f);
  Shape all = unite(unite(neck, head), body);
  // Neck, head and body get one common ink layer. The near legs are painted over it and the coat
  // fill comes after them, so the leg tops vanish into the belly without a line.
  c.fill(grow(all, 1.f / c.unitScale()), kInk);
  // near legs
  for (float x : {-10.f, 6.f}) inked(c, rrect(x, 16, 2, 7, 1.5f), coat);
  for (float x : {-10.f, 6.f}) c.fill(rect(x - 2, 21.5f, x + 2, 23), hex(0x2a2020));
  c.fill(all, linear(0, -2, shade(coat, 1.15f), 0, 14, shade(coat, 0.85f)));
  // The ear needs the finished coat beneath it, as its base overlaps the head.
  inked(c, poly({{14, -10}, {15.5f, -15}, {17, -11}}), coat, 0.8f);
  c.fill(circle(19, -7, 1.1f), kInk);
  c.fill(circle(22.3f, -2.5f, 0.6f), kInk);
  c.fill(polyline({{15, -11}, {12, -6}, {8, -1}, {5, 2}}, 1.6f), mane);
  if (barded) {
    // The body is grown by 0.5 so the cloth stands out a little from the coat, and cut at y = 6 so
    // it covers only the lower half. It also hides the tops of the legs.
    Shape cloth = intersect(grow(body, 0.5f), rect(-15, 6, 15, 16));
    inked(c, cloth, bard);
    for (int i = -2; i <= 2; ++i) c.fill(circle(i * 5.f, 14, 1.3f), shade(bard, 1.4f));
    inked(c, intersect(neck, rect(0, -10, 20, 3)), withA(kSteel, 1.f), 0.6f);
  }
  c.restore();
}

// The frame leans left as it rises, and the feathers stick out to that side.
void drawWings(Canvas& c, float cx, float cy, float s, Col feather) {
  c.save();
  c.translate(cx, cy);
  c.scale(s);
  inked(c, seg(0, 4, -2, -14, 1.1f), hex(0x8a5a2a));
  for (int i = 0; i < 6; ++i) {
    // Feathers are 3.4 high but only 3.3 apart, so they just overlap, and each lower one covers
    // the edge of the one above. Their centres go from -14 down to 2.5.
    float y = -14 + i * 3.3f;
    inked(c, ellipse(-4 - i * 0.3f, y, 3.8f, 1.7f), feather, 0.7f);
  }
  c.restore();
}

}  // namespace art
