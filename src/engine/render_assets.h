// Pictures and the font as the renderer needs them, independent of any
// renderer. Internal to the engine.
#pragma once
#include <SDL.h>

#include <string>

#include "engine/scene_internal.h"

namespace eng::detail {

// The picture's surface (ARGB8888), loaded once per path; nullptr when it
// cannot be loaded (logged once).
SDL_Surface* pictureSurface(const std::string& rel);
// True when every pixel of the picture is opaque.
bool surfaceOpaque(const std::string& rel);
// The picture to draw at this output density: the "@2x" variant when the
// output has at least 1.5 pixels per unit and the variant exists.
const std::string& pictureFor(const std::string& rel, float pixelsPerUnit);
// The text block rasterised in white at px pixels per line-height unit.
SDL_Surface* rasteriseText(const std::string& text, int px, Align align);
void shutdownAssets();

}  // namespace eng::detail
