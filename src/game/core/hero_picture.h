// A hero type drawn as the game shows heroes everywhere: the country's body
// on its mount (in the mount's drawing order) with its overlays on top, and
// the colour classes of hero stats.
#pragma once
#include <vector>

#include "engine/scene.h"
#include "game/core/records.h"

namespace bv {

// Draws the hero with the mount's centre at (x, y), in the given layer.
void drawHeroPicture(const HeroType& h, float x, float y, int layer = 1);

// A country's body picture ("1.png") centred at (x, y) at the given scale,
// with the overlays on its ball in list order; returns the body.
eng::Obj drawBodyPicture(const CountryId& country, const std::vector<int>& attr, float x,
                         float y, float scale = 1, int layer = 1);

// Colour of a hero stat: 15 and more magenta, 9-14 green, 5-8 yellow, else red.
eng::Color statColour(int v);

}  // namespace bv
