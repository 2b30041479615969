// Start-up pictures (studio splash and the game's logo) and credits pictures.
#include <cmath>

#include "ball.h"
#include "flags.h"
#include "gear.h"
#include "jobs.h"
#include "scenery.h"
#include "shapes.h"
#include "text.h"

namespace art {

namespace {
const char* kStudio = "Round Table Studio";

// A round wooden table seen from the front with orblings around it.
void roundTable(Canvas& c, float x, float y, float s) {
  const char* who[] = {"britainball", "polandball", "franceball", "japanball", "italyball"};
  for (int i = 0; i < 5; ++i) {
    float a = 3.14159f * (1.1f + 0.2f * i);
    drawBall(c, who[i], x + 62 * s * std::cos(a), y - 14 * s + 18 * s * std::sin(a), 16 * s, {false});
  }
  inked(c, ellipse(x, y + 20 * s, 10 * s, 24 * s), hex(0x7a4a22), 1.5f);
  inked(c, ellipse(x, y, 70 * s, 16 * s), linear(0, y - 16 * s, hex(0xc88a4a), 0, y + 16 * s, hex(0x8a5a2a)), 1.5f);
  c.fill(ellipse(x - 20 * s, y - 5 * s, 30 * s, 5 * s), withA(hex(0xffffff), 0.18f), 3);
}

void studioSplash(Canvas& c) {
  c.fill(rect(0, 0, 480, 320), radial(240, 140, 320, hex(0xfff3d6), hex(0xf0c890)));
  for (int i = 0; i < 24; ++i) {
    float a = i * 6.2831f / 24;
    c.fill(poly({{240, 130}, {240 + 400 * std::cos(a), 130 + 400 * std::sin(a)}, {240 + 400 * std::cos(a + 0.13f), 130 + 400 * std::sin(a + 0.13f)}}),
           withA(hex(0xffffff), 0.18f));
  }
  roundTable(c, 240, 150, 1.4f);
  text(c, kStudio, 240, 250, 36, hex(0x6b3a1a), hex(0xffffff), 3);
  text(c, "presents", 240, 285, 18, hex(0x8a5a32));
}

void logo(Canvas& c) {
  // banner ribbon behind the lettering
  std::vector<V2> rib = {{20, 96}, {340, 96}, {326, 118}, {340, 140}, {20, 140}, {34, 118}};
  inked(c, poly(rib), linear(0, 96, hex(0xe53935), 0, 140, hex(0xb71c1c)), 2);
  text(c, "Brimvale", 180, 100, 76, hex(0xffd54a), hex(0x5a2a10), 4);
  const char* who[] = {"polandball", "germanball", "greeceball", "japanball", "russiaball", "usaball"};
  for (int i = 0; i < 6; ++i) {
    float x = 45 + i * 54.f, y = 170 - (i % 2) * 4;
    drawBall(c, who[i], x, y, 17 + (i % 3));
  }
  drawHat(c, Hat::Crown, 45 + 2 * 54.f, 170, 18, hex(0));
  drawHat(c, Hat::Kettle, 45 + 5 * 54.f, 166, 17, hex(0));
  c.fill(star(30, 40, 9, 3.5f, 5), hex(0xffd54a));
  c.fill(star(330, 32, 7, 3, 5), hex(0xffd54a));
}

void credit(Canvas& c, int k) {
  float W = float(c.w), H = float(c.h);
  switch (k) {
    case 1:  // studio logo: the little round table
      roundTable(c, W / 2, H * 0.62f, 0.33f);
      break;
    case 2:  // thanks to players: a crowd
      for (int i = 0; i < 7; ++i) {
        auto& all = armyCountries();
        float x = 6 + i * 7.3f, y = H - 6 - (i % 2) * 7.f;
        drawBall(c, all[(i * 4) % all.size()], x, y - 6, 6.5f, {false});
      }
      c.fill(star(W - 6, 6, 4.5f, 1.8f, 5), hex(0xffd54a));
      break;
    case 3:  // tools: hammer and brush
      c.save();
      c.translate(W / 2, H / 2);
      c.rotate(-0.7f);
      inked(c, rrect(0, 4, 2, 12, 1), hex(0x9a6a3a), 0.8f);
      inked(c, rrect(0, -9, 7, 3.5f, 1), hex(0x8a8e98), 0.8f);
      c.restore();
      c.save();
      c.translate(W / 2, H / 2);
      c.rotate(0.7f);
      inked(c, rrect(0, 5, 1.6f, 10, 1), hex(0xe53935), 0.8f);
      inked(c, poly({{-3, -6}, {3, -6}, {1.5f, -13}, {0, -15}, {-1.5f, -13}}), hex(0x5a3a22), 0.8f);
      c.fill(rect(-3, -6.5f, 3, -4.5f), hex(0xc0c0c8));
      c.restore();
      break;
    case 4:  // music and sound: notes over a speaker
      inked(c, poly({{W / 2 - 14, H / 2 - 5}, {W / 2 - 8, H / 2 - 5}, {W / 2 - 1, H / 2 - 11}, {W / 2 - 1, H / 2 + 11}, {W / 2 - 8, H / 2 + 5}, {W / 2 - 14, H / 2 + 5}}), hex(0x42a5f5), 0.9f);
      for (int i = 0; i < 2; ++i) {
        float x = W / 2 + 7 + i * 9.f, y = H / 2 + 5 - i * 4.f;
        inked(c, ellipse(x, y, 2.8f, 2.1f), hex(0x7e57c2), 0.8f);
        inked(c, rect(x + 1.8f, y - 12, x + 3, y), hex(0x7e57c2), 0.6f);
      }
      c.fill(rect(W / 2 + 9.8f, H / 2 - 11, W / 2 + 21, H / 2 - 8.5f), hex(0x7e57c2));
      break;
  }
}
}  // namespace

void registerSplash() {
  jpg("popup_1.jpg", 480, 320, [](Canvas& c) { studioSplash(c); });
  png("popup_2.png", 360, 200, [](Canvas& c) { logo(c); });
  // Credits rows show their picture at twice its size in a 72-high row.
  for (int k = 1; k <= 4; ++k) png("img/credits/" + std::to_string(k) + ".png", 56, 32, [k](Canvas& c) { credit(c, k); });
}

}  // namespace art
