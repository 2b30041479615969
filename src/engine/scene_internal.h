// Internal view of display objects, shared by the scene, the renderer and the
// text fields. Not for game code.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "scene.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng::detail {

struct TextFieldData {
  std::string content;
  std::function<void(const FieldEvent&)> listener;
  float fontSize = 12;
};

struct ObjectData {
  uint32_t id = 0;
  Kind kind = Kind::Rect;
  bool removed = false;
  float x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0, alpha = 1;
  Color fill;
  float natW = 0, natH = 0;  // natural size
  std::string path;          // image path (relative to the asset folder)
  std::string text;          // text content
  float textSize = 12;
  float slice = 0;           // images: the inset kept unscaled (0: none)
  Align align = Align::Left;
  float outlineW = 0;  // texts: outline width in logical units
  Color outlineColor{0, 0, 0};
  TouchHandler handler;
  bool cover = false;  // stops every touch on it, handled or not
  std::map<std::string, double> nums;
  std::map<std::string, std::string> strs;
  std::map<std::string, std::vector<Obj>> refs;
  std::unique_ptr<TextFieldData> field;  // text fields only
  uint64_t order = 0;                    // draw order key (toFront raises it)
};

// Every change to what is drawn (an object added, removed, moved, re-tinted,
// re-texted, raised) bumps the scene's version; the main loop draws a frame
// only when it moved since the last one.
void markChanged();
uint64_t sceneVersion();

// The edited field's caret blinks, shown and hidden for kCaretMs each; the
// renderer draws it and the main loop wakes for it by the same clock.
constexpr int64_t kCaretMs = 500;
inline bool caretShown(int64_t nowMs) { return (nowMs / kCaretMs) % 2 == 0; }

// Lookup; nullptr for unknown or removed ids.
ObjectData* find(uint32_t id);
// Creates an object at the end of the draw list.
ObjectData& create(Kind k);
// Live objects in draw order, back to front.
const std::vector<ObjectData*>& ordered();

// Natural size of an image (loads and caches its surface; 0 x 0 when it
// cannot be loaded). Implemented by the renderer.
bool imageSize(const std::string& path, float* w, float* h);
// Measured size of a text block. Implemented by the renderer.
void textSize(const std::string& text, float size, float* w, float* h);
// Called when an object is removed (renderer drops per-object state).
void onRemoved(uint32_t id);

// The character at s[i] (i < s.size()) into *cp and its length in bytes
// into *len; false, with *len 1, for a byte that starts no valid character
// (a stray or cut byte, an overlong form, a surrogate, past Unicode).
bool decodeUtf8(const std::string& s, size_t i, uint32_t* cp, size_t* len);
// Valid UTF-8 copy of s (bad bytes become '?'), cut to at most maxBytes on a
// character boundary.
std::string validUtf8(const std::string& s, size_t maxBytes = std::string::npos);
// The block's alpha grown by r pixels in every direction, white, r pixels
// larger on each side (a text's outline). nullptr when src is.
SDL_Surface* outlineOf(SDL_Surface* src, int r);
// Draws the live scene with the renderer: logical coordinates times
// coordScale, textures rasterised at texScale pixels per logical unit.
void drawScene(SDL_Renderer* r, float coordScale, float texScale);
// Drops the textures cached for a renderer (before it is destroyed).
void releaseRenderer(SDL_Renderer* r);
// Frees every cached surface, texture and font (shutdown).
void shutdownRender();

}  // namespace eng::detail
