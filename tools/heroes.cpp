// Hero mounts and the overlays (hats, moustaches, glasses...) worn by heroes.
#include <cmath>

#include "ball.h"
#include "gear.h"
#include "jobs.h"
#include "shapes.h"

namespace art {

namespace {
// Overlay frame: 40 x 48, centred on the body's ball (radius 12.5), so tall
// hats fit above it.
constexpr float kX = 20, kY = 24, kR = 12.5f;

// Both halves come from one outline whose x offsets are multiplied by dir, so they mirror about x
// = 24.1 and share the upright edge there. A change to one half changes the other.
void moustache(Canvas& c, Col k) {
  float y = kY + kR * 0.3f, x = kX + kR * 0.33f;
  auto half = [&](float dir) {
    inked(c, poly({{x, y - 1.2f}, {x + dir * 3, y - 1.8f}, {x + dir * 5.5f, y - 0.5f}, {x + dir * 6.5f, y - 2.5f},
                   {x + dir * 6.2f, y + 0.8f}, {x + dir * 3, y + 1.4f}, {x, y + 0.8f}}),
          k, 0.7f);
  };
  half(1);
  half(-1);
}

// The eye centres work out at (21.25, 22.25) and (26.5, 22.25). The single lens uses only the
// right one, adds a hanging cord and returns early, so the larger radius set further down applies
// to the pair alone.
void glasses(Canvas& c, bool mono) {
  float ey = kY - kR * 0.14f;
  float e1 = kX + kR * 0.1f, e2 = kX + kR * 0.52f, rr = kR * 0.24f;
  if (mono) {
    c.fill(ring(e2, ey, rr, 1.2f), hex(0xd4a017));
    c.fill(circle(e2, ey, rr - 0.6f), withA(hex(0xcfe8ff), 0.3f));
    c.fill(polyline({{e2 + rr * 0.7f, ey + rr * 0.7f}, {e2 + rr, ey + rr * 2.4f}}, 0.4f), hex(0xd4a017));
    return;
  }
  // A warm frame a little wider than the eyes, so the glasses read apart
  // from the eyes' own dark outline on every flag.
  const Col frame = hex(0x8a4b1c);
  rr = kR * 0.28f;
  for (float e : {e1, e2}) {
    c.fill(circle(e, ey, rr), withA(hex(0x9fd3ff), 0.3f));
    // The dark ring has to go down before the brown one, which is narrower and leaves part of the
    // ink showing.
    c.fill(ring(e, ey, rr + 0.4f, 1.9f), kInk);
    c.fill(ring(e, ey, rr, 1.1f), frame);
  }
  // The side arm runs from the left lens at x 17.75 to x 12.25, still inside the ball, whose left
  // edge is at 7.5.
  c.fill(seg(e1 - rr, ey - 0.6f, kX - kR * 0.62f, ey - 1.8f, 1.4f), kInk);
  c.fill(seg(e1 - rr, ey - 0.6f, kX - kR * 0.62f, ey - 1.8f, 0.8f), frame);
}

void scarf(Canvas& c, Col a, Col b) {
  // Cutting the ring at y 29 keeps only its lower part, so the scarf lies under the face.
  Shape s = intersect(ring(kX, kY, kR - 1, 3.2f), rect(0, kY + 5, 40, 48));
  inked(c, s, a, 0.8f);
  inked(c, rrect(kX - 7, kY + 12, 2, 4, 1), b, 0.7f);
  for (int i = 0; i < 5; ++i) c.fill(seg(kX - 10 + i * 4.5f, kY + 8, kX - 9 + i * 4.5f, kY + 11.5f, 0.6f), b);
}

void medal(Canvas& c, Col ribbon) {
  inked(c, poly({{kX - 6, kY + 3}, {kX - 2, kY + 3}, {kX - 3, kY + 8}, {kX - 5, kY + 8}}), ribbon, 0.7f);
  // The disc's top, y 31.1, overlaps the ribbon's end at y 32, so drawing it second hides the
  // join.
  inked(c, circle(kX - 4, kY + 9.5f, 2.4f), hex(0xf5c518), 0.7f);
  c.fill(star(kX - 4, kY + 9.5f, 1.5f, 0.6f, 5), hex(0xb8860b));
}

// An id without a case draws nothing. The ids here and in overlayIds must match, since a listed id
// with no case would register an empty picture.
void overlay(Canvas& c, int id) {
  switch (id) {
    case 1: moustache(c, hex(0x2a1a10)); break;
    case 2: drawHat(c, Hat::Kettle, kX, kY - kR * 0.14f, kR, hex(0)); break;  // clear of the eyes
    case 3: glasses(c, false); break;
    case 4: drawHat(c, Hat::Crown, kX, kY, kR, hex(0)); break;
    case 5: drawHat(c, Hat::Beret, kX, kY, kR, hex(0x22222a)); break;
    case 6: drawHat(c, Hat::Fez, kX, kY, kR, hex(0)); break;
    case 231345: drawHat(c, Hat::Crown, kX, kY, kR, hex(0)); break;            // Krakus' crown
    case 231346: scarf(c, hex(0x1f5fbf), hex(0xffffff)); break;
    case 231347: moustache(c, hex(0x8a5a2a)); break;
    case 231348: drawHat(c, Hat::Ushanka, kX, kY, kR, hex(0)); break;         // Sadkov
    case 231349: medal(c, hex(0xc62828)); break;
    case 231350: drawHat(c, Hat::Corinthian, kX, kY, kR, hex(0xc62828)); break;  // Leonidaios
    case 231351: {
      // Only the half left of the body's centre is kept, the side away from the eyes.
      Shape cape = intersect(ring(kX, kY, kR + 1.2f, 2.6f), rect(0, 0, kX, 48));
      inked(c, cape, hex(0xb71c1c), 0.7f);
      break;
    }
    case 231352: moustache(c, hex(0x3a2a1a)), c.fill(ellipse(kX + kR * 0.35f, kY + kR * 0.62f, 4.5f, 3), hex(0x3a2a1a)); break;
    case 231354: drawHat(c, Hat::TopHat, kX, kY, kR, hex(0xc62828)); break;
    case 231355: glasses(c, true); break;
    case 231356: drawHat(c, Hat::Laurel, kX, kY, kR, hex(0)); break;
    case 231357: drawHat(c, Hat::Wizard, kX, kY, kR, hex(0x5e35b1)); break;
  }
}

// A k outside 1 to 7 leaves the canvas untouched; registerHeroes counts over the same range.
void mount(Canvas& c, int k) {
  // 44 x 44: the rider's ball is drawn 25 above the centre, so its lower edge
  // (y 11) rests on the horse's back
  switch (k) {
    case 1: drawHorse(c, 20, 12, 0.95f, hex(0x9a6234), hex(0x4a2a18)); break;
    case 2: drawHorse(c, 20, 12, 0.95f, hex(0xf4f0ea), hex(0xc8c0b8)); break;
    case 3: drawHorse(c, 20, 12, 0.95f, hex(0x3a3238), hex(0x141014)); break;
    case 4: drawHorse(c, 21, 14, 0.85f, hex(0xa8a8b0), hex(0x6a6a74)); break;
    case 5: {  // camel, drawn over the rider: humps frame the rider from the sides
      drawHorse(c, 20, 13, 0.95f, hex(0xd8b070), hex(0xb08848));
      inked(c, ellipse(10, 13, 6, 5), hex(0xd8b070));
      inked(c, ellipse(27, 13, 5, 4.5f), hex(0xd8b070));
      // This strip has no outline and covers the humps below y 15.5, hiding their lower ink so
      // that they grow out of the back. The saddle cloth must follow it.
      c.fill(rect(4, 15.5f, 34, 20), hex(0xd8b070));
      inked(c, rrect(19, 18, 9, 2, 1), hex(0xc62828), 0.8f);
      break;
    }
    case 6:
      drawHorse(c, 20, 12, 0.95f, hex(0xf8f6ff), hex(0xb0c8ff));
      drawWings(c, 15, 20, 0.95f, hex(0xffffff));
      break;
    case 7: drawHorse(c, 20, 12, 0.95f, hex(0x5a3a28), hex(0x2a1a10), true, hex(0x8a1a1a)); break;
  }
}
}  // namespace

void drawOverlay(Canvas& c, int id) { overlay(c, id); }
void drawMount(Canvas& c, int k) { mount(c, k); }

const std::vector<int>& overlayIds() {
  static const std::vector<int> v = {1, 2, 3, 4, 5, 6, 231345, 231346, 231347, 231348, 231349, 231350,
                                     231351, 231352, 231354, 231355, 231356, 231357};
  return v;
}

void registerHeroes() {
  // The number is captured by value because the drawing runs later, when the loop variable is
  // gone.
  for (int k = 1; k <= 7; ++k) png("img/horses/" + std::to_string(k) + ".png", 44, 44, [k](Canvas& c) { mount(c, k); });
  for (int id : overlayIds())
    png("img/attributes/" + std::to_string(id) + ".png", 40, 48, [id](Canvas& c) { overlay(c, id); });
}

}  // namespace art
