// The four explanatory pictures of the tutorial: the scenario map, the castle,
// heroes and their armies, and the battle field.
#include <cmath>

#include "ball.h"
#include "flags.h"
#include "gear.h"
#include "heroes.h"
#include "jobs.h"
#include "mapart.h"
#include "scenery.h"
#include "scenes.h"
#include "shapes.h"
#include "text.h"
#include "units.h"

namespace art {

namespace {
void label(Canvas& c, const std::string& s, float x, float y, float px = -1, float py = -1, int size = 14) {
  float w = float(textWidth(s, size)) / 2 + 8, h = size * 0.75f + 4;
  if (px >= 0) {
    c.fill(seg(x, y, px, py, 2.2f), kInk);
    c.fill(seg(x, y, px, py, 1.2f), hex(0xffe082));
    c.fill(circle(px, py, 3.5f), kInk);
    c.fill(circle(px, py, 2.5f), hex(0xffe082));
  }
  c.fill(rrect(x, y + 1.5f, w, h, 6), withA(hex(0x000000), 0.3f), 2);
  c.fill(rrect(x, y, w + 1.5f, h + 1.5f, 7), hex(0x6b4226));
  c.fill(rrect(x, y, w, h, 6), linear(0, y - h, hex(0xfff6dc), 0, y + h, hex(0xf0d8a8)));
  text(c, s, x, y, size, hex(0x3a2414));
}

void title(Canvas& c, const std::string& s) { text(c, s, 240, 20, 24, hex(0xffffff), kInk, 2); }

void mapPage(Canvas& c) {
  c.clear(hex(0x5a8a3a));
  // a 15 x 10 patch of map tiles
  Canvas tile(32, 32);
  drawGroundTile(tile);
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 15; ++i) {
      Canvas t(32, 32);
      bool water = (i > 10 && j > 5);
      Col k = water ? hex(0x7ec8f0) : (i + j * 3) % 7 == 0 ? hex(0xa6d86e) : hex(0x9ad062);
      for (size_t p = 0; p < t.px.size(); ++p) {
        Col s = tile.px[p];
        t.px[p] = {s.r * k.r, s.g * k.g, s.b * k.b, s.a};
      }
      c.drawImage(t, 16 + i * 32.f, 16 + j * 32.f);
    }
  auto put = [&](float x, float y, std::function<void(Canvas&)> f, float s = 1.f, int w = 32, int h = 32) {
    Canvas t(w, h);
    f(t);
    c.drawImage(t, x, y, s);
  };
  for (auto [x, y, k] : std::vector<std::tuple<float, float, int>>{{48, 240, 1}, {80, 272, 1}, {400, 80, 1}, {432, 112, 3}, {176, 272, 2}, {304, 240, 5}})
    put(x, y, [k = k](Canvas& t) { drawEnvironment(t, k); });
  put(400, 240, [](Canvas& t) { drawEnvironment(t, 4); }, 2);
  put(112, 112, [](Canvas& t) { drawMapBuilding(t, 1); }, 2);
  put(304, 112, [](Canvas& t) { drawMapBuilding(t, 3); }, 1.5f);
  put(272, 208, [](Canvas& t) { drawMapBuilding(t, 10); });
  put(208, 176, [](Canvas& t) { drawBall(t, "polandball", 16, 17.5f, 12.5f); }, 1.3f);
  put(208, 177, [](Canvas& t) { drawOverlay(t, 4); }, 1.3f, 40, 48);
  // a dotted path for the hero
  for (int i = 0; i < 4; ++i) c.fill(circle(232 + i * 12.f, 196 + i * 3.f, 2.5f), withA(hex(0xffffff), 0.9f));
  title(c, "The map");
  label(c, "Your castle", 112, 60, 112, 90);
  label(c, "Your hero", 208, 140, 208, 158);
  label(c, "Mine: gold every day", 330, 160, 304, 122);
  label(c, "Treasure", 330, 210, 284, 208);
  label(c, "Tap near the hero to walk", 240, 300);
}

void castlePage(Canvas& c) {
  sky(c, hex(0x74c6ff), hex(0xe2f4ff), 200);
  hills(c, 160, 14, 2, hex(0x9ed46e), hex(0x74b450), 1.2f);
  c.fill(rect(0, 178, 480, 320), linear(0, 178, hex(0xc8b890), 0, 320, hex(0xa89870)));
  castle(c, 100, 190, 0.9f, hex(0xe8dcc4), hex(0xdc143c), hex(0xdc143c));
  // dwellings in a row
  for (int k = 1; k <= 4; ++k) {
    float x = 200 + k * 56.f;
    c.fill(ellipse(x, 238, 22, 4), withA(hex(0x000000), 0.2f), 2);
    c.save();
    c.translate(x, 214);
    float s = 0.5f + k * 0.12f;
    inked(c, rect(-18 * s, -14 * s, 18 * s, 24 * s), hex(0xf0e4c8));
    inked(c, poly({{-22 * s, -14 * s}, {0, -34 * s}, {22 * s, -14 * s}}), hex(0xdc143c));
    inked(c, rrect(0, 16 * s, 5 * s, 8 * s, 2), hex(0x8a5a32));
    c.restore();
  }
  for (int i = 0; i < 5; ++i) {
    Canvas t(32, 32);
    drawUnit(t, "polandball", i + 1 == 5 ? 4 : i + 1);
    c.drawImage(t, 270 + i * 36.f, 285, 1.1f);
  }
  title(c, "Your castle");
  label(c, "City Hall: build here", 100, 60, 100, 110);
  label(c, "Dwellings: recruit units", 340, 140, 312, 190);
  label(c, "Buy units, then give them to a hero", 300, 250, -1, -1, 12);
}

void heroPage(Canvas& c) {
  meadow(c, 7, false);
  c.fill(rrect(240, 175, 220, 120, 12), withA(hex(0xfff6dc), 0.85f));
  // the hero: mount, body and crown, drawn at twice size
  Canvas m(44, 44);
  drawMount(m, 2);
  Canvas b(32, 32);
  drawBall(b, "polandball", 16, 17.5f, 12.5f, {false});
  Canvas o(40, 48);
  drawOverlay(o, 4);
  c.drawImage(m, 110, 180, 2.4f);
  c.drawImage(b, 110 - 4 * 2.4f, 180 - 25 * 2.4f, 2.4f);
  c.drawImage(o, 110 - 4 * 2.4f, 180 - 24 * 2.4f, 2.4f);
  // the army: five slots
  for (int i = 0; i < 5; ++i) {
    float x = 232 + i * 46.f, y = 190;
    c.fill(rrect(x, y, 20, 20, 5), hex(0x6b4226));
    c.fill(rrect(x, y, 18, 18, 4), hex(0xe9cf9a));
    Canvas t(i == 4 ? 44 : 32, i == 4 ? 44 : 32);
    if (i == 4) drawBig(t, "polandball");
    else drawUnit(t, "polandball", i + 1);
    c.drawImage(t, x, y - 2, i == 4 ? 0.85f : 1.1f);
    text(c, std::to_string(30 - i * 6), x + 12, y + 13, 12, hex(0xffffff), kInk, 1);
  }
  title(c, "Heroes and armies");
  label(c, "A hero leads the army", 110, 80, 100, 118);
  label(c, "Up to five stacks of units", 324, 130, 324, 168);
  label(c, "Spells cost mana, items make heroes stronger", 240, 270, -1, -1, 12);
}

void battlePage(Canvas& c) {
  battleground(c, 0);
  auto cell = [](int col, int row) { return V2{36.f * col + 24, 38.f * row + 170}; };
  Canvas m(44, 44);
  drawMount(m, 1);
  Canvas b(32, 32);
  drawBall(b, "polandball", 16, 17.5f, 12.5f, {false});
  c.drawImage(m, 72, 130);
  c.drawImage(b, 68, 105);
  Canvas m2(44, 44);
  drawMount(m2, 3);
  m2.flipH();
  Canvas b2(32, 32);
  drawBall(b2, "germanball", 16, 17.5f, 12.5f, {false});
  b2.flipH();
  c.drawImage(m2, 408, 130);
  c.drawImage(b2, 412, 105);
  int mine[3][2] = {{1, 1}, {2, 2}, {3, 1}}, theirs[3][2] = {{1, 11}, {2, 8}, {3, 11}};
  for (int i = 0; i < 3; ++i) {
    V2 p = cell(mine[i][1], mine[i][0]);
    c.fill(ellipse(p.x, p.y + 12, 16, 6), withA(hex(0x43d047), 0.5f), 2);
    Canvas t(32, 32);
    drawUnit(t, "polandball", i + 1);
    c.drawImage(t, p.x, p.y);
    V2 q = cell(theirs[i][1], theirs[i][0]);
    c.fill(ellipse(q.x, q.y + 12, 16, 6), withA(hex(0xe53935), 0.5f), 2);
    Canvas u(32, 32);
    drawUnit(u, "germanball", i + 2);
    u.flipH();
    c.drawImage(u, q.x, q.y);
  }
  for (int col = 3; col <= 5; ++col) {
    V2 p = cell(col, 2);
    c.fill(rrect(p.x, p.y, 16, 17, 6), withA(hex(0xffffff), 0.45f));
  }
  title(c, "The battle");
  label(c, "Your army", 110, 60, 96, 200);
  label(c, "The enemy", 380, 60, 420, 200);
  label(c, "Touch a unit, then a bright cell to move", 240, 160, 150, 246, 12);
}
}  // namespace

void registerTutorial() {
  png("img/tutorial/tutorial_1.png", 480, 320, [](Canvas& c) { mapPage(c); });
  png("img/tutorial/tutorial_2.png", 480, 320, [](Canvas& c) { castlePage(c); });
  png("img/tutorial/tutorial_3.png", 480, 320, [](Canvas& c) { heroPage(c); });
  png("img/tutorial/tutorial_4.png", 480, 320, [](Canvas& c) { battlePage(c); });
}

}  // namespace art
