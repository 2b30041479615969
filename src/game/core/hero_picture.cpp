/*
 * Builds pictures by stacking scene objects: bodies are placed before their overlays so that the
 * overlays end up on top. drawBodyPicture() adds overlays through drawOverlay(), which shares the
 * ball's drop with onBall(), so overlays and the touch test stay aligned when the body is scaled.
 * drawHeroPicture() has its own offsets, measured from the mount's centre.
 */
#include "game/core/hero_picture.h"

#include <cmath>
#include <string>

#include "game/core/basic.h"
#include "game/data/tables.h"

namespace bv {

eng::Color statColour(int v) {
  if (v >= 15) return {1, 0, 1};
  if (v >= 9) return {0, 1, 0};
  if (v >= 5) return {1, 1, 0};
  return {1, 0, 0};
}

void drawHeroPicture(const HeroType& h, float x, float y, int layer, float scale) {
  const std::string body = "img/countries/" + h.country + "/1.png";
  const std::string mount = "img/horses/" + std::to_string(h.horse) + ".png";
  const auto& horses = tables().horses;
  // A horse number outside the table counts as mount first; the range tests must come before the
  // lookup at h.horse - 1.
  bool mountFirst = h.horse < 1 || h.horse > (int)horses.size() || horses[h.horse - 1].order == 0;
  auto put = [&](const std::string& path, float dx, float dy) {
    // Offsets scale with the picture: at 0.5 the body's (-4, -21) becomes (-2, -10.5).
    eng::Obj o = displayNewImage(path, x + dx * scale, y + dy * scale, layer);
    if (scale != 1) o.setScale(scale, scale);
  };
  if (mountFirst) {
    put(mount, 0, 4);
    put(body, -4, -21);
  } else {
    put(body, -4, -21);
    put(mount, 0, 4);
  }
  for (int a : h.attr) put("img/attributes/" + std::to_string(a) + ".png", -4, -20);
}

void drawHeroStats(const HeroType& h, float x, float y, int layer, float width) {
  eng::Obj p = gui(width, 106, x, y, "", 2, layer);
  p.setAlpha(0.85f);
  const char* labels[3] = {"Att", "Def", "Int"};
  const int values[3] = {h.att, h.def, h.intel};
  for (int i = 0; i < 3; ++i) {
    // Labels land at y - 39, y - 6 and y + 27, values 16 lower, all within the plate's 53 either
    // side of y.
    float ly = y - 39 + 33 * i;
    displayNewText(labels[i], x, ly, "", 20, layer, eng::Align::Center);
    displayNewText((double)values[i], x, ly + 16, "", 16, layer, eng::Align::Center)
        .setFill(statColour(values[i]));
  }
}

void drawCountryChoice(const std::vector<CountryId>& list, int chosen, float x, float y,
                       int layer) {
  const int n = (int)list.size();
  for (int d = -1; d <= 1; ++d) {
    // chosen counts from 0; an empty list draws nothing.
    if (chosen + d < 0 || chosen + d >= n) continue;
    eng::Obj o = displayNewImage("img/countries/" + list[chosen + d] + "/1.png", x + 36 * d, y, layer);
    if (d != 0) o.setAlpha(0.4f);
  }
}

eng::Obj drawBodyPicture(const CountryId& country, const std::vector<int>& attr, float x,
                         float y, float scale, int layer) {
  eng::Obj body = displayNewImage("img/countries/" + country + "/1.png", x, y, layer);
  body.setScale(scale, scale);
  for (int a : attr) drawOverlay(a, x, y, scale, layer);
  return body;
}

namespace {
// The ball of a body picture: radius 12.5, 1.5 below the middle of the
// 32-high picture (at scale 1).
constexpr float kBallRadius = 12.5f, kBallDrop = 1.5f;
}  // namespace

bool onBall(const eng::Obj& body, float x, float y) {
  // The sign is dropped so a negative x scale still gives a positive radius. At scale 2 the ball's
  // centre is 3 below the body's and its radius 25.
  const float s = std::fabs(body.xScale());
  const float dx = x - body.x(), dy = y - (body.y() + kBallDrop * s), r = kBallRadius * s;
  return dx * dx + dy * dy <= r * r;
}

eng::Obj drawOverlay(int id, float bodyX, float bodyY, float scale, int layer) {
  // Overlays are drawn centred on the ball.
  eng::Obj o = displayNewImage("img/attributes/" + std::to_string(id) + ".png", bodyX,
                               bodyY + kBallDrop * scale, layer);
  o.setScale(scale, scale);
  return o;
}

}  // namespace bv
