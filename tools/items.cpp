// Hero items, 64 x 64: hats, backs, left-hand and right-hand pieces. One
// table holds every item's name beside the drawing that shows it, in the
// order of the game's item ids; the generator also writes the names, so a
// test holds them against the game's own item list.
#include <cmath>
#include <fstream>

#include "ball.h"
#include "gear.h"
#include "jobs.h"
#include "shapes.h"

namespace art {

namespace {
// In each pair A is the light end of a shading and B the dark end.
const Col kSteelA = hex(0xe6e9ef), kSteelB = hex(0x7c8393), kGoldA = hex(0xffe27a), kGoldB = hex(0xd08a10);
const Col kWoodA = hex(0xc08a52), kWoodB = hex(0x7a4a22);

// A shading across a round piece lying along local x: light above, dark below.
Paint across(float r, Col light, Col dark) { return linear(0, -r, light, 0, r, dark); }
// The light end is at y0 and the dark end at y1, both in the current coordinates, so inside a
// rotated drawing the shading turns with the piece.
Paint gold(float y0, float y1) { return linear(0, y0, kGoldA, 0, y1, kGoldB); }

// Both star radii scale with s, so the shape stays the same; at s = 1 the points reach 2.6 units
// from the centre.
void sparkle(Canvas& c, float x, float y, float s) { c.fill(star(x, y, 2.6f * s, 0.8f * s, 4), hex(0xffffff)); }

// The eye holes are not cut out. They are the gaps the steel leaves over the dark block: x 23 to
// 29.2 and 34.8 to 41, between the cheeks and the nose guard. Widening either piece narrows the
// eyes.
void ironHelmet(Canvas& c) {
  c.fill(rrect(32, 47, 13, 7, 3), hex(0x2a2c36));  // the dark inside, seen through the eye holes
  Shape dome = intersect(circle(32, 40, 21), rect(0, 0, 64, 41));
  Shape cheeks = unite(rrect(17, 45, 6, 9, 3), rrect(47, 45, 6, 9, 3));
  Shape nose = rrect(32, 47, 2.8f, 8, 1.2f);
  // The three parts are joined before inking so that one outline runs round the whole helmet, with
  // no lines across the joins.
  inked(c, unite(unite(dome, cheeks), nose), linear(14, 0, kSteelA, 50, 0, kSteelB), 1.5f);
  inked(c, rrect(32, 20, 2.2f, 1.5f, 1), kSteelB);
  c.fill(seg(32, 21, 32, 38, 1.6f), withA(hex(0xffffff), 0.45f));
  inked(c, rrect(32, 40, 22, 3.4f, 1.5f), linear(0, 37, hex(0xb8bec9), 0, 44, hex(0x5d6372)), 1.2f);
  for (float x : {15.f, 23.f, 41.f, 49.f}) c.fill(circle(x, 40, 1.4f), hex(0xf2f4f8));
  c.fill(ellipse(24, 28, 6, 3.5f), withA(hex(0xffffff), 0.5f));
}

// A scholar's square cap with its tassel.
void thinkingCap(Canvas& c) {
  // The skull part goes first because the board hides its top: at x 17 the board's lower edge is
  // at about y 28.6, below the cap's edge at y 27.
  inked(c, unite(rect(17, 27, 47, 40), ellipse(32, 40, 15, 7)), linear(0, 26, hex(0x3949ab), 0, 48, hex(0x1a237e)),
        1.5f);
  inked(c, poly({{32, 11}, {60, 23}, {32, 35}, {4, 23}}), linear(0, 11, hex(0x5c6bc0), 0, 35, hex(0x283593)), 1.5f);
  c.fill(poly({{32, 13.5f}, {55, 23}, {32, 16.5f}, {9, 23}}), withA(hex(0xffffff), 0.18f));
  // The cord is laid twice, thick in ink and thin in gold, which gives it a dark edge. The tassel
  // and the button come later and cover its two ends.
  c.fill(polyline({{32, 23}, {50, 27}, {51, 40}}, 1.1f), kInk);
  c.fill(polyline({{32, 23}, {50, 27}, {51, 40}}, 0.6f), kGoldA);
  inked(c, poly({{48.5f, 39}, {53.5f, 39}, {55, 50}, {47, 50}}), gold(39, 50), 1.f);
  for (float x : {49.5f, 51.f, 52.5f}) c.fill(seg(x, 43, x, 49.5f, 0.3f), withA(kGoldB, 0.9f));
  inked(c, circle(32, 23, 2.6f), kGoldA, 1.f);
}

void featheredHat(Canvas& c) {
  const Col felt = hex(0x9c1f2e);
  inked(c, ellipse(32, 45, 27, 7), linear(0, 38, shade(felt, 1.2f), 0, 52, shade(felt, 0.7f)), 1.5f);
  // The added rectangle fills out the lower rounded corners of the crown, so its sides run
  // straight down into the band.
  inked(c, unite(rrect(32, 35, 14, 11, 7), rect(18, 35, 46, 44)), linear(18, 0, shade(felt, 1.25f), 46, 0, shade(felt, 0.8f)),
        1.5f);
  inked(c, rect(18, 38.5f, 46, 43), gold(38, 43), 1.f);
  // a full plume rises from the band and sweeps back over the crown
  std::vector<V2> plume = bezier3({40, 41}, {30, 22}, {20, 6}, {4, 9}, 18);
  // The second curve starts at the tip (4, 9), where the first one stopped, and returns to the
  // band at (49, 38). The polygon closes with a short edge beside the band.
  append(plume, bezier3({4, 9}, {8, -1}, {40, -2}, {49, 38}, 18));
  inked(c, poly(plume), linear(44, 38, hex(0xfffdf6), 4, 6, hex(0xbfe0ff)), 1.3f);
  const auto rib = bezier3({45, 39}, {36, 16}, {24, 6}, {6, 7}, 18);
  c.fill(polyline(rib, 0.55f), withA(hex(0x7a8aa0), 0.8f));
  // Every second point of the rib carries one barb on each side. The bounds leave both ends of the
  // rib bare.
  for (size_t i = 2; i + 1 < rib.size(); i += 2) {
    const V2 p = rib[i];
    c.fill(seg(p.x, p.y, p.x - 3.5f, p.y + 4.5f, 0.4f), withA(hex(0x9fb4cc), 0.8f));
    c.fill(seg(p.x, p.y, p.x + 1.5f, p.y - 4.5f, 0.4f), withA(hex(0x9fb4cc), 0.8f));
  }
  // The jewel is drawn last to cover the foot of the rib at (45, 39), which is about 1.8 from its
  // centre and so within its radius of 2.4.
  inked(c, circle(44, 40.5f, 2.4f), hex(0xffd54a), 0.8f);
}

void goldenCrown(Canvas& c) {
  // The velvet must come before the gold, as it shows only between the points: at x 28 it reaches
  // up to about y 20, while the gold dips to y 30.
  c.fill(intersect(ellipse(32, 34, 19, 14), rect(0, 0, 64, 42)), hex(0xb71c1c));  // velvet inside
  // The outline goes from the lower left over five points to the lower right. Its straight closing
  // edge at y 46 disappears behind the band, which spans y 39 to 49.
  const std::vector<V2> top = {{13, 46}, {10, 20}, {19, 32}, {22, 15}, {28, 30}, {32, 9},
                               {36, 30}, {42, 15}, {45, 32}, {54, 20}, {51, 46}};
  inked(c, poly(top), linear(0, 9, kGoldA, 0, 46, kGoldB), 1.5f);
  inked(c, rrect(32, 44, 21, 5, 2), linear(0, 39, hex(0xffe9a0), 0, 49, hex(0xc07a08)), 1.2f);
  // These are the five tips of the outline above, repeated by hand, so a tip that moves needs its
  // pearl moved too.
  for (V2 p : {V2{10, 20}, V2{22, 15}, V2{32, 9}, V2{42, 15}, V2{54, 20}}) inked(c, circle(p.x, p.y, 2.6f), hex(0xfff8e7), 0.8f);
  inked(c, ellipse(32, 44, 3.2f, 2.8f), hex(0xe53935), 0.8f);
  for (float x : {20.f, 44.f}) inked(c, ellipse(x, 44, 2.4f, 2.2f), hex(0x1e88e5), 0.8f);
  c.fill(ellipse(24, 25, 2, 6), withA(hex(0xffffff), 0.45f));
}

void redCape(Canvas& c) {
  const float X = 32;
  std::vector<V2> p = {{X - 10, 10}, {X + 10, 10}};
  append(p, bezier({X + 10, 10}, {X + 20, 34}, {X + 22, 56}, 8));
  // The control point lies above the corners, so the hem rises in the middle to y (56 + 2 * 52 +
  // 56) / 4 = 54. Each curve begins where the one before ended, which keeps the outline closed.
  append(p, bezier({X + 22, 56}, {X, 52}, {X - 22, 56}, 8));
  append(p, bezier({X - 22, 56}, {X - 20, 34}, {X - 10, 10}, 8));
  inked(c, poly(p), linear(X - 20, 0, hex(0xe53935), X + 20, 0, hex(0x9a1b1b)), 1.5f);
  c.fill(seg(X - 4, 20, X - 9, 50, 0.8f), withA(kInk, 0.25f));
  c.fill(seg(X + 5, 20, X + 10, 50, 0.8f), withA(kInk, 0.25f));
  inked(c, circle(X, 11, 4), hex(0xffd54a));
}

// A hooded wool cloak with a wooden toggle and a patch from the road.
void travelCloak(Canvas& c) {
  const Col wool = hex(0x6f8a3a);
  std::vector<V2> body = {{22, 18}, {42, 18}};
  append(body, bezier({42, 18}, {54, 36}, {56, 56}, 8));
  // The hem steps 6 units left each time, from x 56 to x 8, with y alternating between 57 and 53.
  // It runs right to left so that the left side can follow on from (8, 56).
  for (int i = 0; i <= 8; ++i) body.push_back({56 - i * 6.f, i % 2 ? 53.f : 57.f});  // a frayed hem
  append(body, bezier({8, 56}, {10, 36}, {22, 18}, 8));
  inked(c, poly(body), linear(8, 0, shade(wool, 1.2f), 56, 0, shade(wool, 0.7f)), 1.5f);
  c.fill(seg(32, 28, 31, 54, 0.9f), withA(kInk, 0.4f));
  // The folds spread away from the middle: the left one goes from x 21 to 16, the right one from
  // 43 to 48.
  for (float x : {21.f, 43.f}) c.fill(seg(x, 30, x + (x < 32 ? -5 : 5), 52, 0.7f), withA(kInk, 0.22f));
  inked(c, rrect(44, 44, 4.5f, 4, 1), hex(0x8d6e4a), 1.f);
  for (float y : {41.f, 47.f}) c.fill(seg(40.5f, y, 47.5f, y, 0.3f), hex(0xf0e0c0));
  std::vector<V2> hood = bezier3({18, 26}, {14, 6}, {50, 6}, {46, 26}, 16);
  // The hood covers the cloak's neck edge at y 18, so it comes after the body, and the dark face
  // opening goes on top of it.
  inked(c, poly(hood), linear(0, 5, shade(wool, 1.3f), 0, 26, shade(wool, 0.85f)), 1.5f);
  c.fill(ellipse(32, 20, 8, 7.5f), linear(0, 12, hex(0x1e2414), 0, 28, hex(0x3a4426)));
  c.fill(seg(26, 28, 38, 28, 0.8f), hex(0x5d4037));
  inked(c, rrect(32, 28.5f, 4, 1.6f, 1.4f), hex(0xa1887f), 0.8f);
}

// A night-blue mantle with a standing collar, gold trim, stars and a moon.
void mageMantle(Canvas& c) {
  const Col cloth = hex(0x3f2a9e);
  std::vector<V2> body = {{21, 20}, {43, 20}};
  append(body, bezier({43, 20}, {54, 36}, {57, 56}, 8));
  append(body, bezier({57, 56}, {32, 51}, {7, 56}, 10));
  append(body, bezier({7, 56}, {10, 36}, {21, 20}, 8));
  Shape mantle = poly(body);
  inked(c, mantle, linear(8, 0, shade(cloth, 1.35f), 56, 0, shade(cloth, 0.7f)), 1.5f);
  // The gold trim follows the same shape that was just inked, which is why the mantle is kept in a
  // variable.
  c.stroke(mantle, hex(0xffd54a), 1.6f);
  c.fill(seg(32, 24, 32, 52, 1.f), hex(0xffd54a));
  std::vector<V2> collar = bezier({18, 25}, {13, 17}, {15, 9}, 6);
  append(collar, bezier({15, 9}, {25, 17}, {32, 16}, 6));
  append(collar, bezier({32, 16}, {39, 17}, {49, 9}, 6));
  append(collar, bezier({49, 9}, {51, 17}, {46, 25}, 6));
  // The four curves meet in peaks at (15, 9) and (49, 9) with a dip at (32, 16) between them. The
  // closing edge at y 25 covers the top of the gold seam, which starts at y 24.
  inked(c, poly(collar),
        linear(0, 6, hex(0x7e57c2), 0, 24, hex(0x4527a0)), 1.3f);
  inked(c, circle(32, 22, 3), hex(0xffd54a), 0.8f);
  for (V2 s : {V2{22, 34}, V2{43, 31}, V2{18, 47}, V2{46, 46}, V2{38, 41}}) c.fill(star(s.x, s.y, 3.2f, 1.3f, 5), hex(0xffe082));
  // The moon is one disc less a smaller one shifted 2.5 units to the upper right. It is thickest
  // at the lower left, 4.2 + 2.5 - 3.6 = 3.1 units, and open on the other side.
  c.fill(subtract(circle(25, 42, 4.2f), circle(27, 40.5f, 3.6f)), hex(0xfff3c4));
}

// A curve from a to b bulging by `bulge` to its left (seen going from a to b).
std::vector<V2> scallop(V2 a, V2 b, float bulge) {
  // The points a and b must differ, because their distance n is a divisor. The control point is
  // moved by the full bulge, but a quadratic curve goes only half way to it, so a bulge of 3 shows
  // as 1.5. A negative bulge turns the curve to the other side.
  const float dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
  const V2 mid = {(a.x + b.x) / 2 + dy / n * bulge, (a.y + b.y) / 2 - dx / n * bulge};
  return bezier(a, mid, b, 6);
}

// The left wing: its leading edge climbs from the shoulder at (29, 30) to
// the tip at the upper left, its feathers hang in rounded rows below.
void wing(Canvas& c) {
  // The tips run from the wing's point down and back to the shoulder, continuing the leading edge,
  // so the outline is one closed loop. Their bulge is negative to push the feathers outward:
  // between (3, 9) and (2, 19) the curve swings left.
  const std::vector<V2> tips = {{3, 9}, {2, 19}, {5, 28}, {10, 36}, {17, 42}, {25, 45}, {30, 40}};
  std::vector<V2> outline = bezier3({30, 30}, {26, 16}, {16, 8}, {3, 9}, 14);
  for (size_t i = 0; i + 1 < tips.size(); ++i) append(outline, scallop(tips[i], tips[i + 1], -3));
  inked(c, poly(outline), linear(3, 9, hex(0xffffff), 30, 44, hex(0xdfe6f5)), 1.4f);
  const std::vector<V2> rows[2] = {{{11, 14}, {11, 22}, {15, 29}, {20, 34}, {27, 36}},
                                   {{19, 17}, {20, 24}, {25, 29}, {30, 31}}};
  for (const auto& row : rows)
    for (size_t i = 0; i + 1 < row.size(); ++i) c.fill(polyline(scallop(row[i], row[i + 1], -2.5f), 0.5f), withA(hex(0x8a9ab8), 0.9f));
  // Each inner tip gets a quill that runs 35 percent of the way towards (30, 32). The first and
  // last tips belong to the edges of the wing and get none.
  for (size_t i = 1; i + 1 < tips.size(); ++i)
    c.fill(seg(tips[i].x, tips[i].y, tips[i].x + (30 - tips[i].x) * 0.35f, tips[i].y + (32 - tips[i].y) * 0.35f, 0.4f),
           withA(hex(0xb0bcd4), 0.9f));
  // This repeats the curve that opens the outline, and the two must stay equal or the gold edge
  // leaves the wing.
  c.fill(polyline(bezier3({30, 30}, {26, 16}, {16, 8}, {3, 9}, 14), 1.1f), kGoldA);
}

void wingsOfGlory(Canvas& c) {
  c.fill(circle(32, 30, 24), radial(32, 30, 24, withA(hex(0xfff59d), 0.75f), withA(hex(0xfff59d), 0)));
  wing(c);
  c.save();
  // Moving by 64 and then flipping x sends x to 64 - x, so the shoulder at 30 lands at 34. The
  // restore ends the mirroring before the star, which covers the gap between the wings.
  c.translate(64, 0);
  c.scale(-1, 1);
  wing(c);
  c.restore();
  inked(c, star(32, 33, 7.5f, 3.2f, 5), gold(26, 40), 1.2f);
  sparkle(c, 12, 48, 1.f), sparkle(c, 53, 50, 0.8f), sparkle(c, 32, 12, 0.9f);
}

void woodenShield(Canvas& c) {
  drawRoundShield(c, 32, 32, 22, hex(0xb07a44), hex(0x6d4c41));
  // The plank lines fall at x 24, 32 and 40; the boss is drawn afterwards and hides the middle of
  // the centre one.
  for (int i = -1; i <= 1; ++i) c.fill(seg(32 + i * 8.f, 16, 32 + i * 8.f, 48, 0.6f), withA(kInk, 0.35f));
  c.fill(circle(32, 32, 5), kSteelB);
}

void towerShield(Canvas& c) {
  Shape s = rrect(32, 31, 15, 25, 5);
  inked(c, s, linear(17, 0, hex(0x1e88e5), 47, 0, hex(0x0d47a1)), 1.5f);
  c.stroke(rrect(32, 31, 12, 22, 4), hex(0xffd54a), 2);
  c.fill(unite(rect(30, 16, 34, 46), rect(23, 26, 41, 30)), hex(0xffd54a));
  // The rivets sit on the gold border at its rounded corners, so they depend on that border's
  // size.
  for (V2 r : {V2{21, 10}, V2{43, 10}, V2{21, 52}, V2{43, 52}}) c.fill(circle(r.x, r.y, 1.3f), hex(0xfff3c4));
}

// A brass spyglass lying from the lower left (eyepiece) to the upper right (lens).
void spyglass(Canvas& c) {
  // The tubes are laid out along a level x axis and turned as a whole, so lengths and joins can be
  // changed without trigonometry.
  c.save();
  c.translate(31, 34);
  c.rotate(-0.62f);
  const Col brassA = hex(0xffe9a0), brassB = hex(0xa86f12);
  inked(c, rrect(-21, 0, 7, 3.4f, 1.2f), across(3.4f, brassA, brassB), 1.2f);
  inked(c, rrect(-7, 0, 8, 4.8f, 1.2f), across(4.8f, brassA, brassB), 1.2f);
  inked(c, rrect(12, 0, 12, 6.6f, 1.5f), across(6.6f, brassA, brassB), 1.2f);
  inked(c, rrect(5, 0, 5, 6.9f, 1), across(6.9f, hex(0x8d6e63), hex(0x4e342e)), 1.f);  // leather grip
  // The rings hide the joins, where the tubes overlap around x -14 and x 1. Each is a little
  // taller than the tube it clasps: 5.4 against 4.8, and 7.2 against the grip's 6.9.
  for (float x : {-14.f, 1.f}) inked(c, rrect(x, 0, 1.4f, x < 0 ? 5.4f : 7.2f, 0.6f), across(7, hex(0xfff3c4), brassB), 0.8f);
  inked(c, rrect(25, 0, 2.4f, 7.8f, 1), across(7.8f, hex(0xfff3c4), brassB), 1.f);
  c.fill(ellipse(27.8f, 0, 1.4f, 6.2f), hex(0x9fd8ff));
  c.fill(ellipse(27.8f, -2.5f, 0.8f, 2), hex(0xffffff));
  inked(c, rrect(-29, 0, 1.4f, 2.6f, 0.6f), hex(0x3e2723), 0.8f);
  c.restore();
}

void spellBook(Canvas& c) {
  inked(c, rrect(35, 34, 16, 21, 3), hex(0xfff5dc), 1.5f);  // the pages
  // The cover reaches x 48 and is drawn over these lines, so only the last three, from x 48.6 to
  // 50.2, remain as page edges.
  for (int i = 0; i < 5; ++i) c.fill(seg(47 + i * 0.8f, 15, 47 + i * 0.8f, 53, 0.25f), withA(hex(0xbfa77a), 0.8f));
  Shape cover = rrect(31, 32, 17, 22, 3);
  inked(c, cover, linear(14, 10, hex(0xc62828), 48, 54, hex(0x7f1010)), 1.5f);
  inked(c, rect(14, 10, 19, 54), linear(14, 0, hex(0x6d0c0c), 19, 0, hex(0x9c1a1a)), 1.f);  // the spine
  for (V2 k : {V2{48, 10}, V2{48, 54}}) {
    // The sign points each corner piece into the cover: the top one goes down from y 10 to 18, the
    // bottom one up from 54 to 46.
    const float s = k.y < 32 ? 1 : -1;
    inked(c, poly({{k.x, k.y}, {k.x - 8, k.y}, {k.x, k.y + 8 * s}}), gold(k.y - 8, k.y + 8), 0.8f);
  }
  c.fill(circle(32, 32, 12), radial(32, 32, 12, withA(hex(0xfff59d), 0.6f), withA(hex(0xfff59d), 0)));
  c.stroke(circle(32, 32, 8.5f), hex(0xffd54a), 1.4f);
  inked(c, star(32, 32, 7, 2.9f, 5), gold(25, 39), 0.8f);
  inked(c, rrect(49, 32, 3.5f, 3.4f, 1), gold(28, 36), 0.8f);  // the clasp
  inked(c, poly({{38, 53}, {42, 53}, {42, 61}, {40, 59}, {38, 61}}), hex(0x43a047), 0.8f);
  sparkle(c, 12, 8, 0.9f), sparkle(c, 56, 12, 0.8f);
}

void sabre(Canvas& c) {
  c.save();
  // The origin is placed at the hilt, with the blade along positive x and the grip along negative
  // x, so the turn swings the sabre about the hand.
  c.translate(17, 47);
  c.rotate(-0.78f);
  std::vector<V2> blade = bezier3({4, -2.4f}, {22, -3.6f}, {38, -6}, {50, -13}, 14);
  append(blade, bezier3({50, -13}, {40, -3}, {22, 2.6f}, {4, 2.4f}, 14));
  inked(c, poly(blade), linear(0, -4, kSteelA, 0, 3, hex(0x98a0ae)), 1.3f);
  c.fill(polyline(bezier3({6, -0.8f}, {22, -1.6f}, {36, -3.6f}, {46, -9.5f}, 12), 0.45f), withA(hex(0xffffff), 0.8f));
  c.fill(polyline(bezier({3, 5}, {-5, 10}, {-14, 3.2f}), 2.1f), kInk);
  c.fill(polyline(bezier({3, 5}, {-5, 10}, {-14, 3.2f}), 1.2f), kGoldA);
  // The guard comes after the hand bow to cover its front end at (3, 5); the pommel does much the
  // same at the back.
  inked(c, rrect(3, 0, 1.8f, 6.5f, 1), gold(-6, 6), 1.f);
  inked(c, rrect(-5.5f, 0, 7, 2.4f, 1.2f), hex(0x5d3a1e), 1.f);
  for (float x : {-10.f, -7.f, -4.f, -1.f}) c.fill(seg(x, -2, x + 1.5f, 2, 0.35f), kGoldA);
  inked(c, circle(-14, 0, 3), gold(-3, 3), 1.f);
  c.restore();
}

void longSpear(Canvas& c) {
  c.save();
  c.translate(32, 32);
  // Turned by 45 degrees, the head's tip at 41 lands near (61, 3), just inside the 64-unit
  // picture. A longer spear would be cut off.
  c.rotate(-float(M_PI) / 4);
  inked(c, seg(-36, 0, 22, 0, 1.7f), across(1.7f, kWoodA, kWoodB), 1.2f);
  inked(c, rrect(-37, 0, 2.5f, 2.2f, 1), kSteelB, 1.f);
  std::vector<V2> head = bezier({20, 0}, {27, -7}, {41, 0}, 10);
  append(head, bezier({41, 0}, {27, 7}, {20, 0}, 10));
  inked(c, poly(head), linear(0, -6, kSteelA, 0, 6, kSteelB), 1.2f);
  c.fill(seg(23, 0, 38, 0, 0.5f), withA(hex(0x5d6372), 0.7f));
  inked(c, rrect(19, 0, 2.5f, 2.6f, 0.8f), kSteelB, 1.f);
  c.restore();
  // a red tassel hangs under the head
  for (int i = -1; i <= 1; ++i) {
    const float x = 45 + i * 1.6f;
    // The tassel is drawn after the restore, so it hangs straight down in picture coordinates. Its
    // strands share the top at (45, 21) and end at x 42.4, 45 and 47.6. The knot's place does not
    // follow the spear if that is turned.
    c.fill(seg(45, 21, x + i, 31, 1.3f), kInk);
    c.fill(seg(45, 21, x + i, 31, 0.8f), hex(0xe53935));
  }
}

void musket(Canvas& c) {
  c.save();
  c.translate(34, 32);
  c.rotate(-0.6f);
  c.scale(1.1f);
  inked(c, rect(-6, -3.2f, 32, -0.6f), across(1.5f, hex(0x9aa1ae), hex(0x3d414c)), 1.1f);  // barrel
  inked(c, rrect(32, -1.9f, 1, 1.8f, 0.4f), hex(0x3d414c), 0.8f);
  std::vector<V2> stock = {{-31, -2}, {-14, -2}, {-6, -0.8f}, {24, -0.8f}, {24, 1.6f}, {-4, 2.2f}, {-12, 3}};
  append(stock, bezier({-12, 3}, {-22, 5}, {-32, 9}, 6));
  inked(c, poly(stock), linear(0, -2, kWoodA, 0, 9, kWoodB), 1.2f);
  // The bands reach from above the barrel to below the stock's top edge, so they must follow both
  // to appear wrapped round them.
  for (float x : {6.f, 18.f}) inked(c, rect(x, -3.6f, x + 1.8f, 2), gold(-3, 2), 0.8f);
  inked(c, rrect(-9, -1.2f, 3.5f, 2.4f, 0.8f), across(2.4f, hex(0xc9ced8), hex(0x5d6372)), 0.8f);  // lock
  c.fill(polyline({{-10, -3.4f}, {-12, -6.5f}, {-9.5f, -7}}, 0.8f), kInk);
  c.fill(polyline(bezier({-14, 2.6f}, {-11, 7.5f}, {-6, 2.4f}), 0.6f), kGoldB);
  c.fill(seg(-4, 0.6f, 22, 0.6f, 0.3f), withA(hex(0x3a2410), 0.8f));
  c.restore();
}

void magicWand(Canvas& c) {
  c.fill(seg(18, 50, 40, 20, 2.5f), kInk);
  c.fill(seg(18, 50, 40, 20, 1.8f), hex(0x5d4037));
  c.fill(seg(18, 50, 22, 44.5f, 1.8f), hex(0xfff3c4));
  c.fill(circle(44, 15, 12), radial(44, 15, 12, withA(hex(0xfff59d), 0.7f), withA(hex(0xfff59d), 0)));
  inked(c, star(44, 15, 8, 3.5f, 5), hex(0xffd54a));
  // The sparkles zigzag: x is 30, 39, 48 and 57 while y alternates between 10 and 36.
  for (int i = 0; i < 4; ++i) sparkle(c, 30 + i * 9.f, 10 + (i % 2) * 26.f, 1.f);
}

// The drawing is a plain function pointer, so a function put in the table cannot carry captured
// state.
struct ItemPicture {
  const char* name;
  void (*draw)(Canvas&);
};
// By item id, from 1: hats 1-4, backs 5-8, left hand 9-12, right hand 13-16.
const ItemPicture kItemPictures[] = {
    {"Iron Helmet", ironHelmet},     {"Thinking Cap", thinkingCap}, {"Feathered Hat", featheredHat},
    {"Golden Crown", goldenCrown},   {"Red Cape", redCape},         {"Travel Cloak", travelCloak},
    {"Mage Mantle", mageMantle},     {"Wings of Glory", wingsOfGlory}, {"Wooden Shield", woodenShield},
    {"Tower Shield", towerShield},   {"Spyglass", spyglass},        {"Spell Book", spellBook},
    {"Sabre", sabre},                {"Long Spear", longSpear},     {"Musket", musket},
    {"Magic Wand", magicWand},
};

void item(Canvas& c, const ItemPicture& p) {
  // The soft ground shadow goes down first so that the item covers it.
  c.fill(ellipse(32, 58, 20, 4), withA(hex(0x000000), 0.2f), 2.5f);
  p.draw(c);
}
}  // namespace

void registerItems() {
  int id = 0;
  // The number is raised before use, so the first row becomes 1.png and the sixteenth 16.png;
  // inserting a row renumbers those after it. Capturing p by reference works because the table
  // lives as long as the program.
  for (const ItemPicture& p : kItemPictures)
    png("img/items/" + std::to_string(++id) + ".png", 64, 64, [&p](Canvas& c) { item(c, p); });
  jobs().push_back({"img/items/names.txt", [](const std::string& full) {
                      std::ofstream out(full);
                      for (const ItemPicture& p : kItemPictures) out << p.name << "\n";
                      // If the file cannot be opened the stream is already in a failed state, the
                      // writes do nothing and the job returns false.
                      return bool(out);
                    }});
}

}  // namespace art
