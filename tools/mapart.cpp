// Scenario map pictures: ground tile and edge pieces, environment obstacles
// and map objects (castle, mines, towers, treasures...), all 32 x 32.
#include <cmath>

#include "ball.h"
#include "gear.h"
#include "jobs.h"
#include "scenery.h"
#include "shapes.h"

namespace art {

namespace {
const Col kStone = hex(0xf2eee6), kStoneD = hex(0xc8c0b4);

void groundTile(Canvas& c) {
  c.fill(rect(0, 0, 32, 32), hex(0xf4f4f4));
  for (int i = 0; i < 22; ++i) {
    float x = 32 * hash01(i * 3 + 1), y = 32 * hash01(i * 3 + 2);
    c.fill(circle(x, y, 0.6f + hash01(i * 3 + 3)), withA(hex(0xd8d8d8), 0.6f));
  }
  for (int i = 0; i < 6; ++i) {
    float x = 32 * hash01(i + 70), y = 32 * hash01(i + 90);
    c.fill(seg(x, y, x + 1.5f, y - 2.5f, 0.4f), withA(hex(0xc8c8c8), 0.7f));
  }
}

// The lower ground's band along this cell's south edge, 8 deep, in the
// ground's own texture. Its rim waves with a period of 16, so it is back on
// its baseline at both sides and in the middle: bands of neighbouring cells
// join, and at each side it meets a corner piece or a band up the side at
// its full depth. An open end (the diagonal there holds the same lower
// ground, whose band runs up this cell's side) rounds the inner corner
// between the two bands.
constexpr float kBand = 24, kFillet = 8;
float rimY(float x) { return kBand + 1.1f * std::sin(x * 6.2831853f / 16); }

void textured(Canvas& c, const Shape& s) {
  c.pushClip(s);
  groundTile(c);
  c.popClip();
}

void edge(Canvas& c, bool westOpen, bool eastOpen) {
  std::vector<V2> rim;
  for (int i = 0; i <= 32; ++i) rim.push_back({(float)i, rimY((float)i)});
  std::vector<V2> band = rim;
  band.front().x = -1;
  band.back().x = 33;
  band.push_back({33, 33});
  band.push_back({-1, 33});
  Shape shape = poly(band);
  // Inner corners: the square between the band and the side band, less the
  // circle that rounds it.
  const Shape hollow = circle(16, 16, kFillet);
  if (westOpen) shape = unite(shape, subtract(rect(-1, 16, 16, 25), hollow));
  if (eastOpen) shape = unite(shape, subtract(rect(16, 16, 33, 25), hollow));
  textured(c, shape);
  // The rim's line, except where an open end hands over to the fillet.
  std::vector<V2> line;
  for (const V2& p : rim)
    if ((!westOpen || p.x >= 16) && (!eastOpen || p.x <= 16)) line.push_back(p);
  const Col ink = withA(hex(0xb0b0b0), 0.8f);
  if (line.size() > 1) c.fill(polyline(line, 0.5f), ink);
  if (westOpen) c.fill(polyline(arcPts(16, 16, kFillet, kFillet, 1.5708f, 3.1416f, 12), 0.5f), ink);
  if (eastOpen) c.fill(polyline(arcPts(16, 16, kFillet, kFillet, 0.f, 1.5708f, 12), 0.5f), ink);
}

// The lower ground rounding an outer corner at this cell's south-west
// corner, between two bands that end square at that corner.
void corner(Canvas& c) {
  textured(c, circle(0, 32, 32 - kBand));
  c.fill(polyline(arcPts(0, 32, 32 - kBand, 32 - kBand, -1.5708f, 0.f, 12), 0.5f),
         withA(hex(0xb0b0b0), 0.8f));
}

void environment(Canvas& c, int k) {
  switch (k) {
    case 0:  // eraser
      c.save();
      c.translate(16, 16);
      c.rotate(-0.6f);
      inked(c, rrect(-3, 0, 9, 6, 2), hex(0xff8a80));
      inked(c, rrect(7, 0, 5, 6, 2), hex(0x90caf9));
      c.restore();
      break;
    case 1:
      roundTree(c, 11, 29, 0.62f, hex(0x43a047));
      roundTree(c, 22, 31, 0.7f, hex(0x388e3c));
      break;
    case 2:
      rock(c, 12, 27, 0.9f);
      rock(c, 22, 29, 0.7f);
      break;
    case 3:  // hills
      inked(c, poly(bezier({1, 29}, {11, 6}, {22, 29})), linear(0, 8, hex(0xaed581), 0, 29, hex(0x7cb342)));
      inked(c, poly(bezier({12, 30}, {22, 12}, {31, 30})), linear(0, 12, hex(0x9ccc65), 0, 30, hex(0x689f38)));
      break;
    case 4: {  // water
      Shape w = unite(ellipse(16, 17, 14, 11), ellipse(11, 12, 8, 6));
      inked(c, w, radial(13, 12, 16, hex(0x81d4fa), hex(0x1e88e5)));
      for (int i = 0; i < 3; ++i) c.fill(seg(8 + i * 6.f, 14 + i * 4.f, 13 + i * 6.f, 14 + i * 4.f, 0.6f), withA(hex(0xffffff), 0.8f));
      break;
    }
    case 5:  // ruins
      inked(c, rect(5, 12, 10, 28), kStoneD);
      inked(c, poly({{18, 28}, {18, 8}, {23, 6}, {24, 14}, {27, 13}, {27, 28}}), kStone);
      inked(c, rect(4, 27, 29, 30), kStoneD);
      inked(c, rrect(14, 27, 3, 1.5f, 1), kStoneD, 0.8f);
      bush(c, 12, 29, 0.5f, hex(0x66bb6a));
      break;
  }
}

void building(Canvas& c, int k) {
  Col wall = kStone, roof = hex(0xffffff), dark = hex(0x5a4a40);
  switch (k) {
    case 0:
      c.fill(circle(16, 16, 13), withA(hex(0x000000), 0.2f), 2);
      drawCross(c, 16, 16, 1.3f, kInk);
      drawCross(c, 16, 16, 1.05f, hex(0xe53935));
      break;
    case 1:
      castle(c, 16, 30, 0.22f, wall, roof, roof);
      break;
    case 2:
      inked(c, rect(1, 14, 31, 29), linear(0, 14, wall, 0, 29, kStoneD));
      for (int i = 0; i < 4; ++i) inked(c, rect(2 + i * 8.f, 10, 7 + i * 8.f, 15), wall, 0.8f);
      for (int i = 0; i < 3; ++i) c.fill(seg(1, 18.5f + i * 4, 31, 18.5f + i * 4, 0.35f), withA(kInk, 0.3f));
      break;
    case 3:  // mine: rock mound with a timbered entrance and a cart
      inked(c, poly(bezier({1, 29}, {16, -2}, {31, 29})), linear(0, 8, hex(0xd8d0c8), 0, 29, hex(0x9a9088)));
      inked(c, unite(rect(11, 18, 21, 29), circle(16, 18, 5)), hex(0x2a2020));
      inked(c, rect(9, 15, 23, 17), hex(0xc8a070), 0.8f);
      inked(c, rect(9, 15, 11, 29), hex(0xc8a070), 0.8f);
      inked(c, rect(21, 15, 23, 29), hex(0xc8a070), 0.8f);
      c.fill(circle(20, 10, 1.5f), hex(0xffffff));
      break;
    case 4:  // capture base: a flag on a round plinth
      inked(c, ellipse(16, 26, 12, 4.5f), linear(0, 22, wall, 0, 30, kStoneD));
      inked(c, seg(14, 25, 14, 4, 0.9f), dark);
      inked(c, poly({{15, 4}, {27, 7}, {15, 12}}), roof);
      break;
    case 5:  // tower
      inked(c, rect(10, 11, 22, 30), linear(10, 0, wall, 22, 0, kStoneD));
      for (int i = 0; i < 3; ++i) inked(c, rect(9 + i * 5.f, 7, 12.5f + i * 5.f, 11.5f), wall, 0.8f);
      inked(c, rrect(16, 18, 2, 3, 2), dark, 0.8f);
      break;
    case 6:  // spell tower: slim tower with a glowing orb
      inked(c, poly({{11, 30}, {13, 11}, {19, 11}, {21, 30}}), linear(10, 0, wall, 22, 0, kStoneD));
      inked(c, poly({{10, 12}, {16, 2}, {22, 12}}), roof);
      c.fill(circle(16, 18, 5), radial(16, 18, 5, withA(hex(0xe1bee7), 1), withA(hex(0xce93d8), 0)));
      c.fill(star(16, 18, 3, 1.2f, 4), hex(0x7e57c2));
      break;
    case 7:  // temple
      inked(c, poly({{3, 12}, {16, 4}, {29, 12}}), roof);
      inked(c, rect(4, 27, 28, 30), kStoneD);
      for (int i = 0; i < 5; ++i) inked(c, rect(5.5f + i * 5, 13, 8 + i * 5, 27), wall, 0.8f);
      break;
    case 8:  // pyramid
      inked(c, poly({{1, 29}, {16, 5}, {31, 29}}), linear(0, 0, hex(0xfff3d0), 32, 0, hex(0xd8c090)));
      for (int i = 1; i < 4; ++i) c.fill(seg(16 - i * 3.8f, 5 + i * 6, 16 + i * 3.8f, 5 + i * 6, 0.4f), withA(kInk, 0.3f));
      break;
    case 9:  // the great stepped tower
      for (int i = 0; i < 5; ++i) {
        float w = 13 - i * 2.2f, y1 = 30 - i * 5.f;
        inked(c, rect(16 - w, y1 - 5, 16 + w, y1), linear(0, y1 - 5, wall, 0, y1, kStoneD), 0.8f);
        c.fill(seg(16 - w + 1, y1 - 2.5f, 16 + w - 1, y1 - 2.5f, 0.4f), withA(kInk, 0.25f));
      }
      inked(c, rect(15, 2, 17, 5), wall, 0.8f);
      break;
    case 10:  // treasure chest
      inked(c, rrect(16, 22, 12, 7, 1.5f), linear(0, 15, hex(0xb07a44), 0, 29, hex(0x7a4a22)));
      inked(c, intersect(ellipse(16, 15, 12, 6), rect(3, 8, 29, 15)), hex(0xc08a54));
      c.fill(rect(4, 14.5f, 28, 16), hex(0xffd54a));
      inked(c, rrect(16, 18, 2.5f, 3, 1), hex(0xffd54a), 0.8f);
      c.fill(star(24, 10, 2.5f, 1, 4), hex(0xffffff));
      break;
  }
}
}  // namespace

void drawMapBuilding(Canvas& c, int k) { building(c, k); }
void drawEnvironment(Canvas& c, int k) { environment(c, k); }
void drawGroundTile(Canvas& c) { groundTile(c); }

void registerMap() {
  png("img/map/ground.png", 32, 32, [](Canvas& c) { groundTile(c); });
  png("img/map/ground_i3.png", 32, 32, [](Canvas& c) { edge(c, true, true); });
  png("img/map/ground_i.png", 32, 32, [](Canvas& c) { edge(c, false, true); });
  png("img/map/ground_i2.png", 32, 32, [](Canvas& c) { edge(c, true, false); });
  png("img/map/ground_b.png", 32, 32, [](Canvas& c) { edge(c, false, false); });
  png("img/map/ground_c.png", 32, 32, [](Canvas& c) { corner(c); });
  for (int k = 0; k <= 5; ++k) png("img/map/environment/" + std::to_string(k) + ".png", 32, 32, [k](Canvas& c) { environment(c, k); });
  for (int k = 0; k <= 10; ++k) png("img/map/building/" + std::to_string(k) + ".png", 32, 32, [k](Canvas& c) { building(c, k); });
}

}  // namespace art
