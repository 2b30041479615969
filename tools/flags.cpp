/*
 * Paints country flags as stacked fills in a square reaching from -1 to 1, with y growing
 * downwards, and answers which ids exist, which have a city and what their two colours are.
 * paintFlag picks a branch by id, lays a background with the band helpers or a plain fill, then
 * puts emblems on top, so later fills hide earlier ones. The lists, the branches and both colour
 * tables are tied together only by the spelling of the id strings, and an unmatched id quietly
 * gets a grey instead of an error.
 */
#include "flags.h"

#include <cmath>

#include "shapes.h"

namespace art {

// The order carries meaning: hasCity takes the first ten entries, polandball to gambiaball, as the
// countries with a city. A new country without a city must go after them. The list is built on the
// first call and lives until the program ends, so callers may keep the reference.
const std::vector<std::string>& armyCountries() {
  static const std::vector<std::string> v = {"polandball", "greeceball", "byzantineball", "serbiaball",
                                             "russiaball", "britainball", "italyball",    "franceball",
                                             "spainball",  "gambiaball",  "assyriaball",  "usaball",
                                             "ottomanball", "germanball", "japanball"};
  return v;
}
// These ids have branches in paintFlag but no rows in the colour tables, so mainColour and
// secondColour return their fallback greys for them.
const std::vector<std::string>& heroOnlyCountries() {
  static const std::vector<std::string> v = {"shy_franceball", "parisball",   "belgradeball",
                                             "spartaball",     "krakowball",  "novgorodball"};
  return v;
}
bool hasCity(const std::string& country) {
  auto& a = armyCountries();
  // The fixed bound needs a list of at least ten entries. assyriaball, at index 10, is the first
  // one to give false.
  for (int i = 0; i < 10; ++i)
    if (a[i] == country) return true;
  return false;
}

namespace {
// Backgrounds run 0.2 past the unit square on each side, so a clip edge at 1 never meets the end
// of the paint.
const Shape kAll = rect(-1.2f, -1.2f, 1.2f, 1.2f);

// Shares are relative, not fractions of 1. For spainball, 1, 2 and 1 add up to 4, so the 2.4 of
// height splits into 0.6, 1.2 and 0.6, and the middle band runs from -0.6 to 0.6. The sum of the
// shares must not be zero.
void hbands(Canvas& c, std::vector<std::pair<float, uint32_t>> bands) {  // (height share, colour)
  float total = 0;
  for (auto& b : bands) total += b.first;
  float y = -1.2f;
  for (auto& b : bands) {
    float hgt = b.first / total * 2.4f;
    // The extra 0.01 runs under the next band, which is painted later and covers it, so no seam
    // shows between the two.
    c.fill(rect(-1.2f, y, 1.2f, y + hgt + 0.01f), hex(b.second));
    y += hgt;
  }
}
// Columns are equally wide and go from left to right: three colours give 0.8 each, with borders at
// -0.4 and 0.4.
void vbands(Canvas& c, std::vector<uint32_t> cols) {
  float wdt = 2.4f / cols.size(), x = -1.2f;
  for (auto col : cols) {
    c.fill(rect(x, -1.2f, x + wdt + 0.01f, 1.2f), hex(col));
    x += wdt;
  }
}

void eiffel(Canvas& c, float cx, float top, float bottom, Col k) {
  float h = bottom - top, w = h * 0.45f;
  c.fill(poly({{cx - 0.03f, top}, {cx + 0.03f, top}, {cx + w / 2, bottom}, {cx + w / 2 - 0.08f, bottom},
               {cx, bottom - h * 0.28f}, {cx - w / 2 + 0.08f, bottom}, {cx - w / 2, bottom}}),
         k);
  c.fill(rect(cx - w * 0.32f, top + h * 0.55f, cx + w * 0.32f, top + h * 0.6f), k);
  c.fill(rect(cx - w * 0.2f, top + h * 0.3f, cx + w * 0.2f, top + h * 0.34f), k);
}

// The points describe a wall with a raised middle in a -1..1 box, which is then scaled by s and
// moved to (cx, cy).
void castle(Canvas& c, float cx, float cy, float s, Col k, Col line) {
  std::vector<V2> p = {{-1, 1},   {-1, -0.6f}, {-0.7f, -0.6f}, {-0.7f, -0.3f}, {-0.35f, -0.3f}, {-0.35f, -1},
                       {-0.1f, -1}, {-0.1f, -0.75f}, {0.1f, -0.75f}, {0.1f, -1},  {0.35f, -1},    {0.35f, -0.3f},
                       {0.7f, -0.3f}, {0.7f, -0.6f}, {1, -0.6f},     {1, 1}};
  for (auto& v : p) v = {cx + v.x * s, cy + v.y * s};
  Shape body = poly(p);
  // The rim is 0.05 flag units wide and does not scale with s, so a smaller castle gets a
  // relatively heavier outline.
  c.fill(grow(body, 0.05f), line);
  c.fill(body, k);
  // rrect takes a centre and half sizes: the gate spans 0.1 to 1.0 times s below cy and so ends
  // level with the foot of the wall.
  c.fill(rrect(cx, cy + 0.55f * s, 0.22f * s, 0.45f * s, 0.2f * s), line);
}

void crown(Canvas& c, float cx, float cy, float s, Col gold, Col line) {
  std::vector<V2> p = {{-1, 0.6f}, {-1, -0.5f}, {-0.5f, 0.05f}, {0, -0.8f}, {0.5f, 0.05f}, {1, -0.5f}, {1, 0.6f}};
  for (auto& v : p) v = {cx + v.x * s, cy + v.y * s};
  Shape b = poly(p);
  c.fill(grow(b, 0.05f), line);
  c.fill(b, gold);
  // Each ball is centred 0.05 times s above its spike: the middle spike ends at -0.8, the outer
  // ones at -0.5.
  for (float x : {-1.f, 0.f, 1.f}) c.fill(circle(cx + x * s, cy + (x == 0 ? -0.85f : -0.55f) * s, 0.16f * s), gold);
}

// The bear looks right. All parts share one colour and have no outline, so they merge into a
// silhouette and their order does not matter.
void bear(Canvas& c, float cx, float cy, float s, Col k) {
  c.fill(ellipse(cx, cy, 0.75f * s, 0.42f * s), k);
  c.fill(circle(cx + 0.75f * s, cy - 0.3f * s, 0.3f * s), k);
  c.fill(circle(cx + 0.7f * s, cy - 0.6f * s, 0.1f * s), k);
  c.fill(ellipse(cx + 1.02f * s, cy - 0.22f * s, 0.14f * s, 0.1f * s), k);
  for (float x : {-0.55f, -0.25f, 0.2f, 0.5f}) c.fill(rrect(cx + x * s, cy + 0.45f * s, 0.11f * s, 0.3f * s, 0.08f * s), k);
}
}  // namespace

// The caller must set both the transform and the clip first, because the fills here spill past the
// unit square.
void paintFlag(Canvas& c, const std::string& id) {
  if (id == "polandball" || id == "krakowball") {
    if (id == "polandball") {
      hbands(c, {{1, 0xf4f4f4}, {1, 0xdc143c}});
    } else {
      hbands(c, {{1, 0xf4f4f4}, {1, 0x1f5fbf}});
      crown(c, -0.25f, 0.25f, 0.42f, hex(0xf5c518), hex(0x6b4a00));
    }
  } else if (id == "greeceball") {
    for (int i = 0; i < 9; ++i) {
      // Stripes divide the visible -1..1 range, 2/9 each, rather than the padded one. The first
      // and last are stretched by 0.3 to cover the margin, so stripe 0 runs from -1.3 to about
      // -0.78.
      float y0 = -1 + i * 2.f / 9;
      c.fill(rect(-1.2f, y0 - (i == 0 ? 0.3f : 0), 1.2f, y0 + 2.f / 9 + (i == 8 ? 0.3f : 0.005f)),
             hex(i % 2 ? 0xffffff : 0x0d5eaf));
    }
    // cb is the lower edge of the fifth stripe, -1 + 10/9 = 0.11, so the canton ends exactly on a
    // stripe border. Its right edge is at x = 0.
    float cw = 1.f, cb = -1 + 5 * 2.f / 9;
    c.fill(rect(-1.2f, -1.2f, -1.2f + cw + 0.2f, cb), hex(0x0d5eaf));
    float mx = -1.2f + (cw + 0.2f) / 2, my = (-1.2f + cb) / 2;
    c.fill(rect(mx - 0.1f, -1.2f, mx + 0.1f, cb), hex(0xffffff));
    c.fill(rect(-1.2f, my - 0.1f, -1.2f + cw + 0.2f, my + 0.1f), hex(0xffffff));
  } else if (id == "byzantineball") {
    c.fill(kAll, hex(0x6a1b9a));
    Col gold = hex(0xf2c230), dark = hex(0x4a0f6e);
    float cx = -0.2f, cy = 0.3f;
    // The disc has to hold the whole eagle: the outer wing corners, 0.45 across and 0.25 up, lie
    // about 0.51 from the centre, just inside the radius of 0.55.
    c.fill(circle(cx, cy, 0.55f), gold);
    // double-headed eagle, stylised
    c.fill(poly({{cx - 0.45f, cy - 0.25f}, {cx - 0.1f, cy - 0.05f}, {cx - 0.1f, cy + 0.2f}, {cx - 0.4f, cy + 0.05f}}), dark);
    c.fill(poly({{cx + 0.45f, cy - 0.25f}, {cx + 0.1f, cy - 0.05f}, {cx + 0.1f, cy + 0.2f}, {cx + 0.4f, cy + 0.05f}}), dark);
    c.fill(ellipse(cx, cy + 0.08f, 0.13f, 0.28f), dark);
    c.fill(circle(cx - 0.13f, cy - 0.28f, 0.08f), dark);
    c.fill(circle(cx + 0.13f, cy - 0.28f, 0.08f), dark);
    c.fill(poly({{cx - 0.12f, cy + 0.3f}, {cx + 0.12f, cy + 0.3f}, {cx, cy + 0.48f}}), dark);
  } else if (id == "serbiaball" || id == "belgradeball") {
    hbands(c, {{1, 0xc6363c}, {1, 0x0c4076}, {1, 0xffffff}});
    if (id == "belgradeball") castle(c, -0.3f, 0.05f, 0.32f, hex(0xffffff), hex(0x2a2a2a));
  } else if (id == "russiaball") {
    hbands(c, {{1, 0xffffff}, {1, 0x0039a6}, {1, 0xd52b1e}});
  } else if (id == "britainball") {
    c.fill(kAll, hex(0x012169));
    Col w = hex(0xffffff), r = hex(0xc8102e);
    // The order makes the flag: the white diagonals, their thinner red lines, then the white
    // upright cross, which cuts the diagonals off in the middle, and last the red cross, which
    // leaves 0.12 of white on either side.
    c.fill(seg(-1.2f, -1.2f, 1.2f, 1.2f, 0.2f), w);
    c.fill(seg(-1.2f, 1.2f, 1.2f, -1.2f, 0.2f), w);
    c.fill(seg(-1.2f, -1.2f, 1.2f, 1.2f, 0.07f), r);
    c.fill(seg(-1.2f, 1.2f, 1.2f, -1.2f, 0.07f), r);
    c.fill(rect(-0.3f, -1.2f, 0.3f, 1.2f), w);
    c.fill(rect(-1.2f, -0.3f, 1.2f, 0.3f), w);
    c.fill(rect(-0.18f, -1.2f, 0.18f, 1.2f), r);
    c.fill(rect(-1.2f, -0.18f, 1.2f, 0.18f), r);
  } else if (id == "italyball") {
    vbands(c, {0x009246, 0xffffff, 0xce2b37});
  } else if (id == "franceball" || id == "shy_franceball" || id == "parisball") {
    vbands(c, {0x0055a4, 0xffffff, 0xef4135});
    // The tower is about 0.38 wide at its foot and stays inside the white column.
    if (id == "parisball") eiffel(c, -0.05f, 0.05f, 0.9f, hex(0x5a4a3a));
  } else if (id == "spainball") {
    hbands(c, {{1, 0xaa151b}, {2, 0xf1bf00}, {1, 0xaa151b}});
  } else if (id == "gambiaball") {
    hbands(c, {{6, 0xce1126}, {1, 0xffffff}, {4, 0x0c1c8c}, {1, 0xffffff}, {6, 0x3a7728}});
  } else if (id == "assyriaball") {
    c.fill(kAll, hex(0xffffff));
    for (int k = 0; k < 4; ++k) {
      // One bundle of rays for each diagonal: 45, 135, 225 and 315 degrees. (nx, ny) is the
      // direction across the ray, used for both the wave and the spacing.
      float a = float(M_PI) / 4 + k * float(M_PI) / 2;
      float dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
      for (int band = -1; band <= 1; ++band) {
        std::vector<V2> p;
        for (int i = 0; i <= 12; ++i) {
          // t runs from 0.2 to 1.28, past the edge of a unit ball. The three bands lie 0.11 apart
          // and share one sine, so they wave in parallel.
          float t = 0.2f + i * 0.09f, wv = 0.05f * std::sin(i * 1.6f) + band * 0.11f;
          p.push_back({dx * t + nx * wv, dy * t + ny * wv});
        }
        c.fill(polyline(p, 0.045f), hex(band == 0 ? 0xc8102e : 0x1f4fa8));
      }
    }
    // Must come after the rays, since the disc of radius 0.3 hides their inner ends at 0.2.
    c.fill(circle(0, 0, 0.3f), hex(0xd4a017));
    c.fill(star(0, 0, 0.58f, 0.16f, 4), hex(0xf5c518));
    c.fill(circle(0, 0, 0.14f), hex(0xffd84a));
  } else if (id == "usaball") {
    for (int i = 0; i < 13; ++i) {
      float y0 = -1 + i * 2.f / 13;
      c.fill(rect(-1.2f, y0 - (i == 0 ? 0.3f : 0), 1.2f, y0 + 2.f / 13 + (i == 12 ? 0.3f : 0.005f)),
             hex(i % 2 ? 0xffffff : 0xb22234));
    }
    // The canton ends with the seventh stripe, at -1 + 14/13 = 0.08.
    float cb = -1 + 7 * 2.f / 13;
    c.fill(rect(-1.2f, -1.2f, -0.05f, cb), hex(0x3c3b6e));
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) {
        float x = -0.95f + k * 0.24f + (r % 2) * 0.12f, y = -0.85f + r * 0.2f;
        // Odd rows are shifted by 0.12, which puts their fourth star at x = -0.11, where it would
        // stick out of the canton ending at -0.05. The test drops it, leaving rows of 4, 3, 4 and
        // 3.
        if (x < -0.12f) c.fill(star(x, y, 0.075f, 0.032f, 5), hex(0xffffff));
      }
  } else if (id == "ottomanball") {
    c.fill(kAll, hex(0xe30a17));
    // The cut-out circle is smaller and sits 0.13 further right, reaching 0.12 where the outer one
    // ends at 0.07, so the crescent opens to the right.
    c.fill(subtract(circle(-0.35f, 0.3f, 0.42f), circle(-0.22f, 0.3f, 0.34f)), hex(0xffffff));
    c.fill(star(0.14f, 0.3f, 0.2f, 0.08f, 5, -0.3f), hex(0xffffff));
  } else if (id == "germanball") {
    hbands(c, {{1, 0x1a1a1a}, {1, 0xdd0000}, {1, 0xffce00}});
  } else if (id == "japanball") {
    c.fill(kAll, hex(0xffffff));
    c.fill(circle(-0.05f, 0.05f, 0.52f), hex(0xbc002d));
  } else if (id == "spartaball") {
    c.fill(kAll, hex(0x8b1a1a));
    Col bronze = hex(0xd9a441);
    c.fill(polyline({{-0.65f, 0.75f}, {-0.25f, -0.35f}, {0.15f, 0.75f}}, 0.13f), bronze);
  } else if (id == "novgorodball") {
    c.fill(kAll, hex(0xc62828));
    bear(c, -0.3f, 0.35f, 0.42f, hex(0xf5c518));
  } else {
    // An unknown id still gets an opaque background.
    c.fill(kAll, hex(0xcccccc));
  }
}

