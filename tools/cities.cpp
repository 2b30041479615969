// Castle views of the ten scenario countries: the courtyard scene, City Hall
// and five dwellings of growing size.
#include <cmath>

#include "ball.h"
#include "flags.h"
#include "gear.h"
#include "jobs.h"
#include "scenery.h"
#include "shapes.h"

namespace art {

namespace {
void courtyard(Canvas& c, const std::string& id) {
  Col m = mainColour(id), s2 = secondColour(id);
  sky(c, hex(0x74c6ff), hex(0xe2f4ff), 200);
  sun(c, 420, 50, 18);
  cloud(c, 110, 45, 1.0f);
  cloud(c, 300, 70, 0.8f);
  hills(c, 150, 16, float(id.size()), hex(0x9ed46e), hex(0x74b450), 1.2f);
  // back wall of the courtyard in stone with crenels, flags of the country
  c.fill(rect(0, 118, 480, 178), linear(0, 118, hex(0xd8ccb4), 0, 178, hex(0xb8aa90)));
  for (int i = 0; i < 24; ++i) c.fill(rect(i * 20.f, 110, i * 20.f + 11, 119), hex(0xd8ccb4));
  for (int i = 0; i < 40; ++i) {
    float x = 480 * hash01(i * 3 + 5), y = 124 + 50 * hash01(i * 3 + 6);
    c.fill(rrect(x, y, 5, 2, 1), withA(kInk, 0.1f));
  }
  // Two towers flank the City Hall, in the gaps that the dwellings leave in
  // both layouts (straight and mirrored), each with the country's banner:
  // no building stands in front of a tower or a banner.
  for (float tx : {165.f, 315.f}) {
    inked(c, rect(tx - 16, 84, tx + 16, 180), linear(tx - 16, 0, hex(0xe4d8c0), tx + 16, 0, hex(0xb0a288)));
    for (int k = 0; k < 6; ++k) c.fill(rrect(tx - 8 + 16 * hash01(k * 7 + unsigned(tx)), 140 + 6.f * k, 4, 1.6f, 1), withA(kInk, 0.1f));
    inked(c, poly({{tx - 21, 86}, {tx, 56}, {tx + 21, 86}}), linear(tx - 21, 0, shade(m, 1.2f), tx + 21, 0, shade(m, 0.8f)));
    banner(c, tx, 58, 0.8f, m, s2);
    Shape b = poly({{tx - 10, 96}, {tx + 10, 96}, {tx + 10, 130}, {tx, 122}, {tx - 10, 130}});
    c.fill(grow(b, 1), kInk);
    c.pushClip(b);
    c.save();
    c.translate(tx, 111);
    c.scale(13, 19);
    paintFlag(c, id);
    c.restore();
    c.popClip();
    c.fill(seg(tx - 12, 96, tx + 12, 96, 1.2f), hex(0x6b4226));
    inked(c, unite(rect(tx - 4, 164, tx + 4, 180), circle(tx, 164, 4)), hex(0x4a3020), 0.8f);
  }
  // cobbled yard
  c.fill(rect(0, 178, 480, 320), linear(0, 178, hex(0xc8b890), 0, 320, hex(0xa89870)));
  for (int r = 0; r < 12; ++r)
    for (int k = 0; k < 26; ++k) {
      float x = k * 20 + (r % 2) * 10 + 3 * hash01(r * 31 + k), y = 184 + r * 12;
      c.fill(rrect(x, y, 8, 4.5f, 3), withA(hex(0xe8dcc0), 0.35f));
    }
  c.fill(rect(0, 176, 480, 182), withA(hex(0x000000), 0.12f), 3);
  grassTufts(c, 0, 185, 480, 318, 25, hex(0x6a9a3a), 77);
}

// Building of a given pomp (0 City Hall, 1..5 dwellings) centred in its picture.
void building(Canvas& c, const std::string& id, int kind) {
  Col m = mainColour(id), s2 = secondColour(id);
  float W = float(c.w), H = float(c.h);
  float cx = W / 2, base = H - 4;
  Col wall = hex(kind == 0 ? 0xf0e4c8 : kind >= 4 ? 0xd8d0c8 : 0xe8d8b8);
  Col roof = kind == 0 ? m : shade(m, 0.9f);
  c.fill(ellipse(cx, base, W * 0.42f, 3.5f), withA(hex(0x000000), 0.25f), 2);
  if (kind == 0) {  // City Hall: wide hall with columns, a clock tower and a dome
    float w = W * 0.4f, h = H * 0.42f;
    inked(c, rect(cx - w, base - h, cx + w, base), linear(0, base - h, wall, 0, base, shade(wall, 0.85f)));
    for (int i = 0; i < 5; ++i) {
      float x = cx - w * 0.8f + i * w * 0.4f;
      inked(c, rect(x - 2.5f, base - h + 6, x + 2.5f, base - 2), hex(0xffffff), 0.8f);
    }
    inked(c, poly({{cx - w - 4, base - h}, {cx, base - h - 16}, {cx + w + 4, base - h}}), roof);
    inked(c, rect(cx - 9, base - h - 38, cx + 9, base - h - 8), wall);
    inked(c, circle(cx, base - h - 28, 6), hex(0xffffff), 0.8f);
    c.fill(seg(cx, base - h - 28, cx, base - h - 32, 0.6f), kInk);
    c.fill(seg(cx, base - h - 28, cx + 3, base - h - 28, 0.6f), kInk);
    inked(c, intersect(circle(cx, base - h - 38, 11), rect(cx - 12, base - h - 50, cx + 12, base - h - 38)), hex(0xf2c230));
    banner(c, cx, base - h - 48, 0.9f, m, s2);
    inked(c, unite(rect(cx - 6, base - 12, cx + 6, base), circle(cx, base - 12, 6)), hex(0x6b4226), 0.8f);
    return;
  }
  float w = W * (0.22f + 0.04f * kind), h = H * (0.28f + 0.05f * kind);
  if (kind <= 2) {  // cottage / house
    inked(c, rect(cx - w, base - h, cx + w, base), linear(0, base - h, wall, 0, base, shade(wall, 0.85f)));
    if (kind == 1)
      inked(c, poly({{cx - w - 5, base - h + 2}, {cx, base - h - 16}, {cx + w + 5, base - h + 2}}), hex(0xd9b45a));
    else
      inked(c, poly({{cx - w - 5, base - h + 2}, {cx, base - h - 20}, {cx + w + 5, base - h + 2}}), roof);
    inked(c, rrect(cx - w * 0.45f, base - h * 0.55f, 4, 4, 1), hex(0xffe9a0), 0.8f);
    inked(c, rrect(cx + w * 0.3f, base - 7, 5, 7, 2), hex(0x8a5a32), 0.8f);
    if (kind == 2) banner(c, cx + w * 0.7f, base - h - 4, 0.8f, m, s2);
    return;
  }
  if (kind == 3) {  // barracks with a courtyard wall and towers
    inked(c, rect(cx - w, base - h * 0.7f, cx + w, base), linear(0, base - h, wall, 0, base, shade(wall, 0.85f)));
    for (float tx : {cx - w, cx + w}) {
      inked(c, rect(tx - 7, base - h, tx + 7, base), wall);
      inked(c, poly({{tx - 9, base - h}, {tx, base - h - 14}, {tx + 9, base - h}}), roof);
    }
    for (int i = 0; i < 4; ++i) inked(c, rect(cx - w + 10 + i * (2 * w - 20) / 3.5f, base - h * 0.7f - 4, cx - w + 16 + i * (2 * w - 20) / 3.5f, base - h * 0.7f + 1), wall, 0.8f);
    inked(c, unite(rect(cx - 7, base - 12, cx + 7, base), circle(cx, base - 12, 7)), hex(0x5a3a22), 0.8f);
    banner(c, cx - w, base - h - 13, 0.8f, m, s2);
    banner(c, cx + w, base - h - 13, 0.8f, m, s2);
    return;
  }
  // 4: grand hall with a keep; 5: a palace castle
  castle(c, cx, base, kind == 4 ? W / 175.f : W / 150.f, kind == 4 ? hex(0xd8d0c8) : hex(0xf4ecdc), m, s2);
  if (kind == 5) {
    for (float x : {cx - W * 0.3f, cx + W * 0.3f}) c.fill(star(x, base - H * 0.78f, 3.5f, 1.5f, 5), hex(0xffd54a));
  }
}
}  // namespace

void registerCities() {
  for (auto& id : armyCountries()) {
    if (!hasCity(id)) continue;
    std::string dir = "img/countries/" + id + "/";
    png(dir + "city_bg.png", 480, 320, [id](Canvas& c) { courtyard(c, id); });
    png(dir + "city_m.png", 96, 96, [id](Canvas& c) { building(c, id, 0); });
    for (int k = 1; k <= 5; ++k) {
      int sz = 60 + k * 7;
      png(dir + "city_" + std::to_string(k) + ".png", sz, sz, [id, k](Canvas& c) { building(c, id, k); });
    }
  }
}

}  // namespace art
