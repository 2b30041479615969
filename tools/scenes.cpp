// Full-screen pictures: menu backgrounds, the victory field, battlegrounds.
#include <cmath>

#include "ball.h"
#include "flags.h"
#include "gear.h"
#include "jobs.h"
#include "scenery.h"
#include "shapes.h"
#include "scenes.h"

namespace art {

// Spreads n balls evenly from x0 to x1 with up to 3 px of jitter each way; y is the ground line,
// hence the centre at yy - r. For x 40 to 200 and n 5 they stand about 40 px apart. The country
// list must not be empty, since its size is the divisor of the modulo.
void crowd(Canvas& c, float x0, float x1, float y, int n, float r, unsigned seed) {
  auto& all = armyCountries();
  for (int i = 0; i < n; ++i) {
    // A single ball goes in the middle; without that case the division would be 0 / 0.
    float x = x0 + (x1 - x0) * (n == 1 ? 0.5f : float(i) / (n - 1)) + (hash01(seed + i) - 0.5f) * 6;
    float yy = y + (hash01(seed + i + 50) - 0.5f) * 6;
    drawBall(c, all[unsigned(hash01(seed + i * 7) * all.size()) % all.size()], x, yy - r, r);
  }
}

// The seed shifts the ridges, trees, tufts and flowers, while sky, sun, clouds and castle stay
// fixed. Calls run from far to near, so each hill line covers the lower part of the one before.
void meadow(Canvas& c, unsigned seed, bool castleToo) {
  sky(c, hex(0x6ec6ff), hex(0xd6f0ff), 220);
  sun(c, 70, 60, 22);
  cloud(c, 170, 60, 1.2f);
  cloud(c, 330, 40, 0.9f);
  cloud(c, 430, 90, 0.7f);
  mountains(c, 190, 70, float(seed), hex(0x9db7d6), true);
  hills(c, 190, 14, 1.0f + seed, hex(0x9bd46a), hex(0x6fb048), 1.3f);
  // Has to fall between the first two hill lines: the castle stands at y 200 on the first, whose
  // ridge lies between 176 and 204, and the second begins no higher than 223.
  if (castleToo) castle(c, 360, 200, 0.95f, hex(0xe8dcc4), hex(0x3f6fc4), hex(0xdc143c));
  hills(c, 235, 12, 2.3f + seed, hex(0x86cc4e), hex(0x5aa03a), 0.9f);
  for (int i = 0; i < 5; ++i) roundTree(c, 20 + i * 110 + 30 * hash01(seed + i), 228 + 8 * hash01(seed + i + 9), 0.9f, hex(0x4caf50));
  hills(c, 270, 8, 0.4f + seed, hex(0x7cc444), hex(0x4e9a30), 0.7f);
  grassTufts(c, 0, 260, 480, 318, 60, hex(0x3f8a2a), seed * 31);
  flowers(c, 0, 262, 480, 316, 40, seed * 17);
}

// Kind 0 is the forest and 1 the desert; any other value gets the snow. The scenery is painted
// first and the field over it from y 178 down, so trunks with feet at 186 or 188 look rooted
// behind the field's edge.
void battleground(Canvas& c, int kind) {
  // Sky and far scenery above the field; keep the heroes' spots (72,130) and (408,130) calm.
  if (kind == 0) {
    sky(c, hex(0x7cc8f8), hex(0xe0f4ff), 180);
    cloud(c, 240, 50, 1.1f);
    cloud(c, 120, 30, 0.6f);
    cloud(c, 380, 35, 0.7f);
    hills(c, 150, 10, 1.7f, hex(0x6aa84f), hex(0x4a8a3a), 1.2f);
    for (int i = 0; i < 9; ++i) {
      // Trunks fall between x 140 and 348, which leaves both heroes' spots free.
      float x = 140 + i * 25 + 8 * hash01(i + 3);
      if (i % 2) pine(c, x, 175, 1.1f, hex(0x2e7d32), false);
      else roundTree(c, x, 176, 1.0f, hex(0x43a047));
    }
    for (float x : {12.f, 468.f}) roundTree(c, x, 186, 1.3f, hex(0x388e3c));
  } else if (kind == 1) {
    sky(c, hex(0x8fd3ff), hex(0xfff1c8), 180);
    sun(c, 240, 50, 20);
    c.fill(poly({{180, 178}, {240, 110}, {300, 178}}), linear(200, 0, hex(0xf0c878), 290, 0, hex(0xc8964a)));
    // Drawn second, the smaller pyramid stands in front where the two overlap, from x 280 to 300.
    c.fill(poly({{280, 178}, {318, 136}, {356, 178}}), linear(290, 0, hex(0xf0c878), 350, 0, hex(0xc8964a)));
    hills(c, 168, 8, 0.6f, hex(0xf2d48a), hex(0xe0b868), 1.5f);
    for (float x : {150.f, 370.f}) palm(c, x, 178, 1.1f);
    for (float x : {18.f, 462.f}) palm(c, x, 188, 1.2f);
  } else {
    sky(c, hex(0xa8c8e8), hex(0xeef4fb), 180);
    mountains(c, 170, 70, 0.7f, hex(0x9aaec8), true);
    hills(c, 160, 8, 2.2f, hex(0xf4f8fc), hex(0xdfe8f2), 1.1f);
    for (int i = 0; i < 8; ++i) pine(c, 150 + i * 26 + 6 * hash01(i + 11), 178, 1.1f, hex(0x2f6b4a), true);
    for (float x : {14.f, 466.f}) pine(c, x, 188, 1.3f, hex(0x2f6b4a), true);
    // Flakes are spread over the top 180 px and come before the field, so none lie on the cells.
    for (int i = 0; i < 70; ++i) c.fill(circle(480 * hash01(i * 5 + 1), 180 * hash01(i * 5 + 2), 1 + hash01(i * 5 + 3)), withA(hex(0xffffff), 0.8f));
  }
  // The field: open ground from y 180 down, the 3 x 11 cells faintly marked.
  Col g0 = kind == 0 ? hex(0x8fce5e) : kind == 1 ? hex(0xf0d58e) : hex(0xf7fbff);
  Col g1 = kind == 0 ? hex(0x6aae3e) : kind == 1 ? hex(0xdcb46a) : hex(0xd8e4f0);
  c.fill(rect(0, 178, 480, 320), linear(0, 178, g0, 0, 320, g1));
  c.fill(rect(0, 178, 480, 183), withA(shade(g1, 0.85f), 0.5f), 3);
  // Cell centres run from (60, 208) to (420, 284) in steps of 36 by 38, and the half sizes 16.5
  // and 17.5 leave 3 px gaps. The parity of r + col alternates the two opacities like a
  // chessboard. These numbers have to match wherever the game places its units.
  for (int r = 1; r <= 3; ++r)
    for (int col = 1; col <= 11; ++col)
      c.fill(rrect(36 * col + 24, 38 * r + 170, 16.5f, 17.5f, 6), withA(hex(0xffffff), ((r + col) % 2) ? 0.10f : 0.05f), 2);
  Col tuft = kind == 0 ? hex(0x4e8f30) : kind == 1 ? hex(0xc09650) : hex(0xc4d2e2);
  // Adding kind to the seed gives each ground its own scatter of tufts.
  grassTufts(c, 0, 186, 480, 318, 70, tuft, 101u + kind);
  if (kind == 0) flowers(c, 0, 188, 480, 318, 18, 55);
  if (kind == 1)
    for (int i = 0; i < 12; ++i) rock(c, 480 * hash01(i + 300), 190 + 125 * hash01(i + 320), 0.35f);
}

// Pairs each output path with its drawing. The drawings run later on the worker threads in no
// fixed order, so each one uses only its canvas and constant data.
void registerScenes() {
  png("img/background/menu_2.png", 480, 320, [](Canvas& c) { meadow(c, 2, false); });
  png("img/background/menu_3.png", 480, 320, [](Canvas& c) {
    sky(c, hex(0xff9a62), hex(0xffe3a8), 230);
    sun(c, 240, 180, 36);
    // Painted over the sun, whose disc reaches down to y 216, so it appears to sink behind the
    // peaks.
    mountains(c, 210, 60, 2.0f, hex(0xc0708a), false);
    hills(c, 220, 14, 0.5f, hex(0x8e6a9a), hex(0x6a4a7a), 1.1f);
    castle(c, 380, 240, 0.7f, hex(0x7a5a8a), hex(0x5a3a6a), hex(0xffc04a));
    hills(c, 260, 12, 2.0f, hex(0x5a8a4a), hex(0x3a6a3a), 0.8f);
    crowd(c, 40, 200, 300, 5, 14, 3);
  });
  png("img/background/menu_4.png", 480, 320, [](Canvas& c) { mainMenu(c); });
  // The same picture under a second path; a change to mainMenu shows in both.
  png("img/menu_4.png", 480, 320, [](Canvas& c) { mainMenu(c); });
  png("img/background/menu_5.png", 480, 320, [](Canvas& c) {
    sky(c, hex(0x5ab8f0), hex(0xc8ecff), 190);
    sun(c, 400, 50, 20);
    cloud(c, 120, 50, 1.0f);
    c.fill(rect(0, 180, 480, 320), linear(0, 180, hex(0x2f8fd0), 0, 260, hex(0x1e6aa8)));
    for (int i = 0; i < 30; ++i) {
      // Glints stay between y 190 and 250, on open water, because the beach added below rises no
      // higher than 258.
      float x = 480 * hash01(i + 900), y = 190 + 60 * hash01(i + 950);
      c.fill(seg(x, y, x + 10, y, 0.7f), withA(hex(0xffffff), 0.5f));
    }
    hills(c, 268, 10, 0.3f, hex(0xf6df9a), hex(0xe8c470), 0.6f);
    for (float x : {60.f, 420.f}) palm(c, x, 290, 1.4f);
    crowd(c, 160, 320, 300, 4, 14, 8);
  });
  png("img/background/menu_6.png", 480, 320, [](Canvas& c) {
    sky(c, hex(0x8fb8e0), hex(0xeaf2fb), 200);
    mountains(c, 200, 110, 1.3f, hex(0x8aa2c0), true);
    hills(c, 220, 14, 0.8f, hex(0xf4f8fc), hex(0xd8e4f0), 1.0f);
    for (int i = 0; i < 7; ++i) pine(c, 30 + i * 70, 250 + 10 * hash01(i), 1.4f, hex(0x2f6b4a), true);
    hills(c, 275, 8, 2.0f, hex(0xffffff), hex(0xe0eaf4), 0.6f);
    // Coming last, this snow falls in front of the trees and hills too, unlike the snow
    // battleground's.
    for (int i = 0; i < 90; ++i) c.fill(circle(480 * hash01(i * 3 + 7), 320 * hash01(i * 3 + 8), 1 + hash01(i * 3 + 9)), withA(hex(0xffffff), 0.85f));
  });
  png("img/background/menu_7.png", 480, 320, [](Canvas& c) {
    sky(c, hex(0x1a2350), hex(0x4a4f8a), 320);
    // Stars end at y 230, above the nearest ridge, which peaks at 234 at most.
    for (int i = 0; i < 110; ++i) c.fill(star(480 * hash01(i * 2 + 1), 230 * hash01(i * 2 + 2), 1.8f, 0.7f, 4), withA(hex(0xfff6c0), 0.5f + 0.5f * hash01(i)));
    // The disc cut away is slightly smaller and sits up and to the left, leaving a crescent lit at
    // the lower right.
    c.fill(subtract(circle(400, 60, 24), circle(390, 52, 22)), hex(0xfff2b0));
    hills(c, 250, 16, 1.2f, hex(0x2a3a5a), hex(0x1a2440), 1.0f);
    castle(c, 110, 262, 0.8f, hex(0x4a5478), hex(0x2a3050), hex(0xffc04a));
    hills(c, 285, 10, 2.5f, hex(0x24324e), hex(0x141c30), 0.7f);
  });
  png("img/background/menu_8.png", 480, 320, [](Canvas& c) {
    sky(c, hex(0x7fcfff), hex(0xfff0c0), 220);
    sun(c, 390, 60, 26);
    c.fill(poly({{140, 220}, {230, 110}, {320, 220}}), linear(160, 0, hex(0xf6d27a), 300, 0, hex(0xc89040)));
    c.fill(poly({{280, 220}, {340, 150}, {400, 220}}), linear(290, 0, hex(0xf6d27a), 390, 0, hex(0xc89040)));
    // This dune line lies between y 203 and 227 and covers the pyramids' flat feet at 220 wherever
    // it rises above them.
    hills(c, 215, 12, 1.0f, hex(0xf6da90), hex(0xe8bc68), 1.2f);
    hills(c, 260, 14, 2.4f, hex(0xf2cc78), hex(0xdca858), 0.8f);
    for (float x : {40.f, 440.f}) palm(c, x, 280, 1.5f);
    crowd(c, 150, 330, 305, 4, 13, 21);
  });
  png("img/background/menu_9.png", 480, 320, [](Canvas& c) {
    sky(c, hex(0x9ad8a8), hex(0xe6f8e0), 200);
    for (int i = 0; i < 10; ++i) pine(c, 10 + i * 50, 200, 1.6f, hex(0x3a8a4a), false);
    hills(c, 220, 8, 1.4f, hex(0x7cc050), hex(0x5a9a3a), 1.0f);
    // Trees go before the next hill line and the bushes after it, which builds the depth from
    // pines to undergrowth.
    for (int i = 0; i < 7; ++i) roundTree(c, 30 + i * 70, 262 + 6 * hash01(i + 40), 1.5f, hex(0x3e9a44));
    hills(c, 285, 6, 0.2f, hex(0x6ab444), hex(0x4a8a30), 0.7f);
    for (int i = 0; i < 6; ++i) bush(c, 40 + i * 80, 305, 1.4f, hex(0x4caf50));
    flowers(c, 0, 288, 480, 318, 30, 9);
  });
  png("img/background/end_1.png", 480, 320, [](Canvas& c) {
    meadow(c, 5, false);
    // Six poles 84 px apart, gold on odd i and red on even.
    for (int i = 0; i < 6; ++i) banner(c, 30 + i * 84, 250, 2.0f, hex(i % 2 ? 0xffc400 : 0xe53935), hex(0xffffff));
    static const uint32_t conf[] = {0xe53935, 0xffc400, 0x43a047, 0x1e88e5, 0x8e24aa};
    for (int i = 0; i < 90; ++i) {
      // Each scrap is turned about its own centre. Without the save and restore, the shifts and
      // turns would add up from one scrap to the next.
      c.save();
      c.translate(480 * hash01(i * 4 + 1), 200 * hash01(i * 4 + 2));
      c.rotate(6 * hash01(i * 4 + 3));
      c.fill(rect(-2.5f, -1.2f, 2.5f, 1.2f), hex(conf[i % 5]));
      c.restore();
    }
  });
  png("img/maps/forest.png", 480, 320, [](Canvas& c) { battleground(c, 0); });
  png("img/maps/desert.png", 480, 320, [](Canvas& c) { battleground(c, 1); });
  png("img/maps/snow.png", 480, 320, [](Canvas& c) { battleground(c, 2); });
}

// Adds the parade to the castle meadow after the whole landscape, so nothing in the scenery covers
// it.
void mainMenu(Canvas& c) {
  meadow(c, 4, true);
  // a little parade of orblings on the grass, right of the menu buttons
  const char* who[] = {"polandball", "franceball", "germanball", "japanball", "greeceball", "russiaball"};
  // Here y is the ball's centre, not the ground line crowd takes. Odd balls sit 6 px higher and
  // the radius cycles through 15, 14 and 13: i = 5 lands at (420, 284) with radius 13.
  for (int i = 0; i < 6; ++i) drawBall(c, who[i], 220 + i * 40, 290 - 6 * (i % 2), 15 - (i % 3));
  // The flag flies between y 252 and 269, just clear of the first ball, whose top is at 275.
  banner(c, 200, 300, 2.2f, hex(0xe53935), hex(0xffd54a));
}

}  // namespace art
