// Drawing the scene with SDL: the textures of each renderer (pictures, text
// blocks rasterised once in white and tinted when drawn) kept until it goes
// away. Headless frames go through SDL's software renderer onto a surface.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/clock.h"
#include "engine/render_assets.h"
#include "engine/scene_internal.h"
#include "engine/services.h"

namespace eng::detail {

namespace {
// ---- per-renderer textures -------------------------------------------------------
struct TextTex {
  SDL_Texture* tex = nullptr;
  uint64_t drawn = 0;  // the frame that last drew it
};
// Texts kept at most before those the last frame did not draw go: a long
// game shows countless numbers once.
constexpr size_t kTextsKeep = 300;
struct RendererCache {
  std::unordered_map<std::string, SDL_Texture*> images;
  std::unordered_map<std::string, TextTex> texts;
  uint64_t frame = 0;
  std::unordered_map<std::string, SDL_Texture*> scaled;  // software renderer only
  SDL_Texture* white = nullptr;  // 1 x 1, for rotated rectangles
};
std::map<SDL_Renderer*, RendererCache> gCaches;

void dropTexts(RendererCache& c) {
  for (auto& [k, t] : c.texts)
    if (t.tex) SDL_DestroyTexture(t.tex);
  c.texts.clear();
}

// Keeps the texts the last frame drew (the screen as it is) and drops the rest.
void dropOldTexts(RendererCache& c) {
  std::erase_if(c.texts, [&c](auto& entry) {
    if (entry.second.drawn + 1 >= c.frame) return false;
    if (entry.second.tex) SDL_DestroyTexture(entry.second.tex);
    return true;
  });
}

// Keyed by full path: the asset folder may change between runs (tests).
SDL_Texture* imageTex(SDL_Renderer* r, RendererCache& c, const std::string& rel, bool* opaque) {
  std::string full = assetPath(rel);
  *opaque = surfaceOpaque(rel);
  auto it = c.images.find(full);
  if (it != c.images.end()) return it->second;
  SDL_Texture* t = nullptr;
  if (SDL_Surface* s = pictureSurface(rel)) {
    t = SDL_CreateTextureFromSurface(r, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  c.images.emplace(full, t);
  return t;
}

// The software renderer stretches and blends pixel by pixel on every frame,
// which is slow for scaled pictures and slower still for turned ones. For it,
// a picture drawn upright or turned by right angles at another size is scaled
// once (smoothly) into a texture of that size, with any mirroring and the turn
// baked in, and then copied 1:1.
bool isSoft(SDL_Renderer* r);
Uint8 byte(float v);

// Quarter turns clockwise (0-3) of a rotation by right angles, -1 otherwise.
int quarterTurns(float degrees) {
  float q = degrees / 90.0f;
  if (!(std::fabs(q - std::round(q)) < 1e-4f)) return -1;
  return ((int(std::lround(q)) % 4) + 4) % 4;
}

// A copy of s turned by q quarter turns clockwise.
SDL_Surface* turned(SDL_Surface* s, int q) {
  int w = s->w, h = s->h, tw = q % 2 ? h : w, th = q % 2 ? w : h;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const Uint32* src = static_cast<const Uint32*>(s->pixels);
  Uint32* dst = static_cast<Uint32*>(out->pixels);
  int sp = s->pitch / 4, dp = out->pitch / 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int nx = q == 1 ? h - 1 - y : q == 2 ? w - 1 - x : q == 3 ? y : x;
      int ny = q == 1 ? x : q == 2 ? h - 1 - y : q == 3 ? w - 1 - x : y;
      dst[ny * dp + nx] = src[y * sp + x];
    }
  return out;
}

SDL_Texture* prescaledTex(SDL_Renderer* r, RendererCache& c, const std::string& rel,
                          SDL_FRect& dst, const ObjectData& d, bool* opaque) {
  SDL_Surface* s = pictureSurface(rel);
  if (!s) return nullptr;
  int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
  bool flipX = d.xScale < 0, flipY = d.yScale < 0;
  if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
  Uint8 a = byte(d.alpha), tr = byte(d.fill.r), tg = byte(d.fill.g), tb = byte(d.fill.b);
  bool modulated = a != 255 || tr != 255 || tg != 255 || tb != 255;
  const int q = quarterTurns(d.rotation);
  if (q < 0) return nullptr;
  if (w == s->w && h == s->h && !flipX && !flipY && !modulated && q == 0) return nullptr;  // plain copy is fast
  std::string key = assetPath(rel);
  key += '\x1f';
  key += std::to_string(w);
  key += 'x';
  key += std::to_string(h);
  if (flipX) key += 'h';
  if (flipY) key += 'v';
  if (q) key += char('0' + q);
  if (modulated) {
    key += '/';
    key += std::to_string((Uint32(a) << 24) | (tr << 16) | (tg << 8) | tb);
  }
  auto it = c.scaled.find(key);
  SDL_Texture* t = nullptr;
  if (it != c.scaled.end()) {
    t = it->second;
  } else {
    if (c.scaled.size() > 600) {
      for (auto& [k, tex] : c.scaled)
        if (tex) SDL_DestroyTexture(tex);
      c.scaled.clear();
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
      SDL_Rect full{0, 0, s->w, s->h};
      SDL_Rect to{0, 0, w, h};
      bool scaled = (w == s->w && h == s->h) ? SDL_BlitSurface(s, nullptr, out, nullptr) == 0
                                             : SDL_SoftStretchLinear(s, &full, out, &to) == 0;
      if (!scaled) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        scaled = SDL_BlitScaled(s, nullptr, out, nullptr) == 0;
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      }
      if (scaled && (flipX || flipY)) {
        Uint32* px = static_cast<Uint32*>(out->pixels);
        int pitch = out->pitch / 4;
        if (flipX)
          for (int y = 0; y < h; ++y) std::reverse(px + y * pitch, px + y * pitch + w);
        if (flipY)
          for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(px + y * pitch, px + y * pitch + w, px + (h - 1 - y) * pitch);
      }
      if (scaled && modulated) {
        // Tint and alpha baked in: the copy is then a plain blend.
        Uint32* px = static_cast<Uint32*>(out->pixels);
        int pitch = out->pitch / 4;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            Uint32 v = px[y * pitch + x];
            Uint32 pa = ((v >> 24) * a + 127) / 255, pr = (((v >> 16) & 255) * tr + 127) / 255;
            Uint32 pg = (((v >> 8) & 255) * tg + 127) / 255, pb = ((v & 255) * tb + 127) / 255;
            px[y * pitch + x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
          }
      }
      if (scaled && q) {
        SDL_Surface* t2 = turned(out, q);
        SDL_FreeSurface(out);
        out = t2;
        scaled = out != nullptr;
      }
      if (scaled) {
        t = SDL_CreateTextureFromSurface(r, out);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      }
      SDL_FreeSurface(out);
    }
    c.scaled.emplace(key, t);
  }
  if (!t) return nullptr;
  imageTex(r, c, rel, opaque);  // learns whether the picture is opaque
  // A quarter turn about the centre swaps the sides.
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  dst.w = float(q % 2 ? h : w);
  dst.h = float(q % 2 ? w : h);
  dst.x = std::round(cx - dst.w / 2);
  dst.y = std::round(cy - dst.h / 2);
  return t;
}

SDL_Texture* whiteTex(SDL_Renderer* r, RendererCache& c) {
  if (!c.white) {
    c.white = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    Uint32 px = 0xFFFFFFFF;
    if (c.white) {
      SDL_UpdateTexture(c.white, nullptr, &px, 4);
      SDL_SetTextureBlendMode(c.white, SDL_BLENDMODE_BLEND);
    }
  }
  return c.white;
}


// The text block (or, for outline > 0, its outline grown by that many
// pixels), white, to be tinted when drawn.
SDL_Texture* textTex(SDL_Renderer* r, RendererCache& c, const std::string& text, int px, Align align,
                     int outline = 0) {
  std::string key = text;
  key += '\x1f';
  key += std::to_string(px);
  key += align == Align::Center ? 'c' : 'l';
  if (outline > 0) key += 'o' + std::to_string(outline);
  auto it = c.texts.find(key);
  if (it != c.texts.end()) {
    it->second.drawn = c.frame;
    return it->second.tex;
  }
  SDL_Texture* t = nullptr;
  SDL_Surface* s = rasteriseText(text, px, align);
  if (s && outline > 0) {
    SDL_Surface* grown = outlineOf(s, outline);
    SDL_FreeSurface(s);
    s = grown;
  }
  if (s) {
    t = SDL_CreateTextureFromSurface(r, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }
  c.texts[key] = TextTex{t, c.frame};
  return t;
}

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The screen in drawing units, set by drawScene.
float gViewW = kLogicalW, gViewH = kLogicalH;

// Draws only the part of a whole-texture copy to dst that lies on the
// screen. The software renderer works through the whole destination however
// little of it shows, and gives up on one far larger than the screen (a very
// long text, a panel sized to it); a quad with exact texture coordinates
// covers just the visible rectangle.
void copyVisible(SDL_Renderer* r, SDL_Texture* t, const SDL_FRect& dst, int flip, Color tint,
                 Uint8 a) {
  double x0 = std::max<double>(dst.x, 0), x1 = std::min<double>(double(dst.x) + dst.w, gViewW);
  double y0 = std::max<double>(dst.y, 0), y1 = std::min<double>(double(dst.y) + dst.h, gViewH);
  if (!(x1 > x0) || !(y1 > y0)) return;
  auto coord = [](double at, double from, double size, bool mirrored) {
    double u = (at - from) / size;
    return float(mirrored ? 1 - u : u);
  };
  bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
  float u0 = coord(x0, dst.x, dst.w, fx), u1 = coord(x1, dst.x, dst.w, fx);
  float v0 = coord(y0, dst.y, dst.h, fy), v1 = coord(y1, dst.y, dst.h, fy);
  SDL_Color c{byte(tint.r), byte(tint.g), byte(tint.b), a};
  SDL_Vertex v[4] = {{{float(x0), float(y0)}, c, {u0, v0}},
                     {{float(x1), float(y0)}, c, {u1, v0}},
                     {{float(x0), float(y1)}, c, {u0, v1}},
                     {{float(x1), float(y1)}, c, {u1, v1}}};
  const int corners[6] = {0, 1, 2, 2, 1, 3};
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  SDL_RenderGeometry(r, t, v, 4, corners, 6);
}

// How t is sampled by the copy about to be queued. A window's renderer
// queues the frame's draws and runs them later with each texture's scale
// mode as it is then, and the GL one sets the mode behind its own note of
// the bound texture; so the draws queued so far run first, each with the
// mode it was queued with, and the next copy is one of t.
void useScaleMode(SDL_Renderer* r, SDL_Texture* t, SDL_ScaleMode want) {
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(t, &now) != 0 || now == want) return;
  SDL_RenderFlush(r);
  SDL_SetTextureScaleMode(t, want);
}

// A texture drawn pixel for pixel (its size on the output, at whole pixels)
// is sampled without smoothing: the same picture, a cheaper copy for a GL
// driver that draws on the CPU (a full-screen background every frame).
void chooseScaleMode(SDL_Renderer* r, SDL_Texture* t, const SDL_FRect& dst, float rotation) {
  int tw = 0, th = 0;
  float sx = 1, sy = 1;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  SDL_RenderGetScale(r, &sx, &sy);
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 0.01f; };
  bool exact = rotation == 0 && std::fabs(dst.w * sx - float(tw)) < 0.01f &&
               std::fabs(dst.h * sy - float(th)) < 0.01f && whole(dst.x * sx) && whole(dst.y * sy);
  useScaleMode(r, t, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void copy(SDL_Renderer* r, SDL_Texture* t, const SDL_FRect& dst, const ObjectData& d, Color tint,
          Uint8 a, bool opaque = false) {
  chooseScaleMode(r, t, dst, d.rotation);
  // Opaque pictures drawn upright at full alpha need no blending.
  SDL_SetTextureBlendMode(t, opaque && a == 255 && d.rotation == 0 ? SDL_BLENDMODE_NONE
                                                                   : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t, byte(tint.r), byte(tint.g), byte(tint.b));
  SDL_SetTextureAlphaMod(t, a);
  int flip = (d.xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.yScale < 0 ? SDL_FLIP_VERTICAL : 0);
  if (d.rotation == 0 && (dst.w > 4 * gViewW || dst.h > 4 * gViewH)) {
    copyVisible(r, t, dst, flip, tint, a);
    return;
  }
  if (d.rotation == 0 && flip == 0)
    SDL_RenderCopyF(r, t, nullptr, &dst);
  else
    SDL_RenderCopyExF(r, t, nullptr, &dst, d.rotation, nullptr, SDL_RendererFlip(flip));
}

// Nine pieces: the corners at their own size, the edges stretched along
// their length, the middle stretched both ways. The inset shrinks for a
// destination too small to hold two of it.
void copySliced(SDL_Renderer* r, SDL_Texture* t, const SDL_FRect& dst, const ObjectData& d,
                float cs, Uint8 a) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
  const float texPerUnit = d.natW > 0 ? tw / d.natW : 1;
  const float inset = std::min(d.slice, std::min(d.natW, d.natH) / 2);
  const float src = inset * texPerUnit;
  const float ex = std::min(inset * cs, dst.w / 2), ey = std::min(inset * cs, dst.h / 2);
  const float sx[4] = {0, src, tw - src, float(tw)}, sy[4] = {0, src, th - src, float(th)};
  const float dx[4] = {dst.x, dst.x + ex, dst.x + dst.w - ex, dst.x + dst.w};
  const float dy[4] = {dst.y, dst.y + ey, dst.y + dst.h - ey, dst.y + dst.h};
  useScaleMode(r, t, SDL_ScaleModeLinear);  // the pieces are stretched
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t, byte(d.fill.r), byte(d.fill.g), byte(d.fill.b));
  SDL_SetTextureAlphaMod(t, a);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      SDL_Rect from{int(std::lround(sx[i])), int(std::lround(sy[j])),
                    int(std::lround(sx[i + 1] - sx[i])), int(std::lround(sy[j + 1] - sy[j]))};
      SDL_FRect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      if (from.w <= 0 || from.h <= 0 || !(to.w > 0) || !(to.h > 0)) continue;
      SDL_RenderCopyF(r, t, &from, &to);
    }
}

