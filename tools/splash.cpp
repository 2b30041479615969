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

// The game's icon for the window and the desktop: a crowned orbling on a
// green hill under a bright sky, in a rounded badge.
void icon(Canvas& c) {
  Shape badge = rrect(64, 64, 60, 60, 22);
  c.fill(grow(badge, 2.5f), hex(0x5a2a10));
  c.pushClip(badge);
  c.fill(rect(0, 0, 128, 128), linear(0, 0, hex(0x7ec8f0), 0, 128, hex(0xd8f0ff)));
  c.fill(circle(100, 28, 12), hex(0xffe066), 2);
  c.fill(ellipse(64, 140, 90, 50), linear(0, 90, hex(0x7bc74d), 0, 128, hex(0x4a9a2a)));
  c.popClip();
  drawBall(c, "greeceball", 62, 84, 30);
  c.save();
  c.translate(62, 84);
  c.scale(0.72f);
  drawHat(c, Hat::Crown, 0, -6, 30, hex(0));
  c.restore();
  c.stroke(badge, hex(0xffd54a), 3);
}

// Credits pictures: 40 x 32, shown at twice their size in a 72-high row.
void studioLogo(Canvas& c) { roundTable(c, 20, 20, 0.22f); }

// A little television with a play sign on its screen: the video channel.
void videoChannel(Canvas& c) {
  for (float x : {12.f, 28.f}) inked(c, seg(x, 26, x + (x < 20 ? -3 : 3), 30, 1), hex(0x5a3a22), 0.6f);
  inked(c, seg(18, 8, 12, 2.5f, 0.5f), hex(0x3a3c44), 0.5f);
  inked(c, seg(22, 8, 29, 2, 0.5f), hex(0x3a3c44), 0.5f);
  inked(c, circle(12, 2.5f, 1.4f), hex(0xffd54a), 0.5f);
  inked(c, circle(29, 2, 1.4f), hex(0xffd54a), 0.5f);
  inked(c, rrect(20, 17, 17, 10, 3), linear(0, 7, hex(0xff8a50), 0, 27, hex(0xd84315)), 1.2f);
  inked(c, rrect(17, 17, 11.5f, 7.5f, 2.5f), linear(0, 10, hex(0x4fc3f7), 0, 25, hex(0x1565c0)), 0.9f);
  c.fill(ellipse(13, 12.5f, 6, 2), withA(hex(0xffffff), 0.35f));
  inked(c, rrect(17, 17.5f, 6, 4, 1.5f), hex(0xe53935), 0.7f);
  c.fill(poly({{15, 15}, {20, 17.5f}, {15, 20}}), hex(0xffffff));
  for (float y : {13.f, 19.5f}) inked(c, circle(33, y, 1.6f), hex(0xffd54a), 0.5f);
  c.fill(star(33, 24.5f, 1.8f, 0.8f, 5), hex(0xfff6c0));
}
}  // namespace

void registerSplash() {
  jpg("popup_1.jpg", 480, 320, [](Canvas& c) { studioSplash(c); });
  png("popup_2.png", 360, 200, [](Canvas& c) { logo(c); });
  png("img/icon.png", 128, 128, [](Canvas& c) { icon(c); });
  png("img/credits/1.png", 40, 32, [](Canvas& c) { studioLogo(c); });
  png("img/credits/5.png", 40, 32, [](Canvas& c) { videoChannel(c); });
}

}  // namespace art
