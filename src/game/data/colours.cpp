/*
 * Turns entries of the static tables into scene colours, each lookup with its own answer to an
 * unknown id: white, entry 0 or no value.
 */
#include "game/data/colours.h"

#include "game/data/tables.h"

namespace bv {

eng::Color groundColour(int ground) {
  const auto& gs = tables().grounds;
  if (ground < 1 || ground > (int)gs.size()) return {1, 1, 1};
  const GroundType& g = gs[ground - 1];
  return {g.r / 255.0f, g.g / 255.0f, g.b / 255.0f};
}

eng::Color ownerTableColour(int owner) {
  const auto& cs = tables().colors;
  const Rgb& c = cs[owner >= 0 && owner < (int)cs.size() ? owner : 0];
  // Rgb already holds channels from 0 to 1, so nothing is divided by 255 here.
  return {c.r, c.g, c.b};
}

std::optional<eng::Color> itemClassColour(int cls) {
  const auto& classes = tables().i_c_colors;
  auto it = classes.find(cls);
  if (it == classes.end()) return std::nullopt;
  return eng::Color{it->second[0] / 255.0f, it->second[1] / 255.0f, it->second[2] / 255.0f};
}

}  // namespace bv
