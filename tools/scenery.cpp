/*
 * Draws reusable landscape pieces by stacking filled shapes from back to front, so that a later
 * fill hides what lies beneath it. Standing pieces take the point where they meet the ground and
 * build upwards with negative y offsets scaled by s, while sky, hills and mountains span the
 * canvas width. Irregular placement comes from hash01, which depends on its argument alone, so the
 * same call gives the same picture. Callers set the depth by their call order: sky first, as it
 * covers the whole canvas, then far pieces, then near ones.
 */
#include "scenery.h"

#include <cmath>

#include "ball.h"
#include "gear.h"
#include "shapes.h"

namespace art {

// Integer noise that relies on unsigned wraparound. The mask keeps 31 bits for the division: n = 0
// gives 1376312589 / 2^31, about 0.641. The result runs from 0 to 1 inclusive, because the largest
// values round up to 1 as floats, so code that turns it into an index must guard the upper end.
float hash01(unsigned n) {
  n = (n << 13) ^ n;
  n = n * (n * n * 15731u + 789221u) + 1376312589u;
  return float(n & 0x7fffffff) / float(0x7fffffff);
}

void sky(Canvas& c, Col top, Col bottom, float y1) {
  c.fill(rect(0, 0, float(c.w), float(c.h)), linear(0, 0, top, 0, y1, bottom));
}

void sun(Canvas& c, float x, float y, float r) {
  c.fill(circle(x, y, r * 2.2f), radial(x, y, r * 2.2f, withA(hex(0xfff6c0), 0.55f), withA(hex(0xfff6c0), 0)));
  c.fill(circle(x, y, r), radial(x - r * 0.3f, y - r * 0.3f, r * 1.3f, hex(0xfffbe0), hex(0xffd54a)));
}

void cloud(Canvas& c, float x, float y, float s, float alpha) {
  // The lobes are united before the fill; filled one by one, a translucent alpha would show their
  // overlaps.
  Shape k = unite(unite(ellipse(x, y, 22 * s, 9 * s), circle(x - 8 * s, y - 5 * s, 9 * s)),
                  unite(circle(x + 6 * s, y - 8 * s, 11 * s), circle(x + 16 * s, y - 2 * s, 8 * s)));
  c.fill(k, linear(0, y - 18 * s, withA(hex(0xffffff), alpha), 0, y + 9 * s, withA(hex(0xdde8f4), alpha)));
}

// The weights 0.6 and 0.4 add up to 1, so the ridge stays within amp of y: y 190 with amp 14 keeps
// it between 176 and 204. Callers rely on that range to place things above or behind a ridge.
void hills(Canvas& c, float y, float amp, float ph, Col top, Col bottom, float freq) {
  std::vector<V2> p;
  float W = float(c.w);
  // The closing corners lie 2 px outside the canvas, so the sides and bottom of the shape stay out
  // of view.
  p.push_back({-2, float(c.h) + 2});
  for (int i = 0; i <= 48; ++i) {
    float x = W * i / 48.f;
    float t = x / W * 6.283f * freq;
    p.push_back({x, y - amp * (0.6f * std::sin(t * 1.3f + ph) + 0.4f * std::sin(t * 2.7f + ph * 1.7f))});
  }
  p.push_back({W + 2, float(c.h) + 2});
  c.fill(poly(p), linear(0, y - amp, top, 0, y + 60, bottom));
}

void mountains(Canvas& c, float y, float h, float ph, Col body, bool snowCap) {
  float W = float(c.w);
  // Peaks stand W / 5.5 apart, about 87 px on a 480 px canvas, and sway by up to 30. Starting at
  // -1 and ending at 6 puts peaks beyond both sides, so the range does not stop short at an edge.
  for (int i = -1; i < 7; ++i) {
    float x = i * W / 5.5f + 30 * std::sin(ph + i * 2.1f);
    // i + 7 is at least 6, which keeps the seed from going negative. Heights come out between 0.7
    // h and h.
    float hh = h * (0.7f + 0.3f * hash01(unsigned(i + 7) * 13u + unsigned(ph * 10)));
    float w = h * 1.4f;
    std::vector<V2> p = {{x - w, y + 2}, {x, y - hh}, {x + w, y + 2}};
    c.fill(poly(p), linear(x - w, 0, shade(body, 1.1f), x + w, 0, shade(body, 0.85f)));
    if (snowCap) {
      // The cap's outer corners sit 30% of the way down the flanks, and the three points between
      // them make its lower edge jagged.
      float k = 0.3f;
      c.fill(poly({{x - w * k, y - hh * (1 - k)}, {x, y - hh}, {x + w * k, y - hh * (1 - k)}, {x + w * 0.12f, y - hh * 0.64f},
                   {x - w * 0.05f, y - hh * 0.72f}, {x - w * 0.16f, y - hh * 0.62f}}),
             hex(0xffffff));
    }
  }
}

void roundTree(Canvas& c, float x, float y, float s, Col leaf) {
  c.fill(ellipse(x + 2 * s, y, 12 * s, 3 * s), withA(hex(0x000000), 0.2f), 2);
  inked(c, rrect(x, y - 8 * s, 2.5f * s, 8 * s, 1.5f * s), hex(0x8a5a32));
  // The crown reaches down to y - 7 s while the trunk rises to y - 16 s, so drawing the crown
  // second hides the trunk's top.
  Shape crown = unite(unite(circle(x, y - 22 * s, 10 * s), circle(x - 8 * s, y - 15 * s, 8 * s)),
                      circle(x + 8 * s, y - 15 * s, 8 * s));
  inked(c, crown, radial(x - 5 * s, y - 26 * s, 22 * s, shade(leaf, 1.25f), shade(leaf, 0.75f)));
  c.fill(circle(x - 4 * s, y - 25 * s, 3 * s), withA(hex(0xffffff), 0.18f), 2);
}

void pine(Canvas& c, float x, float y, float s, Col needles, bool snowy) {
  inked(c, rect(x - 2 * s, y - 6 * s, x + 2 * s, y), hex(0x6b4226));
  // Tiers go from the bottom up, each covering the tip of the one below: the first peaks at y - 20
  // s, and the second has its base at y - 13 s. The whole tree is 38 s tall.
  for (int i = 0; i < 3; ++i) {
    float top = y - (14 + i * 9) * s, w = (13 - i * 3) * s, by = y - (4 + i * 9) * s;
    Shape t = poly({{x - w, by}, {x, top - 6 * s}, {x + w, by}});
    inked(c, t, linear(x - w, 0, shade(needles, 1.15f), x + w, 0, shade(needles, 0.8f)));
    // The snow outline is wider than the tier, and the intersection trims it to the slopes.
    if (snowy)
      c.fill(intersect(t, poly({{x - w, by - 5 * s}, {x, top - 6 * s}, {x + w, by - 5 * s}, {x + w * 0.4f, by - 3 * s},
                                 {x, by - 6 * s}, {x - w * 0.4f, by - 3 * s}})),
             hex(0xf6fbff));
  }
}

void palm(Canvas& c, float x, float y, float s) {
  auto trunk = bezier({x, y}, {x + 2 * s, y - 18 * s}, {x + 8 * s, y - 32 * s});
  // The wider ink stroke goes first and shows as an outline around the brown one.
  c.fill(polyline(trunk, 3 * s + 1), kInk);
  c.fill(polyline(trunk, 3 * s), hex(0xa0703a));
  float tx = x + 8 * s, ty = y - 32 * s;
  for (int i = 0; i < 5; ++i) {
    float a = -2.8f + i * 0.9f;
    float ex = tx + 17 * s * std::cos(a), ey = ty + 17 * s * std::sin(a) + 6 * s;
    auto f = bezier({tx, ty}, {tx + 10 * s * std::cos(a), ty + 10 * s * std::sin(a) - 6 * s}, {ex, ey});
    std::vector<V2> leaf = f;
    // Walks back along the frond with a sine sag of up to 3.5 s, zero at the base and almost zero
    // at the tip, which closes the curve into a leaf.
    for (int k = int(f.size()) - 1; k >= 0; --k) leaf.push_back({f[k].x, f[k].y + 3.5f * s * std::sin(k * 3.14f / f.size())});
    inked(c, poly(leaf), hex(0x3f9a3a), 0.8f);
  }
}

void bush(Canvas& c, float x, float y, float s, Col leaf) {
  Shape b = unite(unite(circle(x - 6 * s, y - 5 * s, 6 * s), circle(x + 5 * s, y - 5 * s, 6.5f * s)), circle(x, y - 9 * s, 7 * s));
  // The lower circles reach as far as 1.5 s below y; the clip gives the bush a flat foot on the
  // ground.
  inked(c, intersect(b, rect(x - 20 * s, y - 30 * s, x + 20 * s, y)), radial(x - 3 * s, y - 12 * s, 14 * s, shade(leaf, 1.2f), shade(leaf, 0.8f)));
}

void rock(Canvas& c, float x, float y, float s) {
  inked(c, poly({{x - 10 * s, y}, {x - 8 * s, y - 7 * s}, {x - 2 * s, y - 11 * s}, {x + 6 * s, y - 9 * s}, {x + 10 * s, y}}),
        linear(x - 8 * s, y - 10 * s, hex(0xb8b8c0), x + 8 * s, y, hex(0x74747e)));
  c.fill(seg(x - 4 * s, y - 8 * s, x, y - 4 * s, 0.5f), withA(kInk, 0.4f));
}

void flowers(Canvas& c, float x0, float y0, float x1, float y1, int n, unsigned seed) {
  static const uint32_t cols[] = {0xffffff, 0xffe14a, 0xff7aa8, 0xb38cff, 0xff9a3a};
  for (int i = 0; i < n; ++i) {
    float x = x0 + (x1 - x0) * hash01(seed + i * 3), y = y0 + (y1 - y0) * hash01(seed + i * 3 + 1);
    // hash01 can return 1, which would give index 5; the modulo wraps it back to 0.
    Col k = hex(cols[unsigned(hash01(seed + i * 3 + 2) * 5) % 5]);
    for (int p = 0; p < 5; ++p) {
      float a = p * 1.2566f;
      c.fill(circle(x + 1.6f * std::cos(a), y + 1.6f * std::sin(a), 1.2f), k);
    }
    c.fill(circle(x, y, 0.9f), hex(0xffb300));
  }
}

void grassTufts(Canvas& c, float x0, float y0, float x1, float y1, int n, Col k, unsigned seed) {
  for (int i = 0; i < n; ++i) {
    float x = x0 + (x1 - x0) * hash01(seed + i * 2), y = y0 + (y1 - y0) * hash01(seed + i * 2 + 1);
    // The middle blade is 4 px tall, the outer two 2.8 px and leaning 2.2 px sideways. Tufts have
    // no scale argument.
    for (int b = -1; b <= 1; ++b) c.fill(seg(x, y, x + b * 2.2f, y - 4 + std::abs(b) * 1.2f, 0.55f), k);
  }
}

void banner(Canvas& c, float x, float y, float s, Col k, Col k2) {
  inked(c, seg(x, y, x, y - 22 * s, 0.8f * s), hex(0x6b4226));
  std::vector<V2> p = {{x, y - 22 * s}, {x + 12 * s, y - 21 * s}, {x + 10 * s, y - 17.5f * s}, {x + 12 * s, y - 14 * s}, {x, y - 14 * s}};
  inked(c, poly(p), k, 0.8f);
  c.fill(rect(x, y - 19 * s, x + 11 * s, y - 17 * s), k2);
}

// Painted from the keep outwards to the walls, the towers and then the gate. With its flag the
// tallest spire reaches about 125 s above y, so s 0.95 needs some 119 px of headroom.
void castle(Canvas& c, float x, float y, float s, Col wall, Col roof, Col bann) {
  Col w2 = shade(wall, 0.82f);
  auto crenel = [&](float x0, float x1, float top, Col k) {
    // Merlons fill every other step. The keep is 52 s wide, giving n = 7 and four merlons, one at
    // each end. The walls get n = 16, whose empty last step is hidden by the right tower.
    int n = std::max(2, int((x1 - x0) / (7 * s)));
    float step = (x1 - x0) / n;
    for (int i = 0; i < n; i += 2) inked(c, rect(x0 + i * step, top - 4 * s, x0 + (i + 1) * step, top + 1), k);
  };
  // keep
  inked(c, rect(x - 26 * s, y - 70 * s, x + 26 * s, y), linear(x - 26 * s, 0, wall, x + 26 * s, 0, w2));
  crenel(x - 26 * s, x + 26 * s, y - 70 * s, wall);
  // walls
  inked(c, rect(x - 58 * s, y - 38 * s, x + 58 * s, y), linear(0, y - 38 * s, wall, 0, y, w2));
  crenel(x - 58 * s, x + 58 * s, y - 38 * s, wall);
  // towers with roofs
  for (float tx : {-58.f, 58.f}) {
    float cx = x + tx * s;
    inked(c, rect(cx - 12 * s, y - 58 * s, cx + 12 * s, y), linear(cx - 12 * s, 0, wall, cx + 12 * s, 0, w2));
    inked(c, poly({{cx - 15 * s, y - 58 * s}, {cx, y - 84 * s}, {cx + 15 * s, y - 58 * s}}),
          linear(cx - 15 * s, 0, shade(roof, 1.15f), cx + 15 * s, 0, shade(roof, 0.8f)));
    banner(c, cx, y - 83 * s, s, bann, shade(bann, 1.5f));
    inked(c, rrect(cx, y - 42 * s, 2.5f * s, 5 * s, 2.5f * s), hex(0x2a2030));
  }
  inked(c, poly({{x - 30 * s, y - 70 * s}, {x, y - 100 * s}, {x + 30 * s, y - 70 * s}}),
        linear(x - 30 * s, 0, shade(roof, 1.15f), x + 30 * s, 0, shade(roof, 0.8f)));
  banner(c, x, y - 99 * s, s * 1.2f, bann, shade(bann, 1.5f));
  for (float wx : {-12.f, 12.f}) inked(c, rrect(x + wx * s, y - 52 * s, 3 * s, 6 * s, 3 * s), hex(0xffe9a0));
  // gate
  inked(c, unite(rect(x - 11 * s, y - 16 * s, x + 11 * s, y), circle(x, y - 16 * s, 11 * s)), hex(0x5a3a22));
  for (int i = -2; i <= 2; ++i) c.fill(seg(x + i * 4 * s, y - 24 * s, x + i * 4 * s, y, 0.5f * s), withA(kInk, 0.5f));
  // stone marks
  for (int i = 0; i < 14; ++i) {
    float bx = x + (hash01(i * 7 + 1) - 0.5f) * 110 * s, by = y - hash01(i * 7 + 2) * 34 * s;
    // Marks are 3 s wide to each side, so skipping centres within 14 s keeps them off the gate,
    // which ends at 11 s.
    if (std::abs(bx - x) > 14 * s) c.fill(rrect(bx, by, 3 * s, 1.4f * s, 0.6f), withA(kInk, 0.15f));
  }
}

}  // namespace art
