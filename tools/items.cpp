// Hero items, 64 x 64: hats, backs, left-hand and right-hand pieces.
#include <cmath>

#include "ball.h"
#include "gear.h"
#include "jobs.h"
#include "shapes.h"

namespace art {

namespace {
const Col kSteelA = {0.85f, 0.87f, 0.9f, 1}, kSteelB = {0.5f, 0.53f, 0.6f, 1};

void item(Canvas& c, int id) {
  float X = 32, Y = 32;
  c.fill(ellipse(X, 58, 20, 4), withA(hex(0x000000), 0.2f), 2.5f);
  switch (id) {
    case 1:  // cap with a visor
      inked(c, ellipse(X + 14, 44, 16, 4), hex(0x1565c0), 1.5f);
      inked(c, intersect(circle(X - 2, 44, 20), rect(0, 0, 64, 44)), linear(0, 24, hex(0x42a5f5), 0, 44, hex(0x1e88e5)), 1.5f);
      c.fill(circle(X - 2, 24.5f, 3), hex(0xffffff));
      c.fill(seg(X - 2, 26, X - 2, 43, 0.7f), withA(kInk, 0.3f));
      break;
    case 2: drawHat(c, Hat::Kettle, X, Y + 30, 26, hex(0)); break;
    case 3: drawHat(c, Hat::Crown, X, Y + 32, 26, hex(0)); break;
    case 4: drawHat(c, Hat::Wizard, X + 3, Y + 34, 24, hex(0x5e35b1)); break;
    case 5: {  // cape
      std::vector<V2> p = {{X - 10, 10}, {X + 10, 10}};
      append(p, bezier({X + 10, 10}, {X + 20, 34}, {X + 22, 56}, 8));
      append(p, bezier({X + 22, 56}, {X, 52}, {X - 22, 56}, 8));
      append(p, bezier({X - 22, 56}, {X - 20, 34}, {X - 10, 10}, 8));
      inked(c, poly(p), linear(X - 20, 0, hex(0xe53935), X + 20, 0, hex(0x9a1b1b)), 1.5f);
      c.fill(seg(X - 4, 20, X - 9, 50, 0.8f), withA(kInk, 0.25f));
      c.fill(seg(X + 5, 20, X + 10, 50, 0.8f), withA(kInk, 0.25f));
      inked(c, circle(X, 11, 4), hex(0xffd54a));
      break;
    }
    case 6:  // backpack
      inked(c, rrect(X, 36, 16, 19, 7), linear(0, 16, hex(0xa1887f), 0, 56, hex(0x6d4c41)), 1.5f);
      inked(c, rrect(X, 44, 11, 8, 4), hex(0x8d6e63));
      inked(c, poly(bezier({X - 16, 26}, {X, 8}, {X + 16, 26})), hex(0x8d6e63));
      c.fill(ring(X, 17, 6, 2.5f), hex(0x5d4037));
      inked(c, rrect(X, 30, 2.5f, 4, 1), hex(0xffd54a));
      break;
    case 7:  // wings
      drawWings(c, X - 3, 38, 2.0f, hex(0xffffff));
      c.save();
      c.translate(2 * X, 0);
      c.scale(-1, 1);
      drawWings(c, X - 3, 38, 2.0f, hex(0xf0f4ff));
      c.restore();
      break;
    case 8:  // quiver
      c.save();
      c.translate(X, Y);
      c.rotate(0.35f);
      for (int i = -1; i <= 1; ++i) {
        c.fill(seg(i * 4.f, -12, i * 4.f, -26, 0.8f), hex(0x8d5a2b));
        inked(c, poly({{i * 4.f - 3, -26}, {i * 4.f, -22}, {i * 4.f + 3, -26}, {i * 4.f, -29}}), hex(0xe53935), 0.8f);
      }
      inked(c, rrect(0, 6, 9, 20, 4), linear(-9, 0, hex(0xb07a44), 9, 0, hex(0x7a4a22)), 1.5f);
      c.fill(rect(-9, -8, 9, -5), hex(0xffd54a));
      c.restore();
      break;
    case 9:  // wooden shield
      drawRoundShield(c, X, Y, 22, hex(0xb07a44), hex(0x6d4c41));
      for (int i = -1; i <= 1; ++i) c.fill(seg(X + i * 8, Y - 16, X + i * 8, Y + 16, 0.6f), withA(kInk, 0.35f));
      c.fill(circle(X, Y, 5), kSteelB);
      break;
    case 10:  // iron shield
      drawRoundShield(c, X, Y, 22, hex(0xb0b8c4), hex(0x5a606e));
      c.fill(star(X, Y, 10, 4, 4), withA(hex(0xffffff), 0.5f));
      break;
    case 11: {  // tower shield
      Shape s = rrect(X, Y - 1, 15, 25, 5);
      inked(c, s, linear(X - 15, 0, hex(0x1e88e5), X + 15, 0, hex(0x0d47a1)), 1.5f);
      c.stroke(rrect(X, Y - 1, 12, 22, 4), hex(0xffd54a), 2);
      c.fill(unite(rect(X - 2, Y - 16, X + 2, Y + 14), rect(X - 9, Y - 6, X + 9, Y - 2)), hex(0xffd54a));
      break;
    }
    case 12:  // lantern
      c.fill(circle(X, Y + 4, 20), radial(X, Y + 4, 20, withA(hex(0xfff59d), 0.6f), withA(hex(0xfff59d), 0)));
      c.fill(ring(X, 11, 5, 2), kInk);
      inked(c, rect(X - 11, 16, X + 11, 20), hex(0x424242));
      inked(c, rrect(X, 35, 10, 15, 3), withA(hex(0xffe082), 1), 1.5f);
      c.fill(ellipse(X, 38, 3.5f, 6), hex(0xff9800));
      c.fill(ellipse(X, 39, 1.8f, 3.5f), hex(0xfffde7));
      for (float x : {-10.f, 0.f, 10.f}) c.fill(seg(X + x, 20, X + x, 50, 0.9f), hex(0x424242));
      inked(c, rect(X - 12, 50, X + 12, 54), hex(0x424242));
      break;
    case 13:
      c.save();
      c.scale(2);
      drawSword(c, 9, 23, -0.78f, 20);
      c.restore();
      break;
    case 14:  // axe
      inked(c, seg(18, 54, 42, 12, 2.2f), hex(0x8d5a2b));
      inked(c, poly(bezier3({36, 10}, {54, 8}, {58, 26}, {48, 32})), linear(36, 0, kSteelA, 58, 0, kSteelB), 1.2f);
      inked(c, poly({{36, 10}, {48, 32}, {42, 20}}), kSteelB, 0.8f);
      break;
    case 15:  // magic wand
      c.fill(seg(18, 50, 40, 20, 2.5f), kInk);
      c.fill(seg(18, 50, 40, 20, 1.8f), hex(0x5d4037));
      c.fill(circle(44, 15, 12), radial(44, 15, 12, withA(hex(0xfff59d), 0.7f), withA(hex(0xfff59d), 0)));
      inked(c, star(44, 15, 8, 3.5f, 5), hex(0xffd54a));
      for (int i = 0; i < 4; ++i) c.fill(star(30 + i * 9.f, 10 + (i % 2) * 26.f, 2.5f, 1, 4), hex(0xffffff));
      break;
    case 16:
      c.save();
      c.scale(2);
      drawSpear(c, 16, 2, 29);
      c.restore();
      break;
  }
}
}  // namespace

void drawItem(Canvas& c, int id) { item(c, id); }

void registerItems() {
  for (int id = 1; id <= 16; ++id) png("img/items/" + std::to_string(id) + ".png", 64, 64, [id](Canvas& c) { item(c, id); });
}

}  // namespace art