void fillRect(SDL_Renderer* r, const SDL_FRect& box, Color c, Uint8 a) {
  // Opaque fills skip blending (much cheaper in the software renderer).
  SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, byte(c.r), byte(c.g), byte(c.b), a);
  SDL_RenderFillRectF(r, &box);
}

int textPixels(float size, float texScale) {
  return std::clamp(int(std::lround(size * texScale)), 1, 256);
}

// A white box with cut corners, the text in dark ink (its end kept in view)
// and a caret while the field is edited.
void drawField(SDL_Renderer* r, RendererCache& c, const ObjectData& d, const SDL_FRect& box,
               float cs, float ts, Uint8 a) {
  float cut = std::min({2 * cs, box.w / 4, box.h / 4});
  fillRect(r, SDL_FRect{box.x, box.y + cut, box.w, box.h - 2 * cut}, Color{1, 1, 1}, a);
  fillRect(r, SDL_FRect{box.x + cut, box.y, box.w - 2 * cut, cut}, Color{1, 1, 1}, a);
  fillRect(r, SDL_FRect{box.x + cut, box.y + box.h - cut, box.w - 2 * cut, cut}, Color{1, 1, 1}, a);
  const std::string& content = d.field ? d.field->content : d.text;
  float size = d.field ? d.field->fontSize : d.textSize;
  float tw = 0, th = 0;
  textSize(content, size, &tw, &th);
  float pad = 4 * cs, inner = box.w - 2 * pad;
  float tx = box.x + pad - std::max(0.0f, tw * cs + 2 * cs - inner);
  float ty = box.y + (box.h - th * cs) / 2;
  SDL_Rect clip{int(box.x), int(box.y), int(std::ceil(box.w)), int(std::ceil(box.h))};
  SDL_RenderSetClipRect(r, &clip);
  Color ink{0.12f, 0.12f, 0.15f};
  if (SDL_Texture* t = content.empty() ? nullptr : textTex(r, c, content, textPixels(size, ts), Align::Left)) {
    SDL_SetTextureColorMod(t, byte(ink.r), byte(ink.g), byte(ink.b));
    SDL_SetTextureAlphaMod(t, a);
    SDL_FRect dst{tx, ty, tw * cs, th * cs};
    SDL_RenderCopyF(r, t, nullptr, &dst);
  }
  if (editingField().id() == d.id && caretShown(nowMs())) {
    float ch = std::max(th, size) * cs;
    fillRect(r, SDL_FRect{tx + tw * cs + cs, box.y + (box.h - ch) / 2, std::max(1.0f, cs), ch}, ink, a);
  }
  SDL_RenderSetClipRect(r, nullptr);
}

