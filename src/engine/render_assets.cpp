// Pictures and texts, independent of any renderer: picture surfaces loaded
// once per path (and their twice-as-dense variants), text blocks measured
// and rasterised in the fonts of engine/fonts.h.
#include "engine/render_assets.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/fonts.h"
#include "engine/services.h"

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

// ---- texts ---------------------------------------------------------------------
std::unordered_map<std::string, std::pair<float, float>> gMeasured;
std::string gMeasuredDir;  // asset folder whose font measured them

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

using Runs = std::vector<TextRun>;

// The runs cut after the last character that ends within maxW pixels.
void cutRuns(Runs& runs, int maxW) {
  int x = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    std::string& t = runs[r].text;
    int extent = 0, count = 0;
    if (x >= maxW) {
      runs.resize(r);
      return;
    }
    if (TTF_MeasureUTF8(runs[r].font, t.c_str(), maxW - x, &extent, &count) != 0) continue;
    // count is in characters: cut the run after that many of them.
    size_t i = 0;
    for (int n = 0; i < t.size() && n < count; ++n) {
      ++i;
      while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    }
    if (i < t.size()) {
      t.resize(i);
      runs.resize(t.empty() ? r : r + 1);
      return;
    }
    if (r + 1 < runs.size()) x += runWidth(runs[r]);
  }
}

// The text's first maxLines lines, each in its runs.
std::vector<Runs> linesInRuns(const std::string& text, int px, size_t maxLines) {
  std::vector<std::string> split = splitLines(validUtf8(text));
  if (split.size() > maxLines) split.resize(maxLines);
  std::vector<Runs> lines;
  lines.reserve(split.size());
  for (std::string& l : split) lines.push_back(fontRuns(std::move(l), px));
  return lines;
}

// Height in pixels of a block of n lines at the font's pixel size.
int blockHeight(TTF_Font* f, size_t n) { return TTF_FontHeight(f) + int(n - 1) * TTF_FontLineSkip(f); }

// One line's runs rasterised side by side onto the block, the line's top at
// y, its left at 0 or centred.
void drawLine(SDL_Surface* block, TTF_Font* main, const Runs& runs, int y, Align align) {
  std::vector<SDL_Surface*> pieces;
  int lineW = 0;
  for (const TextRun& r : runs) {
    SDL_Surface* p = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), SDL_Color{255, 255, 255, 255});
    pieces.push_back(p);
    if (p) lineW += p->w;
  }
  int x = align == Align::Center ? (block->w - lineW) / 2 : 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    SDL_Surface* p = pieces[i];
    if (!p) continue;
    // A line in the game's font alone is copied as is (lines never
    // overlap); pieces blend, as a glyph may reach into its neighbour's box
    // and a taller font's into the next line's.
    bool alone = runs.size() == 1 && runs[0].font == main;
    SDL_SetSurfaceBlendMode(p, alone ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y + runs[i].dy, p->w, p->h};
    SDL_BlitSurface(p, nullptr, block, &at);
    x += p->w;
    SDL_FreeSurface(p);
  }
}

// The block rasterised in white at px pixels per line height unit.
SDL_Surface* rasterise(const std::string& text, int px, Align align) {
  TTF_Font* f = mainFont(px);
  if (!f) return nullptr;
  int skip = TTF_FontLineSkip(f);
  size_t maxLines = std::max(1, (kMaxTextPixels - TTF_FontHeight(f)) / std::max(1, skip) + 1);
  std::vector<Runs> lines = linesInRuns(text, px, maxLines);
  for (Runs& l : lines) cutRuns(l, kMaxTextPixels);
  int w = 0, h = blockHeight(f, lines.size());
  for (const Runs& l : lines) w = std::max(w, runsWidth(l));
  if (w <= 0 || h <= 0) return nullptr;
  w = std::min(w, kMaxTextPixels);
  h = std::min(h, kMaxTextPixels);
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  for (size_t i = 0; i < lines.size(); ++i) drawLine(block, f, lines[i], int(i) * skip, align);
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
  if (gMeasuredDir != assetDir()) {
    gMeasured.clear();
    gMeasuredDir = assetDir();
  }
  std::string key = text;
  key += '\x1f';
  key += std::to_string(size);
  if (auto it = gMeasured.find(key); it != gMeasured.end()) {
    *w = it->second.first;
    *h = it->second.second;
    return;
  }
  // Measured at twice the size for finer metrics.
  int px = std::clamp(int(std::lround(size * 2)), 1, 512);
  std::vector<std::string> lines = splitLines(validUtf8(text));
  if (TTF_Font* f = mainFont(px)) {
    int pw = 0;
    for (const std::string& l : lines) pw = std::max(pw, lineWidth(l, px));
    *w = pw * size / px;
    *h = blockHeight(f, lines.size()) * size / px;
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
  gMeasured.clear();
  gMeasuredDir.clear();
}

}  // namespace eng::detail
