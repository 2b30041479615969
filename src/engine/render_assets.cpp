// Pictures and the font, independent of any renderer: picture surfaces
// loaded once per path (and their twice-as-dense variants), the game font
// opened once per pixel size, text blocks measured and rasterised.
#include "engine/render_assets.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/services.h"

namespace eng {

std::vector<std::string> fontPlaces() {
  return {assetPath("fonts/Zurevava.ttf"), "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"};
}

}  // namespace eng

namespace eng::detail {

namespace {
constexpr int kMaxTextPixels = 4096;  // widest / tallest rasterised text block

// ---- pictures ------------------------------------------------------------------
std::unordered_map<std::string, SDL_Surface*> gSurfaces;  // by full path; null = missing
std::unordered_map<std::string, bool> gOpaque;            // by full path

bool allOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return false;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

SDL_Surface* surfaceFor(const std::string& rel, bool reportMissing = true) {
  std::string full = assetPath(rel);
  auto it = gSurfaces.find(full);
  if (it != gSurfaces.end()) return it->second;
  SDL_Surface* s = IMG_Load(full.c_str());
  if (s) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (conv) {
      SDL_FreeSurface(s);
      s = conv;
    }
  } else if (reportMissing) {
    logLine("image not found: " + rel);
  }
  gSurfaces.emplace(full, s);
  return s;
}

// Pictures may come with a twice-as-dense variant, "<name>@2x.<ext>". Where
// the output has at least 1.5 pixels per logical unit and the variant exists,
// it is the texture drawn; the picture's size and everything else the game
// sees stay those of the plain file.
constexpr float kDenseFrom = 1.5f;

std::string denseName(const std::string& rel) {
  size_t dot = rel.rfind('.'), slash = rel.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return rel + "@2x";
  return rel.substr(0, dot) + "@2x" + rel.substr(dot);
}

std::unordered_map<std::string, std::string> gDense;  // by full path of the plain picture: what to draw

const std::string& pictureToDraw(const std::string& rel, float pixelsPerUnit) {
  if (pixelsPerUnit < kDenseFrom) return rel;
  std::string full = assetPath(rel);
  auto it = gDense.find(full);
  if (it == gDense.end()) {
    std::string dense = denseName(rel);
    it = gDense.emplace(full, surfaceFor(dense, false) ? dense : rel).first;
  }
  return it->second;
}

// ---- the font ------------------------------------------------------------------
std::map<int, TTF_Font*> gFonts;  // by pixel size
std::string gFontDir;             // asset folder the fonts were opened from
std::string gFontPath;
bool gFontMissing = false;
std::unordered_map<std::string, std::pair<float, float>> gMeasured;

void closeFonts() {
  for (auto& [px, f] : gFonts)
    if (f) TTF_CloseFont(f);
  gFonts.clear();
  gMeasured.clear();
  gFontPath.clear();
  gFontMissing = false;
}

TTF_Font* fontAt(int px) {
  px = std::clamp(px, 1, 512);
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  if (gFontDir != assetDir()) {
    closeFonts();
    gFontDir = assetDir();
  }
  auto it = gFonts.find(px);
  if (it != gFonts.end()) return it->second;
  TTF_Font* f = nullptr;
  if (gFontPath.empty() && !gFontMissing) {
    for (const std::string& p : fontPlaces()) {
      if ((f = TTF_OpenFont(p.c_str(), px))) {
        gFontPath = p;
        break;
      }
    }
    if (!f) {
      gFontMissing = true;
      logLine("font not found; texts are measured roughly and not drawn");
    }
  } else if (!gFontPath.empty()) {
    f = TTF_OpenFont(gFontPath.c_str(), px);
  }
  gFonts[px] = f;
  return f;
}

std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = s.find('\n', start);
    lines.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Size in pixels of a block at the font's pixel size.
void blockPixels(TTF_Font* f, const std::vector<std::string>& lines, int* w, int* h) {
  *w = 0;
  for (const auto& l : lines) {
    int lw = 0, lh = 0;
    if (!l.empty() && TTF_SizeUTF8(f, l.c_str(), &lw, &lh) == 0) *w = std::max(*w, lw);
  }
  *h = TTF_FontHeight(f) + int(lines.size() - 1) * TTF_FontLineSkip(f);
}


// The block rasterised in white at px pixels per line height unit.
SDL_Surface* rasterise(const std::string& text, int px, Align align) {
  TTF_Font* f = fontAt(px);
  if (!f) return nullptr;
  std::vector<std::string> lines = splitLines(validUtf8(text));
  int skip = TTF_FontLineSkip(f);
  size_t maxLines = std::max(1, (kMaxTextPixels - TTF_FontHeight(f)) / std::max(1, skip) + 1);
  if (lines.size() > maxLines) lines.resize(maxLines);
  for (auto& l : lines) {
    int extent = 0, count = 0;
    if (l.empty() || TTF_MeasureUTF8(f, l.c_str(), kMaxTextPixels, &extent, &count) != 0) continue;
    // count is in characters: cut the line after that many of them.
    size_t i = 0;
    for (int n = 0; i < l.size() && n < count; ++n) {
      ++i;
      while (i < l.size() && (static_cast<unsigned char>(l[i]) & 0xC0) == 0x80) ++i;
    }
    l.resize(i);
  }
  int w = 0, h = 0;
  blockPixels(f, lines, &w, &h);
  if (w <= 0 || h <= 0) return nullptr;
  w = std::min(w, kMaxTextPixels);
  h = std::min(h, kMaxTextPixels);
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(f, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);  // lines never overlap: copy as is
    SDL_Rect at{align == Align::Center ? (w - line->w) / 2 : 0, int(i) * skip, line->w, line->h};
    SDL_BlitSurface(line, nullptr, block, &at);
    SDL_FreeSurface(line);
  }
  return block;
}