// The headless frame: a surface and a software renderer drawing on it, kept
// between frames so textures stay cached.
struct SoftTarget {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  int scale = 0;
};
SoftTarget gSoft;

bool isSoft(SDL_Renderer* r) { return r && r == gSoft.renderer; }

void dropSoft() {
  if (gSoft.renderer) {
    releaseRenderer(gSoft.renderer);
    SDL_DestroyRenderer(gSoft.renderer);
  }
  if (gSoft.surface) SDL_FreeSurface(gSoft.surface);
  gSoft = SoftTarget{};
}

}  // namespace


void onRemoved(uint32_t) {}

void drawScene(SDL_Renderer* r, float cs, float ts) {
  RendererCache& c = gCaches[r];
  gViewW = kLogicalW * cs;
  gViewH = kLogicalH * cs;
  ++c.frame;
  if (c.texts.size() > kTextsKeep) dropOldTexts(c);
  for (const ObjectData* d : ordered()) {
    if (d->removed || !(d->alpha > 0)) continue;
    Uint8 a = byte(d->alpha);
    float w = d->natW * std::fabs(d->xScale) * cs, h = d->natH * std::fabs(d->yScale) * cs;
    if (a == 0 || !(w > 0) || !(h > 0)) continue;
    SDL_FRect dst{d->x * cs - w / 2, d->y * cs - h / 2, w, h};
    // Nowhere to draw an object placed or sized beyond any number.
    if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(w) || !std::isfinite(h))
      continue;
    switch (d->kind) {
      case Kind::Image: {
        bool opaque = false;
        SDL_Texture* t = nullptr;
        const std::string& pic = pictureFor(d->path, ts);
        if (d->slice > 0) {
          if ((t = imageTex(r, c, pic, &opaque))) copySliced(r, t, dst, *d, cs, a);
          break;
        }
        if (isSoft(r) && (t = prescaledTex(r, c, pic, dst, *d, &opaque))) {
          // Mirroring, the turn, tint and alpha are already in the texture.
          SDL_SetTextureBlendMode(t, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetTextureColorMod(t, 255, 255, 255);
          SDL_SetTextureAlphaMod(t, 255);
          SDL_RenderCopyF(r, t, nullptr, &dst);
          break;
        }
        if ((t = imageTex(r, c, pic, &opaque))) copy(r, t, dst, *d, d->fill, a, opaque);
        break;
      }
      case Kind::Rect:
        if (d->rotation == 0)
          fillRect(r, dst, d->fill, a);
        else if (SDL_Texture* t = whiteTex(r, c))
          copy(r, t, dst, *d, d->fill, a);
        break;
      case Kind::Text: {
        int px = textPixels(d->textSize, ts);
        SDL_Texture* t = textTex(r, c, d->text, px, d->align);
        if (t && d->outlineW > 0) {
          // The outline texture is the block grown by o pixels of the
          // block's own raster; drawn o of those pixels larger all round.
          int o = std::max(1, int(std::lround(d->outlineW * ts)));
          int tw = 0, th = 0;
          SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
          if (SDL_Texture* ot = tw > 0 && th > 0 ? textTex(r, c, d->text, px, d->align, o) : nullptr) {
            float gx = o * dst.w / float(tw), gy = o * dst.h / float(th);
            SDL_FRect around{dst.x - gx, dst.y - gy, dst.w + 2 * gx, dst.h + 2 * gy};
            copy(r, ot, around, *d, d->outlineColor, a);
          }
        }
        if (t) copy(r, t, dst, *d, d->fill, a);
        break;
      }
      case Kind::TextField:
        drawField(r, c, *d, dst, cs, ts, a);
        break;
    }
  }
}

