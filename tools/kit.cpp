// The interface kit: panels, buttons, option toggles and battle icons.
#include <cmath>

#include "ball.h"
#include "gear.h"
#include "jobs.h"
#include "shapes.h"
#include "text.h"

namespace art {

namespace {
void disc(Canvas& c, float cx, float cy, float r, Col col) {
  c.fill(circle(cx, cy + 1.2f, r), withA(hex(0x000000), 0.25f), 1.5f);
  c.fill(circle(cx, cy, r + 1.2f), kInk);
  c.fill(circle(cx, cy, r), radial(cx - r * 0.35f, cy - r * 0.4f, r * 1.5f, shade(col, 1.35f), shade(col, 0.75f)));
  c.fill(ellipse(cx - r * 0.2f, cy - r * 0.5f, r * 0.55f, r * 0.25f), withA(hex(0xffffff), 0.35f), 1.5f);
}

// The arrow of the selectors and map moves, pointing left, in a 32-unit
// square moved right and down by d.
Shape arrowShape(float d) {
  return poly({{3 + d, 16 + d}, {16 + d, 4 + d}, {16 + d, 11 + d}, {28 + d, 11 + d}, {28 + d, 21 + d}, {16 + d, 21 + d},
               {16 + d, 28 + d}});
}

void panel(Canvas& c, bool plate) {
  float w = float(c.w), h = float(c.h);
  Col edge = plate ? hex(0x3a2212) : hex(0x4e2f18);
  c.fill(rrect(w / 2, h / 2, w / 2, h / 2, 6), edge);
  if (plate) {
    c.fill(rrect(w / 2, h / 2, w / 2 - 3, h / 2 - 3, 4), linear(0, 0, hex(0x7a5232), 0, h, hex(0x5e3c22)));
    c.fill(rrect(w / 2, h / 2 + 1, w / 2 - 3, h / 2 - 3, 4), withA(hex(0x000000), 0.0f));
    c.fill(rect(4, 3, w - 4, 4.2f), withA(hex(0x000000), 0.25f));  // inset shade at the top
  } else {
    c.fill(rrect(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 5), hex(0xd9a868));
    c.fill(rrect(w / 2, h / 2, w / 2 - 3.5f, h / 2 - 3.5f, 4), linear(0, 0, hex(0xb97f48), 0, h, hex(0x9c6434)));
    // faint grain
    for (int i = 0; i < 9; ++i) {
      float y = 14 + i * 16.5f;
      std::vector<V2> p;
      for (int k = 0; k <= 16; ++k) p.push_back({8 + k * 19.f, y + 1.5f * std::sin(k * 0.9f + i)});
      c.fill(polyline(p, 0.5f), withA(hex(0x6e4220), 0.28f));
    }
  }
}

void speaker(Canvas& c, Col k) {
  c.fill(poly({{7, 12}, {12, 12}, {18, 6}, {18, 26}, {12, 20}, {7, 20}}), k);
}
void note(Canvas& c, Col k) {
  c.fill(ellipse(10, 23, 4, 3), k);
  c.fill(ellipse(22, 21, 4, 3), k);
  c.fill(rect(12.5f, 8, 14.5f, 23), k);
  c.fill(rect(24.5f, 6, 26.5f, 21), k);
  c.fill(poly({{12.5f, 8}, {26.5f, 5}, {26.5f, 9}, {12.5f, 12}}), k);
}
void phone(Canvas& c, Col k) {
  c.fill(rrect(16, 16, 6, 10, 2), k);
  c.fill(rect(11.5f, 8.5f, 20.5f, 22.5f), hex(0x9fd3ff));
  for (float s : {-1.f, 1.f}) {
    c.fill(polyline(arcPts(16, 16, 9.5f, 9.5f, s > 0 ? -0.6f : float(M_PI) - 0.6f, s > 0 ? 0.6f : float(M_PI) + 0.6f, 8), 0.9f), k);
    c.fill(polyline(arcPts(16, 16, 13, 13, s > 0 ? -0.5f : float(M_PI) - 0.5f, s > 0 ? 0.5f : float(M_PI) + 0.5f, 8), 0.9f), k);
  }
}
void option(Canvas& c, int kind, bool on) {
  disc(c, 16, 15.5f, 13.5f, on ? hex(0x4fa3e0) : hex(0x9a9aa4));
  Col k = hex(0xffffff);
  if (kind == 0) note(c, k);
  if (kind == 1) {
    speaker(c, k);
    c.fill(polyline(arcPts(18, 16, 5, 6, -0.9f, 0.9f, 8), 1.1f), k);
    c.fill(polyline(arcPts(18, 16, 9, 10, -0.8f, 0.8f, 8), 1.1f), k);
  }
  if (kind == 2) phone(c, k);
  if (!on) {
    c.fill(seg(6, 6, 26, 26, 2.8f), kInk);
    c.fill(seg(6, 6, 26, 26, 1.8f), hex(0xe53935));
  }
}
}  // namespace

void drawCheck(Canvas& c, float cx, float cy, float s, Col k) {
  c.fill(polyline({{cx - 6 * s, cy}, {cx - 1.5f * s, cy + 5 * s}, {cx + 7 * s, cy - 6 * s}}, 2.2f * s), k);
}
void drawCross(Canvas& c, float cx, float cy, float s, Col k) {
  c.fill(seg(cx - 5 * s, cy - 5 * s, cx + 5 * s, cy + 5 * s, 2.1f * s), k);
  c.fill(seg(cx - 5 * s, cy + 5 * s, cx + 5 * s, cy - 5 * s, 2.1f * s), k);
}

void registerKit() {
  png("img/gui_320x160_1.png", 320, 160, [](Canvas& c) { panel(c, false); });
  png("img/gui_320x160_2.png", 320, 160, [](Canvas& c) { panel(c, true); });
  png("img/arrow.png", 32, 32, [](Canvas& c) {
    Shape a = arrowShape(0);
    c.fill(grow(a, 1.6f), withA(kInk, 0.8f));
    c.fill(a, linear(0, 4, hex(0xffffff), 0, 28, hex(0xd8d8d8)));
  });
  // A pale halo laid under an arrow tinted too dark to show over a dark
  // picture; a tint darkens every pixel of the arrow, so the light comes
  // from this second picture, centred with it.
  png("img/arrow_glow.png", 40, 40, [](Canvas& c) {
    c.fill(grow(arrowShape(4), 3.5f), withA(hex(0xfffbe6), 0.9f), 3.f);
  });
  png("img/exit.png", 32, 32, [](Canvas& c) {
    disc(c, 16, 15.5f, 13.5f, hex(0xe53935));
    drawCross(c, 16, 15.5f, 1, hex(0xffffff));
  });
  png("img/accept.png", 32, 32, [](Canvas& c) {
    disc(c, 16, 15.5f, 13.5f, hex(0x43a047));
    drawCheck(c, 16, 16, 1, hex(0xffffff));
  });
  png("img/save.png", 32, 32, [](Canvas& c) {
    Shape d = poly({{4, 5}, {24, 5}, {28, 9}, {28, 28}, {4, 28}});
    c.fill(grow(d, 1.3f), kInk);
    c.fill(d, linear(0, 4, hex(0x4a7fd0), 0, 28, hex(0x2a4f98)));
    c.fill(rect(9, 5, 22, 13), hex(0xdfe6ee));
    c.fill(rect(17, 6.5f, 20, 11.5f), hex(0x2a4f98));
    c.fill(rrect(16, 21, 9, 5.5f, 1), hex(0xffffff));
    c.fill(seg(10, 19.5f, 22, 19.5f, 0.5f), hex(0xb0b8c8));
    c.fill(seg(10, 22.5f, 22, 22.5f, 0.5f), hex(0xb0b8c8));
  });
  // The dark question mark: a deep slate button, its mark in warm white.
  png("img/q_mark.png", 32, 32, [](Canvas& c) {
    disc(c, 16, 15.5f, 13.5f, hex(0x2e2b3c));
    text(c, "?", 16, 15.5f, 24, hex(0xfff3c4));
  });
  const char* names[3] = {"music", "sound", "vibrations"};
  for (int k = 0; k < 3; ++k)
    for (int on = 0; on < 2; ++on)
      png(std::string("img/options/") + names[k] + (on ? "_on.png" : "_off.png"), 32, 32,
          [k, on](Canvas& c) { option(c, k, on); });

  // Battle
  // The cell: light so tints show, with a dark rim so it shows on snow too.
  png("img/shade.png", 34, 36, [](Canvas& c) {
    c.fill(rrect(17, 18, 15.5f, 16.5f, 6), withA(hex(0xffffff), 0.55f), 2.5f);
    c.stroke(rrect(17, 18, 16, 17, 6.5f), withA(hex(0x22304a), 0.55f), 1.2f);
    c.stroke(rrect(17, 18, 14.6f, 15.6f, 5.5f), withA(hex(0xffffff), 0.9f), 1.2f);
  });
  // The side marker: a bright ring on the ground round the unit's feet. The
  // picture is as tall as a cell so the ring sits below the ball, where the
  // unit does not hide it.
  auto marker = [](Col k) {
    return [k](Canvas& c) {
      c.fill(ellipse(18, 29, 17, 7.5f), withA(shade(k, 0.35f), 0.55f), 1.5f);
      c.fill(ellipse(18, 29, 15.5f, 6.2f), withA(k, 0.9f), 1);
      c.fill(ellipse(18, 28, 11, 3.6f), withA(shade(k, 1.5f), 0.8f), 1.5f);
    };
  };
  png("img/green_shade.png", 36, 38, marker(hex(0x43d047)));
  png("img/red_shade.png", 36, 38, marker(hex(0xe53935)));
  png("img/skip_x2.png", 32, 32, [](Canvas& c) {
    disc(c, 16, 15.5f, 13.5f, hex(0xffb300));
    for (float x : {9.f, 17.f}) c.fill(poly({{x, 9}, {x + 8, 15.5f}, {x, 22}}), hex(0xffffff));
  });
  png("img/autoplay.png", 32, 32, [](Canvas& c) {
    disc(c, 16, 15.5f, 13.5f, hex(0x7e57c2));
    auto a = arcPts(16, 15.5f, 8, 8, -2.6f, 2.0f, 20);
    c.fill(polyline(a, 1.6f), hex(0xffffff));
    c.fill(poly({{a.back().x - 4, a.back().y - 1}, {a.back().x + 3, a.back().y - 3}, {a.back().x + 1, a.back().y + 4}}), hex(0xffffff));
    c.fill(poly({{13.5f, 11.5f}, {20, 15.5f}, {13.5f, 19.5f}}), hex(0xffffff));
  });
  png("img/turn.png", 32, 32, [](Canvas& c) {
    disc(c, 16, 15.5f, 13.5f, hex(0x26a69a));
    c.fill(ellipse(16, 17, 5.5f, 8), hex(0xffffff));
    c.fill(poly({{11, 8}, {21, 8}, {16, 15}}), hex(0xffe08a));
    c.fill(poly({{11, 25}, {21, 25}, {16, 19}}), hex(0xffe08a));
    c.fill(rect(9, 6.5f, 23, 8.5f), hex(0x6b4226));
    c.fill(rect(9, 24.5f, 23, 26.5f), hex(0x6b4226));
  });
  png("img/alliance.png", 32, 32, [](Canvas& c) {
    disc(c, 16, 15.5f, 13.5f, hex(0x42a5f5));
    inked(c, rrect(11, 17, 6, 3.5f, 3), hex(0xf5c9a0), 0.9f);
    inked(c, rrect(21, 15, 6, 3.5f, 3), hex(0xe8b488), 0.9f);
    c.fill(seg(14, 14.5f, 18, 17.5f, 0.6f), withA(kInk, 0.6f));
  });
  png("img/attack.png", 32, 32, [](Canvas& c) {
    disc(c, 16, 15.5f, 13.5f, hex(0xef6c00));
    drawSword(c, 9, 23, -0.78f, 17);
    drawSword(c, 23, 23, -2.36f, 17);
  });
  png("img/flag.png", 32, 32, [](Canvas& c) {
    inked(c, seg(8, 4, 8, 29, 1), hex(0x8a6a4a));
    std::vector<V2> p = {{9, 5}, {17, 3}, {23, 7}, {29, 5}, {29, 17}, {23, 19}, {17, 15}, {9, 17}};
    // Pure white cloth with one soft fold: tinted by an owner's colour it
    // shows that colour whole, and white stays apart from nobody's grey.
    inked(c, poly(p), hex(0xffffff));
    c.fill(poly({{17, 3.6f}, {21, 5.6f}, {21, 17.6f}, {17, 15.6f}}), withA(hex(0xd8d8d8), 0.45f));
  });
  png("img/slide.png", 32, 64, [](Canvas& c) {
    c.fill(rrect(18, 32, 14, 30, 6), hex(0x6b4226));
    c.fill(rrect(18, 32, 12, 28, 5), linear(0, 0, hex(0xf6e3b8), 32, 0, hex(0xdcbc88)));
    c.fill(poly({{20, 22}, {11, 32}, {20, 42}}), hex(0x8a5a32));
  });
  // Amount bar segments: square-ended so that twenty side by side read as
  // one band; the knob is a round bead standing out of it. The band keeps
  // to the lower part of the segment (it is drawn twice, 2 units apart), so
  // the amount line above it stands clear of it inside the panel.
  png("img/bar/light.png", 8, 16, [](Canvas& c) {
    c.fill(rect(0, 6, 8, 16), kInk);
    c.fill(rect(0, 7.2f, 8, 14.8f), linear(0, 7, hex(0xfff3a0), 0, 15, hex(0xf0a020)));
    c.fill(rect(0, 8, 8, 9.4f), withA(hex(0xffffff), 0.55f));
  });
  png("img/bar/dark.png", 8, 16, [](Canvas& c) {
    c.fill(rect(0, 6, 8, 16), kInk);
    c.fill(rect(0, 7.2f, 8, 14.8f), linear(0, 7, hex(0x8a5a2e), 0, 15, hex(0x4a2c16)));
    c.fill(rect(0, 8, 8, 9), withA(hex(0xffffff), 0.2f));
  });
  png("img/bar/dot.png", 8, 16, [](Canvas& c) {
    c.fill(circle(4, 9.4f, 3.9f), withA(hex(0x000000), 0.3f));
    c.fill(circle(4, 9, 3.8f), kInk);
    c.fill(circle(4, 9, 3.1f), radial(3, 7.8f, 4, hex(0xffffff), hex(0xe8c060)));
  });
  // The tutorial's highlight: a bright frame, hollow inside, drawn so that
  // its outer 8 units make the corners and edges of any stretched size.
  png("img/tutorial/tutorial.png", 32, 32, [](Canvas& c) {
    Shape frame = subtract(rrect(16, 16, 14.5f, 14.5f, 6.5f), rrect(16, 16, 11, 11, 3.5f));
    c.fill(subtract(rrect(16, 16, 16, 16, 8), rrect(16, 16, 10, 10, 3)), withA(hex(0xff6f00), 0.35f));
    c.fill(grow(frame, 0.9f), withA(hex(0x7a3a00), 0.85f));
    c.fill(frame, linear(0, 0, hex(0xfff59d), 0, 32, hex(0xffb300)));
    c.fill(subtract(rrect(16, 15.2f, 13.6f, 13.6f, 6), rrect(16, 16, 13.6f, 13.6f, 6)),
           withA(hex(0xffffff), 0.7f));
  });
}

}  // namespace art