// src (ARGB) drawn over dst (ARGB) with its top left at (x, y), its alpha
// times `alpha`; where dst is see-through the result is too (SDL's own blit
// darkens colours drawn onto transparent pixels).
void drawOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, float alpha) {
  for (int sy = std::max(0, -y); sy < src->h && y + sy < dst->h; ++sy) {
    const Uint32* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
    Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + sy) * dst->pitch);
    for (int sx = std::max(0, -x); sx < src->w && x + sx < dst->w; ++sx) {
      Uint32 s = from[sx], d = to[x + sx];
      float sa = float(s >> 24) / 255 * alpha, da = float(d >> 24) / 255;
      float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      auto mix = [&](int shift) {
        float c = (float((s >> shift) & 255) * sa + float((d >> shift) & 255) * da * (1 - sa)) / oa;
        return Uint32(std::lround(std::clamp(c, 0.0f, 255.0f))) << shift;
      };
      to[x + sx] = (Uint32(std::lround(oa * 255)) << 24) | mix(16) | mix(8) | mix(0);
    }
  }
}

// The parts drawn onto a new w x h picture at k pixels per unit.
SDL_Surface* composed(int w, int h, float k, const std::vector<PicturePart>& parts) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, int(std::lround(w * k)), int(std::lround(h * k)), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (const PicturePart& p : parts) {
    SDL_Surface* src = surfaceFor(pictureToDraw(p.path, k));
    int pw = int(std::lround(p.w * k)), ph = int(std::lround(p.h * k));
    if (!src || pw <= 0 || ph <= 0) continue;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sized) continue;
    SDL_Rect from{0, 0, src->w, src->h}, to{0, 0, pw, ph};
    if (SDL_SoftStretchLinear(src, &from, sized, &to) == 0)
      drawOver(out, sized, int(std::lround(p.x * k - pw / 2.0f)), int(std::lround(p.y * k - ph / 2.0f)),
               std::clamp(p.alpha, 0.0f, 1.0f));
    SDL_FreeSurface(sized);
  }
  return out;
}

}  // namespace

SDL_Surface* pictureSurface(const std::string& rel) { return surfaceFor(rel, true); }

bool surfaceOpaque(const std::string& rel) {
  std::string full = assetPath(rel);
  auto it = gOpaque.find(full);
  if (it != gOpaque.end()) return it->second;
  SDL_Surface* s = surfaceFor(rel, true);
  bool o = s && allOpaque(s);
  if (s) gOpaque[full] = o;
  return o;
}