// A linear search by exact id. The colour is picked by hand and need not be the top or left band:
// polandball gives its red, the lower one.
Col mainColour(const std::string& id) {
  static const std::vector<std::pair<std::string, uint32_t>> m = {
      {"polandball", 0xdc143c},   {"greeceball", 0x0d5eaf}, {"byzantineball", 0x6a1b9a}, {"serbiaball", 0xc6363c},
      {"russiaball", 0x0039a6},   {"britainball", 0x012169}, {"italyball", 0x009246},    {"franceball", 0x0055a4},
      {"spainball", 0xaa151b},    {"gambiaball", 0x3a7728}, {"assyriaball", 0x1f4fa8},   {"usaball", 0x3c3b6e},
      {"ottomanball", 0xe30a17},  {"germanball", 0x1a1a1a}, {"japanball", 0xbc002d}};
  for (auto& p : m)
    if (p.first == id) return hex(p.second);
  return hex(0x888888);
}
// Needs a row for the same ids as mainColour, since callers use the two colours as a pair.
Col secondColour(const std::string& id) {
  static const std::vector<std::pair<std::string, uint32_t>> m = {
      {"polandball", 0xf4f4f4},   {"greeceball", 0xffffff}, {"byzantineball", 0xf2c230}, {"serbiaball", 0x0c4076},
      {"russiaball", 0xd52b1e},   {"britainball", 0xc8102e}, {"italyball", 0xce2b37},    {"franceball", 0xef4135},
      {"spainball", 0xf1bf00},    {"gambiaball", 0xce1126}, {"assyriaball", 0xf5c518},   {"usaball", 0xb22234},
      {"ottomanball", 0xffffff},  {"germanball", 0xffce00}, {"japanball", 0xffffff}};
  for (auto& p : m)
    if (p.first == id) return hex(p.second);
  return hex(0xdddddd);
}

}  // namespace art
