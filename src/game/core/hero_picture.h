// Heroes and countries drawn as every screen shows them: the country's body
// on its mount (in the mount's drawing order) with its overlays on top, the
// stat plate with the colour classes of hero stats, and a country choice as
// three pictures.
#pragma once
#include <vector>

#include "engine/scene.h"
#include "game/data/records.h"

namespace bv {

// Draws the hero with the mount's centre at (x, y), in the given layer;
// scale 0.5 draws it at half size around the same centre.
void drawHeroPicture(const HeroType& h, float x, float y, int layer = 1, float scale = 1);

// A country's body picture ("1.png") centred at (x, y) at the given scale,
// with the overlays on its ball in list order; returns the body.
eng::Obj drawBodyPicture(const CountryId& country, const std::vector<int>& attr, float x,
                         float y, float scale = 1, int layer = 1);

// Whether (x, y) lies on the ball of a body picture drawn by
// drawBodyPicture (the ball, not the picture's whole square).
bool onBall(const eng::Obj& body, float x, float y);

// One overlay on a body picture centred at (bodyX, bodyY), as
// drawBodyPicture places them (for pieces drawn between body and overlay).
eng::Obj drawOverlay(int id, float bodyX, float bodyY, float scale = 1, int layer = 1);

// Colour of a hero stat: 15 and more magenta, 9-14 green, 5-8 yellow, else red.
eng::Color statColour(int v);

// A narrow plate centred at (x, y) with "Att", "Def", "Int" and the hero's
// values under them, each coloured by its class.
void drawHeroStats(const HeroType& h, float x, float y, int layer = 1, float width = 50);

// The chosen country of a list centred at (x, y) with its neighbours 36 to
// either side at alpha 0.4; a neighbour past an end is left out.
void drawCountryChoice(const std::vector<CountryId>& list, int chosen, float x, float y,
                       int layer = 1);

}  // namespace bv