void releaseRenderer(SDL_Renderer* r) {
  auto it = gCaches.find(r);
  if (it == gCaches.end()) return;
  for (auto& [k, t] : it->second.images)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, t] : it->second.scaled)
    if (t) SDL_DestroyTexture(t);
  dropTexts(it->second);
  if (it->second.white) SDL_DestroyTexture(it->second.white);
  gCaches.erase(it);
}

void shutdownRender() {
  dropSoft();
  while (!gCaches.empty()) releaseRenderer(gCaches.begin()->first);
  shutdownAssets();
}

}  // namespace eng::detail

namespace eng {

bool renderFrame(const std::string& pngPath, int scale) {
  using detail::gSoft;
  using detail::dropSoft;
  scale = std::clamp(scale, 1, 8);
  if (gSoft.scale != scale) {
    dropSoft();
    gSoft.surface = SDL_CreateRGBSurfaceWithFormat(0, kLogicalW * scale, kLogicalH * scale, 32,
                                                   SDL_PIXELFORMAT_ARGB8888);
    if (gSoft.surface) gSoft.renderer = SDL_CreateSoftwareRenderer(gSoft.surface);
    if (!gSoft.renderer) {
      logLine(std::string("cannot draw a frame: ") + SDL_GetError());
      dropSoft();
      return false;
    }
    gSoft.scale = scale;
  }
  SDL_Renderer* r = gSoft.renderer;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  detail::drawScene(r, float(scale), float(scale));
  SDL_RenderFlush(r);
  if (pngPath.empty()) return true;
  if (IMG_SavePNG(gSoft.surface, pngPath.c_str()) != 0) {
    logLine("cannot write the frame picture: " + pngPath);
    return false;
  }
  return true;
}

}  // namespace eng
