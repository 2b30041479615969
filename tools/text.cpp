/*
 * Renders a line of text with SDL_ttf and stamps it on a canvas as a coloured mask. initFont comes
 * first, as it stores the path that font() opens on demand for each size and outline pair.
 * textWidth and text hold g_mu while they use the shared cache.
 */
#include "text.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace art {

namespace {
std::mutex g_mu;
std::string g_file;
std::map<std::pair<int, int>, TTF_Font*> g_fonts;

// The outline is a setting of the font handle, so each width needs its own; a failed open is
// cached as null and not retried.
TTF_Font* font(int size, int outline) {
  auto key = std::make_pair(size, outline);
  auto it = g_fonts.find(key);
  if (it != g_fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(g_file.c_str(), size);
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  g_fonts[key] = f;
  return f;
}

// Keeps just the alpha byte, so the colour the text was rendered in has no effect.
void blit(Canvas& c, SDL_Surface* s, int x, int y, Col col) {
  SDL_Surface* r = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!r) return;
  std::vector<uint8_t> m(size_t(r->w) * r->h);
  for (int j = 0; j < r->h; ++j)
    for (int i = 0; i < r->w; ++i) m[size_t(j) * r->w + i] = static_cast<uint8_t*>(r->pixels)[j * r->pitch + i * 4 + 3];
  c.drawMask(m, r->w, r->h, x, y, col);
  SDL_FreeSurface(r);
}
}  // namespace

bool initFont(const std::string& fontFile) {
  if (TTF_Init() != 0) return false;
  g_file = fontFile;
  return font(16, 0) != nullptr;
}

int textWidth(const std::string& s, int size) {
  std::lock_guard<std::mutex> lk(g_mu);
  int w = 0, h = 0;
  if (TTF_Font* f = font(size, 0)) TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return w;
}

void text(Canvas& c, const std::string& s, float cx, float cy, int size, Col fill, Col outline, int outlinePx) {
  std::lock_guard<std::mutex> lk(g_mu);
  SDL_Color white{255, 255, 255, 255};
  // On a denser canvas the lettering is set at a proportionally larger size.
  float k = c.pixelScale();
  size = std::max(1, int(std::lround(size * k)));
  // A requested outline stays visible: 1 at scale 0.4 rounds to 0 and is raised to 1.
  outlinePx = outlinePx > 0 ? std::max(1, int(std::lround(outlinePx * k))) : 0;
  cx *= k, cy *= k;
  TTF_Font* f = font(size, 0);
  if (!f) return;
  SDL_Surface* body = TTF_RenderUTF8_Blended(f, s.c_str(), white);
  if (!body) return;
  int bx = int(cx - body->w / 2.f + 0.5f), by = int(cy - body->h / 2.f + 0.5f);
  if (outlinePx > 0) {
    if (TTF_Font* fo = font(size, outlinePx)) {
      if (SDL_Surface* o = TTF_RenderUTF8_Blended(fo, s.c_str(), white)) {
        // The outlined surface extends outlinePx further on each side, hence the shift up and
        // left.
        blit(c, o, bx - outlinePx, by - outlinePx, outline);
        SDL_FreeSurface(o);
      }
    }
  }
  blit(c, body, bx, by, fill);
  SDL_FreeSurface(body);
}

}  // namespace art
