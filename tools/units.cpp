// Unit pictures of every country (tiers 1-5, fallen), hero-only bodies and
// the projectiles of ranged tiers.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "ball.h"
#include "flags.h"
#include "gear.h"
#include "jobs.h"
#include "shapes.h"
#include "units.h"

namespace art {

namespace {
enum class Big { Rider, Tank, Cannon, Chariot, Warrior };
enum class Melee { Spear, Sword, Sabre };
enum class Ranged { Bow, Musket };

struct Style {
  Hat h2, h3, h4;
  Melee melee;
  Ranged ranged;
  Big big;
  Hat h5;
  uint32_t tint, metal, coat;
};

const Style& style(const std::string& id) {
  static const std::map<std::string, Style> m = {
      {"polandball", {Hat::Konfed, Hat::Kettle, Hat::Kettle, Melee::Sabre, Ranged::Musket, Big::Rider, Hat::Winged, 0xdc143c, 0xc0c6d0, 0x7a4a2a}},
      {"greeceball", {Hat::Corinthian, Hat::Corinthian, Hat::Corinthian, Melee::Spear, Ranged::Bow, Big::Warrior, Hat::Corinthian, 0x0d5eaf, 0xd9a441, 0}},
      {"byzantineball", {Hat::Conical, Hat::Conical, Hat::Conical, Melee::Sword, Ranged::Bow, Big::Rider, Hat::Conical, 0x6a1b9a, 0xc9b060, 0x5a4a4a}},
      {"serbiaball", {Hat::FieldCap, Hat::Kettle, Hat::Kettle, Melee::Sword, Ranged::Bow, Big::Rider, Hat::GreatHelm, 0x6b7a4a, 0xc0c6d0, 0xf0ece4}},
      {"russiaball", {Hat::Ushanka, Hat::Conical, Hat::Ushanka, Melee::Spear, Ranged::Musket, Big::Rider, Hat::Conical, 0x4a6a3a, 0x9aa0a8, 0x6a4a2a}},
      {"britainball", {Hat::Bearskin, Hat::Kettle, Hat::Kettle, Melee::Sword, Ranged::Bow, Big::Tank, Hat::None, 0xc8102e, 0xc0c6d0, 0x7a7550}},
      {"italyball", {Hat::Feathered, Hat::Galea, Hat::Galea, Melee::Sword, Ranged::Bow, Big::Rider, Hat::GreatHelm, 0x009246, 0xc0c6d0, 0xffffff}},
      {"franceball", {Hat::Bicorne, Hat::Shako, Hat::Shako, Melee::Sword, Ranged::Musket, Big::Rider, Hat::GreatHelm, 0xef4135, 0xd0d4dc, 0x8a5a32}},
      {"spainball", {Hat::Morion, Hat::Morion, Hat::Morion, Melee::Spear, Ranged::Musket, Big::Rider, Hat::Morion, 0xf1bf00, 0xc0c6d0, 0x3a2a22}},
      {"gambiaball", {Hat::Kufi, Hat::Kufi, Hat::Kufi, Melee::Spear, Ranged::Bow, Big::Warrior, Hat::Kufi, 0x3a7728, 0xb08050, 0}},
      {"assyriaball", {Hat::Conical, Hat::Conical, Hat::Conical, Melee::Spear, Ranged::Bow, Big::Chariot, Hat::Conical, 0x1f4fa8, 0xd9a441, 0xf0ece4}},
      {"usaball", {Hat::Tricorne, Hat::Tricorne, Hat::Shako, Melee::Sword, Ranged::Musket, Big::Cannon, Hat::None, 0x3c3b6e, 0xc0c6d0, 0}},
      {"ottomanball", {Hat::Fez, Hat::Turban, Hat::Turban, Melee::Sabre, Ranged::Musket, Big::Cannon, Hat::None, 0x1f8a3a, 0xd9a441, 0}},
      {"germanball", {Hat::Pickelhaube, Hat::Pickelhaube, Hat::Stahlhelm, Melee::Sword, Ranged::Musket, Big::Tank, Hat::None, 0x5f6b52, 0x9aa0a8, 0x6b7058}},
      {"japanball", {Hat::Jingasa, Hat::Kabuto, Hat::Kabuto, Melee::Sabre, Ranged::Bow, Big::Warrior, Hat::Kabuto, 0xbc002d, 0x3a3a4a, 0}},
  };
  static const Style fallback{Hat::Kettle, Hat::Kettle, Hat::Kettle, Melee::Sword, Ranged::Bow, Big::Rider, Hat::Kettle, 0x888888, 0xc0c6d0, 0x7a4a2a};
  auto it = m.find(id);
  return it == m.end() ? fallback : it->second;
}

// Ball placement inside a 32 x 32 unit picture.
constexpr float kCx = 15, kCy = 19.5f, kR = 10.8f;

// The battle writes a stack's count over the lower right of its picture:
// weapons are held up and back, so that corner shows only the body.
void tier(Canvas& c, const std::string& id, int t) {
  const Style& s = style(id);
  Col tint = hex(s.tint), metalC = hex(s.metal);
  const bool spear = t == 3 && s.melee == Melee::Spear;
  if (t == 4 && s.ranged == Ranged::Bow) drawBow(c, kCx + 10, kCy - 6, 19);
  if (spear) drawSpear(c, kCx - 5, kCy + 8, kCx + 15, kCy - 24);  // behind the body, tip up and forward
  drawBall(c, id, kCx, kCy, kR);
  if (t >= 4) drawArmour(c, kCx, kCy, kR, metalC);
  Hat h = t == 2 ? s.h2 : t == 3 ? s.h3 : s.h4;
  if (t >= 2) drawHat(c, h, kCx, kCy, kR, tint);
  if (t == 3 && !spear) drawSword(c, kCx + 9, kCy - 1, -1.15f, 14, s.melee == Melee::Sabre);
  if (t == 4 && s.ranged == Ranged::Musket) drawMusket(c, kCx - 4, kCy + 3, kCx + 15, kCy - 11);
  if (t == 4 && s.ranged == Ranged::Bow) {
    inked(c, rrect(kCx - 12, kCy - 2, 2.2f, 6, 1), hex(0x8a5a2a), 0.8f);  // quiver behind
    c.fill(seg(kCx - 12, kCy - 8, kCx - 13, kCy - 11, 0.5f), hex(0xeeeeee));
  }
}
using Drawer = std::function<void(Canvas&)>;

// Where a drawing's visible pixels lie, in units of its w x h frame, found
// on a canvas three times as large so that what spills past the frame
// shows too. Measured at one pixel a unit, where soft edges reach furthest.
struct Extent {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Extent extentOf(int w, int h, const Drawer& draw) {
  constexpr float k = 1;
  Canvas c(3 * w, 3 * h, k);
  c.translate(float(w), float(h));
  draw(c);
  Extent e;
  for (int y = 0; y < c.ph; ++y)
    for (int x = 0; x < c.pw; ++x)
      if (c.px[size_t(y) * c.pw + x].a > 0.01f) {
        e.x0 = std::min(e.x0, x / k - w), e.x1 = std::max(e.x1, (x + 1) / k - w);
        e.y0 = std::min(e.y0, y / k - h), e.y1 = std::max(e.y1, (y + 1) / k - h);
      }
  return e;
}

// The drawing made to lie whole inside its frame with a margin and within
// `wide` units about the frame's middle: scaled down about the anchor (the
// foot of the figure) when it is too large, moved in when it spills over an
// edge. Plumes, tall hats and bows stay whole.
Drawer framed(int w, int h, float ax, float ay, float wide, Drawer draw) {
  constexpr float m = 1.0f;
  const float left = std::max(m, (w - wide) / 2), right = std::min(w - m, (w + wide) / 2);
  return [=](Canvas& c) {
    Extent e = extentOf(w, h, draw);
    float k = 1, dx = 0, dy = 0;
    if (e.x1 > e.x0) {
      k = std::min({1.f, (right - left) / (e.x1 - e.x0), (h - 2 * m) / (e.y1 - e.y0)});
      auto into = [&](float lo, float hi, float a, float from, float to) {
        lo = a + k * (lo - a), hi = a + k * (hi - a);
        return lo < from ? from - lo : hi > to ? to - hi : 0.f;
      };
      dx = into(e.x0, e.x1, ax, left, right);
      dy = into(e.y0, e.y1, ay, m, h - m);
    }
    c.save();
    c.translate(ax + dx, ay + dy);
    c.scale(k);
    c.translate(-ax, -ay);
    draw(c);
    c.restore();
  };
}

// No visible pixel on the outermost ring of the picture.
bool clearOfBorder(const Canvas& c) {
  auto seen = [&](int x, int y) { return c.px[size_t(y) * c.pw + x].a > 0.1f; };
  for (int x = 0; x < c.pw; ++x)
    if (seen(x, 0) || seen(x, c.ph - 1)) return false;
  for (int y = 0; y < c.ph; ++y)
    if (seen(0, y) || seen(c.pw - 1, y)) return false;
  return true;
}

// A unit's picture: the figure drawn for a w x h frame, in a picture grown
// by `pad` on the left, right and top (the battle keeps a picture's lower
// edge where a 32-high one's would be, so the figure stands where it always
// did), made whole inside it and checked to be so. However wide the
// picture, the figure keeps to its own column of the battle field (cells
// 36 units apart), so it never reaches over the next cell.
constexpr float kColumnWidth = 36;
void unitPng(const std::string& path, int w, int h, Drawer draw, int pad = 0, bool mirrored = false) {
  const int W = w + 2 * pad, H = h + pad;
  Drawer placed = [pad, draw](Canvas& c) {
    c.save();
    c.translate(float(pad), float(pad));
    draw(c);
    c.restore();
  };
  Drawer fit = framed(W, H, W / 2.f, H - 1.f, kColumnWidth, placed);
  png(path, W, H, mirrored ? Drawer([fit](Canvas& c) { fit(c), c.flipH(); }) : fit, clearOfBorder);
}

}  // namespace

void drawUnit(Canvas& c, const std::string& id, int t) {
  if (t == 1) {
    drawBall(c, id, 16, 17.5f, 12.5f);
  } else if (t < 5) {
    tier(c, id, t);
  } else {
    drawBig(c, id);
  }
}

void drawBig(Canvas& c, const std::string& id) {
  const Style& s = style(id);
  Col tint = hex(s.tint), metalC = hex(s.metal);
  // picture is 44 x 44, lower edge on the cell like a 32-high unit
  switch (s.big) {
    case Big::Rider: {
      bool hussar = id == "polandball";
      bool barded = id == "byzantineball" || id == "serbiaball" || id == "italyball";
      if (hussar) drawWings(c, 14, 20, 1.0f, hex(0xf4f4f4));
      drawHorse(c, 20, 24, 0.82f, hex(s.coat), shade(hex(s.coat), 0.5f), barded, shade(mainColour(id), 1.05f));
      drawBall(c, id, 17, 17, 10.5f, {false});
      drawArmour(c, 17, 17, 10.5f, metalC);
      drawHat(c, s.h5, 17, 17, 10.5f, hussar ? hex(0xdc143c) : tint);
      // couched lance
      inked(c, seg(6, 26, 43, 19, 0.9f), hex(0xa87a4a), 0.8f);
      inked(c, poly({{44, 18.8f}, {38, 18.5f}, {38.8f, 22}}), hex(0xd0d4dc), 0.7f);
      if (hussar) c.fill(poly({{31, 21}, {37, 19.5f}, {35, 23.5f}}), hex(0xdc143c));
      break;
    }
    case Big::Warrior: {
      // A big foot soldier: the weapon held up behind the body, the shield
      // in front of it, all within the column and clear of the count.
      float cx = 20, cy = 25, r = 15;
      const bool sword = id == "japanball";
      if (sword) drawSword(c, cx + 9, cy - 7, -1.25f, 19, true);
      else drawSpear(c, cx - 7, cy + 9, cx + 17, cy - 29);
      drawBall(c, id, cx, cy, r);
      drawArmour(c, cx, cy, r, metalC);
      drawHat(c, s.h5, cx, cy, r, tint);
      // (the mirrored side's count stands over the shield's side: it is held high)
      if (id == "greeceball") drawRoundShield(c, cx - 8, cy + 1, 9, hex(0xd9a441), hex(0x8a5a22)),
                              c.fill(poly({{cx - 12, cy + 5}, {cx - 8, cy - 5}, {cx - 4, cy + 5}}), hex(0x0d5eaf));
      if (id == "gambiaball") {
        inked(c, ellipse(cx - 8, cy, 6, 10), hex(0xa0602a));
        c.fill(ellipse(cx - 8, cy, 3.5f, 7.5f), hex(0xe0b070));
        c.fill(seg(cx - 8, cy - 8, cx - 8, cy + 8, 0.7f), hex(0x3a7728));
      }
      break;
    }
    case Big::Tank: {
      Col body = hex(s.coat);
      drawShadow(c, 22, 40, 20);
      inked(c, rrect(22, 34, 19, 5.5f, 5.5f), hex(0x3a3a3a));
      for (int i = 0; i < 6; ++i) inked(c, circle(7 + i * 6, 34.5f, 2.6f), hex(0x777777), 0.8f);
      inked(c, poly({{3, 29}, {41, 29}, {38, 23}, {6, 23}}), linear(0, 22, shade(body, 1.2f), 0, 30, shade(body, 0.8f)));
      inked(c, rect(28, 15.5f, 43, 18.5f), shade(body, 0.9f));
      // the turret is the ball itself, with a hatch on top
      drawBall(c, id, 20, 15, 9, {false});
      inked(c, rrect(18, 5.5f, 4, 1.5f, 1), shade(body, 0.8f), 0.8f);
      c.fill(star(12, 26, 2.2f, 0.9f, 5), hex(0xffffff));
      break;
    }
    case Big::Cannon: {
      drawShadow(c, 22, 41, 19);
      c.save();
      c.translate(20, 26);
      c.rotate(-0.3f);
      inked(c, poly({{-6, -4.5f}, {20, -3}, {20, 3}, {-6, 4.5f}}), linear(0, -4, hex(0x6a6e78), 0, 4, hex(0x2a2c32)));
      inked(c, rrect(20, 0, 1.5f, 4, 0.8f), hex(0x3a3c44));
      inked(c, circle(-7, 0, 4.5f), hex(0x3a3c44));
      c.restore();
      inked(c, poly({{8, 30}, {26, 30}, {20, 36}, {12, 36}}), hex(0x8a5a2a));
      inked(c, circle(18, 34, 6.5f), hex(0x9a6a3a));
      c.fill(circle(18, 34, 4.5f), hex(0x6a4a2a));
      for (int i = 0; i < 6; ++i) {
        float a = i * float(M_PI) / 3;
        c.fill(seg(18, 34, 18 + 4.5f * std::cos(a), 34 + 4.5f * std::sin(a), 0.6f), hex(0xb08050));
      }
      c.fill(circle(18, 34, 1.5f), hex(0x3a3c44));
      // the gunner ball beside it, with a lit fuse stick
      drawBall(c, id, 9, 30, 8.5f, {false});
      drawHat(c, id == "usaball" ? Hat::Tricorne : Hat::Fez, 9, 30, 8.5f, tint);
      break;
    }
    case Big::Chariot: {
      drawShadow(c, 22, 41, 20);
      drawHorse(c, 26, 23, 0.62f, hex(0xf0ece4), hex(0x8a6a4a), false);
      inked(c, seg(4, 33, 24, 27, 0.8f), hex(0x8a5a2a));
      inked(c, poly({{1, 22}, {17, 22}, {17, 33}, {3, 33}}), linear(0, 22, hex(0xe0b050), 0, 33, hex(0xb07a2a)));
      drawBall(c, id, 9, 16, 8, {false});
      drawHat(c, Hat::Conical, 9, 16, 8, tint);
      inked(c, poly({{1, 22}, {17, 22}, {17, 33}, {3, 33}}), linear(0, 22, hex(0xe0b050), 0, 33, hex(0xb07a2a)));
      c.fill(seg(3, 27, 16, 27, 0.6f), hex(0x1f4fa8));
      inked(c, circle(9, 35, 6), hex(0x8a5a2a));
      c.fill(circle(9, 35, 4.2f), hex(0xd9a441));
      for (int i = 0; i < 4; ++i) {
        float a = i * float(M_PI) / 4;
        c.fill(seg(9 - 4 * std::cos(a), 35 - 4 * std::sin(a), 9 + 4 * std::cos(a), 35 + 4 * std::sin(a), 0.6f), hex(0x8a5a2a));
      }
      drawBow(c, 17, 14, 12);
      break;
    }
  }
}

void drawProjectile(Canvas& c, const std::string& id, int t) {
  // 24 x 8 picture pointing right.
  const Style& s = style(id);
  if (t == 5) {
    c.fill(rect(0, 3, 12, 5), withA(hex(0xffffff), 0.4f), 2);
    inked(c, circle(16, 4, 3.3f), radial(15, 3, 4, hex(0x6a6e78), hex(0x1a1c22)), 0.8f);
  } else if (s.ranged == Ranged::Musket) {
    c.fill(seg(2, 4, 17, 4, 1.4f), linear(2, 4, withA(hex(0xfff0a0), 0), 17, 4, withA(hex(0xfff0a0), 0.9f)), 1.5f);
    inked(c, circle(19, 4, 1.8f), hex(0x4a4a52), 0.8f);
  } else {
    c.fill(seg(3, 4, 20, 4, 0.7f), hex(0x8a5a2a));
    c.fill(poly({{24, 4}, {19, 1.5f}, {19, 6.5f}}), hex(0x8a8e98));
    c.fill(poly({{0, 1.5f}, {5, 4}, {0, 6.5f}, {2, 4}}), hex(s.tint));
    c.fill(poly({{3, 1.5f}, {8, 4}, {3, 6.5f}, {5, 4}}), shade(hex(s.tint), 1.3f));
  }
}

void registerUnits() {
  for (auto& id : armyCountries()) {
    std::string dir = "img/countries/" + id + "/";
    // Tier 1 is also the hero's body and the country's icon: it keeps its
    // 32 x 32 frame, which the hero overlays are drawn for.
    unitPng(dir + "1.png", 32, 32, [id](Canvas& c) { drawUnit(c, id, 1); });
    for (int t = 2; t <= 4; ++t)
      unitPng(dir + std::to_string(t) + ".png", 32, 32, [id, t](Canvas& c) { drawUnit(c, id, t); }, 6);
    unitPng(dir + "5.png", 44, 44, [id](Canvas& c) { drawBig(c, id); }, 6);
    unitPng(dir + "dead.png", 32, 32, [id](Canvas& c) {
      drawDeadBall(c, id, 16, 22, 12);
      greyOut(c, 0.6f);
    });
    png("img/distance/" + id + "_4.png", 24, 8, [id](Canvas& c) { drawProjectile(c, id, 4); });
    if (id == "ottomanball" || id == "usaball")
      png("img/distance/" + id + "_5.png", 24, 8, [id](Canvas& c) { drawProjectile(c, id, 5); });
  }
  for (auto& id : heroOnlyCountries()) {
    std::string dir = "img/countries/" + id + "/";
    bool shy = id == "shy_franceball";
    unitPng(dir + "1.png", 32, 32, [id, shy](Canvas& c) { drawBall(c, id, 16, 17.5f, 12.5f, {true, shy}); });
    unitPng(dir + "dead.png", 32, 32, [id](Canvas& c) {
      drawDeadBall(c, id, 16, 22, 12);
      greyOut(c, 0.6f);
    });
    if (id == "parisball") {
      unitPng(dir + "alt/1.png", 32, 32, [id](Canvas& c) { drawBall(c, id, 16, 17.5f, 12.5f); }, 0, true);
      unitPng(dir + "alt/dead.png", 32, 32, [id](Canvas& c) {
        drawDeadBall(c, id, 16, 22, 12);
        greyOut(c, 0.6f);
      }, 0, true);
    }
  }
}

}  // namespace art
