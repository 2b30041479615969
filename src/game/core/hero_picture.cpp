#include "game/core/hero_picture.h"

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

void drawHeroPicture(const HeroType& h, float x, float y, int layer) {
  const std::string body = "img/countries/" + h.country + "/1.png";
  const std::string mount = "img/horses/" + std::to_string(h.horse) + ".png";
  const auto& horses = tables().horses;
  bool mountFirst = h.horse < 1 || h.horse > (int)horses.size() || horses[h.horse - 1].order == 0;
  if (mountFirst) {
    displayNewImage(mount, x, y + 4, layer);
    displayNewImage(body, x - 4, y - 21, layer);
  } else {
    displayNewImage(body, x - 4, y - 21, layer);
    displayNewImage(mount, x, y + 4, layer);
  }
  for (int a : h.attr)
    displayNewImage("img/attributes/" + std::to_string(a) + ".png", x - 4, y - 20, layer);
}

eng::Obj drawBodyPicture(const CountryId& country, const std::vector<int>& attr, float x,
                         float y, float scale, int layer) {
  eng::Obj body = displayNewImage("img/countries/" + country + "/1.png", x, y, layer);
  body.setScale(scale, scale);
  // The ball sits 1.5 below the middle of the 32-high body; overlays are
  // drawn centred on the ball.
  for (int a : attr)
    displayNewImage("img/attributes/" + std::to_string(a) + ".png", x, y + 1.5f * scale, layer)
        .setScale(scale, scale);
  return body;
}

}  // namespace bv
