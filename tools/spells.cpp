// Spell cast pictures (40 x 40) and the small status icons shown over units.
#include <cmath>

#include "ball.h"
#include "gear.h"
#include "jobs.h"
#include "shapes.h"

namespace art {

namespace {
void badge(Canvas& c, float cx, float cy, float r, Col k) {
  c.fill(circle(cx, cy + 1, r), withA(hex(0x000000), 0.25f), 1.5f);
  // Fills cover what came before, so the disc drawn next leaves a 1.2 wide rim of this one. With r
  // = 17.5 the rim reaches 18.7 from the centre and still fits the 40 x 40 picture.
  c.fill(circle(cx, cy, r + 1.2f), kInk);
  c.fill(circle(cx, cy, r), radial(cx - r * 0.35f, cy - r * 0.4f, r * 1.5f, shade(k, 1.4f), shade(k, 0.7f)));
}

void shieldShape(Canvas& c, float cx, float cy, float s, const Paint& p) {
  // The outline is in units of s: it spans s to either side of cx, and from s above cy to 1.3 s
  // below it.
  std::vector<V2> pts = {{-1, -1}, {1, -1}, {1, 0}};
  // The curve repeats the point (1, 0) already in the list. That makes a zero-length edge, which
  // poly copes with.
  append(pts, bezier({1, 0}, {0.9f, 0.9f}, {0, 1.3f}, 8));
  append(pts, bezier({0, 1.3f}, {-0.9f, 0.9f}, {-1, 0}, 8));
  for (auto& v : pts) v = {cx + v.x * s, cy + v.y * s};
  inked(c, poly(pts), p, 1.2f);
}

void flask(Canvas& c, float cx, float cy, float s, Col liquid) {
  // Bulb and neck are joined first so the ink runs round the whole bottle and not across the neck.
  Shape b = unite(circle(cx, cy + 3 * s, 7 * s), rect(cx - 2.5f * s, cy - 8 * s, cx + 2.5f * s, cy));
  c.fill(grow(b, 1.2f), kInk);
  c.fill(b, withA(hex(0xe8f4ff), 1));
  // The intersection keeps the liquid within the glass. Its flat top lies s below cy, and the
  // rectangle reaches past the bottom of the bulb so no gap shows there.
  c.fill(intersect(b, rect(cx - 8 * s, cy + 1 * s, cx + 8 * s, cy + 11 * s)), liquid);
  c.fill(circle(cx - 2.5f * s, cy + 2 * s, 1.6f * s), withA(hex(0xffffff), 0.7f));
  inked(c, rect(cx - 3 * s, cy - 10.5f * s, cx + 3 * s, cy - 8 * s), hex(0x9a6a3a), 0.8f);
}

void castPicture(Canvas& c, int id) {
  float X = 20, Y = 20;
  // Indexed by spell id. Entry 0 is a filler because ids start at 1, and an id outside 0 to 17
  // would read beyond the table.
  static const uint32_t bg[18] = {0, 0x66bb6a, 0xef5350, 0x8d6e63, 0x29b6f6, 0x9e9e9e, 0x7e57c2, 0x78909c,
                                   0xffca28, 0x5c6bc0, 0xff7043, 0xff5722, 0x8d6e63, 0xffa726, 0xab47bc,
                                   0x7cb342, 0x26c6da, 0x42a5f5};
  badge(c, X, Y, 17.5f, hex(bg[id]));
  Col w = hex(0xffffff);
  switch (id) {
    case 1:  // heal
      // United into one shape so that no ink line crosses the middle of the plus.
      inked(c, unite(rect(X - 4, Y - 11, X + 4, Y + 11), rect(X - 11, Y - 4, X + 11, Y + 4)), w);
      break;
    case 2:  // rage: a fist
      inked(c, rrect(X, Y + 1, 9, 8, 4), hex(0xf5c9a0));
      // Four fingers, each 4 wide and set 4 apart, drawn over the top edge of the palm.
      for (int i = 0; i < 4; ++i) inked(c, rrect(X - 6 + i * 4, Y - 6, 2, 3, 1.8f), hex(0xf5c9a0), 0.8f);
      inked(c, rrect(X - 9, Y + 1, 3, 4, 2), hex(0xf5c9a0), 0.8f);
      inked(c, rect(X - 7, Y + 9, X + 7, Y + 13), hex(0xc62828), 0.8f);
      break;
    case 3: {  // vulnerable: a cracked shield
      shieldShape(c, X, Y - 2, 10, linear(X - 10, 0, hex(0xd0d4dc), X + 10, 0, hex(0x8a90a0)));
      // Runs from the shield's top edge at Y - 12 to just short of its tip at Y + 11.
      c.fill(polyline({{X - 1, Y - 12}, {X + 2, Y - 5}, {X - 2, Y}, {X + 2, Y + 5}, {X, Y + 10}}, 1.1f), kInk);
      break;
    }
    case 4:  // acurated: target
      // Radii 12, 8 and 4 in red, white and red; the largest must come first or it would hide the
      // others.
      for (int i = 0; i < 3; ++i) c.fill(circle(X, Y, 12 - i * 4.f), hex(i % 2 ? 0xffffff : 0xe53935));
      c.fill(circle(X, Y, 12.8f), withA(kInk, 0.0f));
      c.stroke(circle(X, Y, 12), kInk, 1);
      c.fill(seg(X + 13, Y - 13, X + 1, Y - 1, 1.2f), hex(0x6b4226));
      c.fill(poly({{X, Y}, {X + 5, Y - 2}, {X + 2, Y - 5}}), hex(0x6b4226));
      break;
    case 5:  // stoneskin
      shieldShape(c, X, Y - 2, 10.5f, linear(X - 10, Y - 12, hex(0xbdbdbd), X + 10, Y + 12, hex(0x757575)));
      // The remainder picks the column and the quotient the row, giving three marks above and two
      // below.
      for (int i = 0; i < 5; ++i) c.fill(rrect(X - 5 + (i % 3) * 5, Y - 6 + (i / 3) * 7, 2, 1.5f, 0.5f), withA(kInk, 0.35f));
      break;
    case 6: {  // blur swirl
      std::vector<V2> p;
      for (int i = 0; i <= 40; ++i) {
        // Winds about 2.7 turns out to a radius of 13. With the 1.8 line thickness it reaches
        // 14.8, inside the badge.
        float a = i * 0.42f, r = 1 + i * 0.3f;
        p.push_back({X + r * std::cos(a), Y + r * std::sin(a)});
      }
      c.fill(polyline(p, 1.8f), withA(w, 0.95f));
      break;
    }
    case 7:  // feeble: broken sword
      drawSword(c, X - 9, Y + 9, -0.78f, 11);
      // The snapped-off piece is drawn round its own origin, then moved and tilted. The restore
      // afterwards keeps the shift from reaching later drawing on this canvas.
      c.save();
      c.translate(X + 4, Y - 4);
      c.rotate(-0.5f);
      // The last point lies inside the left edge and notches the broken end.
      inked(c, poly({{0, -1.2f}, {7, -1.2f}, {9, 0}, {7, 1.2f}, {0, 1.2f}, {1, 0}}), hex(0xb8bec8), 0.8f);
      c.restore();
      break;
    case 8:  // haste: winged boot
      inked(c, poly({{X - 6, Y - 10}, {X + 1, Y - 10}, {X + 1, Y + 3}, {X + 11, Y + 6}, {X + 11, Y + 10}, {X - 6, Y + 10}}), hex(0x8d5a2b));
      drawWings(c, X - 6, Y, 0.7f, w);
      break;
    case 9:  // slow: snail
      inked(c, poly({{X - 13, Y + 9}, {X + 12, Y + 9}, {X + 13, Y + 3}, {X + 8, Y + 4}, {X + 6, Y + 7}}), hex(0xc5e1a5));
      inked(c, circle(X - 2, Y - 1, 9), hex(0xd7a86e));
      {
        // The braces end the life of p before the next case label; C++ does not allow a switch to
        // jump past an initialised variable still in scope.
        std::vector<V2> p;
        for (int i = 0; i <= 30; ++i) {
          // The radius shrinks from 7 to 0.4 over the 31 points, so it stays positive and the coil
          // winds inwards without crossing the centre.
          float a = i * 0.45f, r = 7 - i * 0.22f;
          p.push_back({X - 2 + r * std::cos(a), Y - 1 + r * std::sin(a)});
        }
        c.fill(polyline(p, 0.7f), hex(0x8d5a2b));
      }
      c.fill(seg(X + 11, Y + 3, X + 12, Y - 3, 0.5f), kInk);
      c.fill(circle(X + 12, Y - 3, 1), kInk);
      break;
    case 10:  // meteor shower
      for (int i = 0; i < 3; ++i) {
        // Puts the rocks at (14, 14), (21, 12) and (28, 26); the middle one is lifted by 8 to
        // break up the diagonal. Each trail starts 9 up and left of its rock, fully transparent,
        // and is drawn first so the rock covers its end.
        float mx = X - 6 + i * 7.f, my = Y - 6 + i * 6.f - (i == 1 ? 8 : 0);
        c.fill(seg(mx - 9, my - 9, mx, my, 2.5f), linear(mx - 9, my - 9, withA(hex(0xffeb3b), 0), mx, my, hex(0xffeb3b)));
        inked(c, circle(mx, my, 3.5f), hex(0x6d4c41), 0.8f);
      }
      break;
    case 11:  // blast
      inked(c, star(X, Y, 15, 7, 10), hex(0xffeb3b));
      c.fill(star(X, Y, 9, 4.5f, 10), hex(0xff7043));
      c.fill(circle(X, Y, 3.5f), w);
      break;
    case 12:  // roots
      for (int i = -2; i <= 2; ++i) {
        // The tops are 3 apart and the bottoms 7 apart, so the strands fan out: the leftmost goes
        // from X - 6 to X - 14 and the middle one stays straight.
        auto p = bezier3({X + i * 3.f, Y - 12}, {X + i * 2.f, Y - 2}, {X + i * 6.f, Y + 4}, {X + i * 7.f, Y + 12});
        // The same path in ink, 0.8 thicker on each side than the brown one over it, serves as the
        // outline.
        c.fill(polyline(p, 2.0f), kInk);
        c.fill(polyline(p, 1.2f), hex(0xa1887f));
      }
      // Drawn after the strands to hide their upper ends.
      c.fill(ellipse(X, Y - 12, 10, 2.5f), hex(0x6d4c41));
      break;
    case 13:  // charge: a lance with a horse head
      drawHorse(c, X - 4, Y - 2, 0.6f, hex(0x8d5a2b), hex(0x3e2723));
      inked(c, seg(X - 15, Y + 10, X + 16, Y - 8, 0.9f), hex(0xd7b07a), 0.8f);
      inked(c, poly({{X + 17, Y - 9}, {X + 10, Y - 7.5f}, {X + 12.5f, Y - 4}}), hex(0xd0d4dc), 0.8f);
      break;
    case 14:  // illusion: a ghostly double
      // The faint copy goes first so the solid ball overlaps it.
      c.fill(circle(X - 5, Y + 1, 9), withA(w, 0.45f));
      inked(c, circle(X + 4, Y - 1, 9), hex(0xe1bee7));
      drawEyes(c, X + 4, Y - 1, 9);
      break;
    case 15:  // poison flask
      flask(c, X, Y + 1, 1.05f, hex(0x76ff03));
      c.fill(circle(X + 5, Y - 10, 1.6f), withA(hex(0x76ff03), 0.9f));
      break;
    case 16:  // transfer: arrows both ways
      for (int k = 0; k < 2; ++k) {
        // dir mirrors the x offsets: the upper arrow, at y = 15, points right and the lower one,
        // at y = 25, points left.
        float y = Y - 5 + k * 10.f, dir = k ? -1.f : 1.f;
        inked(c, poly({{X - dir * 11, y - 2}, {X + dir * 3, y - 2}, {X + dir * 3, y - 5.5f}, {X + dir * 11, y},
                       {X + dir * 3, y + 5.5f}, {X + dir * 3, y + 2}, {X - dir * 11, y + 2}}),
              w);
      }
      break;
    case 17:  // guard: shield with a star
      shieldShape(c, X, Y - 2, 10.5f, linear(X - 10, 0, hex(0x64b5f6), X + 10, 0, hex(0x1565c0)));
      c.fill(star(X, Y - 1, 6, 2.6f, 5), hex(0xffd54a));
      break;
  }
}

// Works in a 16 x 16 space centred on (8, 8). Each branch lays down its disc before the sign, and
// a name that matches no branch draws nothing at all.
void statusIcon(Canvas& c, const std::string& n) {
  float X = 8, Y = 8;
  // A sticker: dark rim, white ring, bright disc. The battle shows status
  // icons half transparent over any unit, so they need the contrast.
  auto dot = [&](uint32_t k) {
    c.fill(circle(X, Y, 7.7f), kInk);
    c.fill(circle(X, Y, 6.7f), hex(0xffffff));
    c.fill(circle(X, Y, 5.6f), radial(X - 2, Y - 2.2f, 8.4f, shade(hex(k), 1.3f), shade(hex(k), 0.8f)));
  };
  Col w = hex(0xffffff);
  if (n == "rage") {
    dot(0xe53935);
    c.fill(poly({{X - 4, Y - 3}, {X - 1, Y - 1}, {X - 3, Y + 1}}), w);
    c.fill(poly({{X + 4, Y - 3}, {X + 1, Y - 1}, {X + 3, Y + 1}}), w);
    c.fill(seg(X - 2.5f, Y + 3.5f, X + 2.5f, Y + 3.5f, 0.9f), w);
  } else if (n == "vulnerable") {
    dot(0x8d6e63);
    c.fill(polyline({{X - 1, Y - 5}, {X + 1.5f, Y - 1}, {X - 1.5f, Y + 1.5f}, {X + 1, Y + 5}}, 1.1f), w);
  } else if (n == "acurated") {
    dot(0xffffff);
    c.fill(ring(X, Y, 4, 1.6f), hex(0xe53935));
    c.fill(circle(X, Y, 1.5f), hex(0xe53935));
  } else if (n == "stoneskin") {
    dot(0x9e9e9e);
    c.fill(poly({{X - 4, Y - 4}, {X + 4, Y - 4}, {X + 4, Y}, {X, Y + 5}, {X - 4, Y}}), hex(0xe0e0e0));
  } else if (n == "blur") {
    dot(0x7e57c2);
    // The bars get shorter and fainter going down: 8, 6 and 4 long at opacity 0.9, 0.7 and 0.5,
    // not counting the round ends.
    for (int i = 0; i < 3; ++i) c.fill(seg(X - 4 + i, Y - 3 + i * 3, X + 4 - i, Y - 3 + i * 3, 0.8f), withA(w, 0.9f - i * 0.2f));
  } else if (n == "feeble") {
    dot(0x78909c);
    c.fill(seg(X - 4, Y + 4, X, Y, 1.1f), w);
    // Continues the line of the stroke above after a small gap, so the two read as one broken
    // blade.
    c.fill(seg(X + 1.5f, Y - 1.5f, X + 4, Y - 4, 1.1f), w);
  } else if (n == "haste") {
    dot(0xffb300);
    c.fill(poly({{X + 1, Y - 5.5f}, {X - 3.5f, Y + 1}, {X, Y + 1}, {X - 1, Y + 5.5f}, {X + 3.5f, Y - 1}, {X, Y - 1}}), w);
  } else if (n == "slow") {
    dot(0x5c6bc0);
    c.fill(ring(X, Y, 4, 1.2f), w);
    c.fill(seg(X, Y, X, Y - 3, 0.6f), w);
    c.fill(seg(X, Y, X + 2.5f, Y, 0.6f), w);
  } else if (n == "roots") {
    dot(0x6d4c41);
    for (int i = -1; i <= 1; ++i) c.fill(polyline({{X + i * 2.f, Y - 5}, {X + i * 1.f, Y}, {X + i * 3.5f, Y + 4.5f}}, 0.8f), hex(0xd7ccc8));
  } else if (n == "poison") {
    dot(0x7cb342);
    c.fill(circle(X, Y - 0.5f, 3.3f), w);
    c.fill(rect(X - 2, Y + 1.5f, X + 2, Y + 4), w);
    // The eyes must follow the white head, which would otherwise cover them.
    c.fill(circle(X - 1.3f, Y - 0.8f, 1), hex(0x33691e));
    c.fill(circle(X + 1.3f, Y - 0.8f, 1), hex(0x33691e));
  } else if (n == "guard") {
    dot(0x1e88e5);
    c.fill(poly({{X - 4, Y - 4}, {X + 4, Y - 4}, {X + 4, Y}, {X, Y + 5}, {X - 4, Y}}), w);
    // Takes the disc's base colour, so the star looks cut out of the white shield.
    c.fill(star(X, Y - 0.5f, 2.5f, 1.1f, 5), hex(0x1e88e5));
  }
}
}  // namespace

// Gives code outside this file access to castPicture. The id is passed on unchecked, so callers
// must keep to 1 to 17.
void drawCast(Canvas& c, int id) { castPicture(c, id); }

void registerSpells() {
  // The limit goes with the table and the switch in castPicture: a new spell needs a background
  // colour, a case and a higher limit here.
  for (int id = 1; id <= 17; ++id)
    png("img/spells/" + std::to_string(id) + ".png", 40, 40, [id](Canvas& c) { castPicture(c, id); });
  // These strings must match the names tested in statusIcon exactly, or the picture comes out
  // without any drawing.
  for (const char* n : {"rage", "vulnerable", "acurated", "stoneskin", "blur", "feeble", "haste", "slow", "roots", "poison", "guard"}) {
    std::string name = n;
    // Drawn for 16 x 16 and shown a little larger, so the sign reads at the
    // half transparency the battle gives it.
    png("img/spells/" + name + ".png", 18, 18, [name](Canvas& c) {
      // A factor of 1.125 fills the 18 pixels: the dark rim of radius 7.7 becomes about 8.7, just
      // within the half width of 9.
      c.scale(18.f / 16.f);
      statusIcon(c, name);
    });
  }
}

}  // namespace art