const std::string& pictureFor(const std::string& rel, float pixelsPerUnit) {
  return pictureToDraw(rel, pixelsPerUnit);
}

SDL_Surface* rasteriseText(const std::string& text, int px, Align align) {
  return rasterise(text, px, align);
}

bool imageSize(const std::string& path, float* w, float* h) {
  SDL_Surface* s = surfaceFor(path);
  *w = s ? float(s->w) : 0;
  *h = s ? float(s->h) : 0;
  return s != nullptr;
}

void textSize(const std::string& text, float size, float* w, float* h) {
  std::string key = text;
  key += '\x1f';
  key += std::to_string(size);
  if (auto it = gMeasured.find(key); it != gMeasured.end() && gFontDir == assetDir()) {
    *w = it->second.first;
    *h = it->second.second;
    return;
  }
  // Measured at twice the size for finer metrics.
  int px = std::clamp(int(std::lround(size * 2)), 1, 512);
  TTF_Font* f = fontAt(px);
  std::vector<std::string> lines = splitLines(validUtf8(text));
  if (f) {
    int pw = 0, ph = 0;
    blockPixels(f, lines, &pw, &ph);
    *w = pw * size / px;
    *h = ph * size / px;
  } else {
    size_t longest = 0;
    for (const auto& l : lines) longest = std::max(longest, l.size());
    *w = 0.55f * size * float(longest);
    *h = 1.2f * size * float(lines.size());
  }
  if (gMeasured.size() > 20000) gMeasured.clear();
  gMeasured[key] = {*w, *h};
}

SDL_Surface* outlineOf(SDL_Surface* src, int r) {
  // A huge block (a text meant to be cut off) goes without an outline.
  if (!src || r <= 0 || src->w * src->h > (1 << 21)) return nullptr;
  r = std::min(r, 16);
  int w = src->w + 2 * r, h = src->h + 2 * r;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // A round pen: every offset within r (and a little) of the centre.
  std::vector<std::pair<int, int>> pen;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (dx * dx + dy * dy <= r * r + r) pen.emplace_back(dx, dy);
  const auto* in = static_cast<const Uint32*>(src->pixels);
  int inPitch = src->pitch / 4;
  auto* px = static_cast<Uint32*>(out->pixels);
  int outPitch = out->pitch / 4;
  std::vector<Uint8> alpha(size_t(w) * h, 0);
  for (int y = 0; y < src->h; ++y)
    for (int x = 0; x < src->w; ++x) {
      Uint8 a = Uint8(in[y * inPitch + x] >> 24);
      if (a == 0) continue;
      for (auto [dx, dy] : pen) {
        Uint8& to = alpha[size_t(y + r + dy) * w + (x + r + dx)];
        to = std::max(to, a);
      }
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * outPitch + x] = (Uint32(alpha[size_t(y) * w + x]) << 24) | 0xFFFFFF;
  return out;
}

}  // namespace eng::detail

namespace eng {

void composePicture(const std::string& name, int w, int h, const std::vector<PicturePart>& parts) {
  using namespace detail;
  const std::string full = assetPath(name);
  if (auto it = gSurfaces.find(full); it != gSurfaces.end() && it->second) return;
  const std::string dense = denseName(name);
  for (const auto& [rel, k] : {std::pair<std::string, float>{name, 1.0f}, {dense, 2.0f}}) {
    const std::string path = assetPath(rel);
    if (auto it = gSurfaces.find(path); it != gSurfaces.end() && it->second) SDL_FreeSurface(it->second);
    gSurfaces[path] = composed(w, h, k, parts);
    gOpaque.erase(path);
  }
  gDense.erase(full);
}

}  // namespace eng

namespace eng::detail {

void shutdownAssets() {
  for (auto& [p, s] : gSurfaces)
    if (s) SDL_FreeSurface(s);
  gSurfaces.clear();
  gOpaque.clear();
  gDense.clear();
  closeFonts();
  gFontDir.clear();
}

}  // namespace eng::detail
