/*
 * Rasterises shapes by testing pixel centres against signed distances and blending the result into
 * a premultiplied float buffer. Drawing calls map local coordinates through the current transform,
 * whose base is the pixel density, and run backwards through its inverse to find the local point
 * under each pixel. Coverage from the shape and the clips scales the paint's alpha before the
 * pixel is blended. Saving converts the buffer to straight 8-bit alpha, or flattens it over white,
 * and hands it to SDL_image.
 */
#include "canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace art {

Col hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
Col mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Above 1, the excess is the share of the way to white: 0.5 with f = 1.3 becomes 0.65, and f of 2
// or more gives white. Alpha is kept.
Col shade(Col c, float f) {
  if (f <= 1.f) return {c.r * f, c.g * f, c.b * f, c.a};
  float t = std::min(1.f, f - 1.f);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
Col withA(Col c, float a) { return {c.r, c.g, c.b, a}; }

Paint solid(Col c) {
  Paint p;
  p.c0 = c;
  return p;
}
Paint linear(float x0, float y0, Col c0, float x1, float y1, Col c1) {
  Paint p;
  p.kind = Paint::Linear;
  p.c0 = c0;
  p.c1 = c1;
  p.ax = x0, p.ay = y0, p.bx = x1, p.by = y1;
  return p;
}
Paint radial(float cx, float cy, float r, Col inner, Col outer) {
  Paint p;
  p.kind = Paint::Radial;
  p.c0 = inner;
  p.c1 = outer;
  p.ax = cx, p.ay = cy, p.bx = r;
  return p;
}

// Takes local coordinates, so gradients move and scale with the shape. Clamping t extends the end
// colours beyond the gradient's ends.
static Col evalPaint(const Paint& p, float x, float y) {
  switch (p.kind) {
    case Paint::Solid:
      return p.c0;
    case Paint::Linear: {
      float dx = p.bx - p.ax, dy = p.by - p.ay;
      float l2 = dx * dx + dy * dy;
      // A gradient whose two points coincide has no direction and paints its first colour
      // throughout.
      float t = l2 > 0 ? ((x - p.ax) * dx + (y - p.ay) * dy) / l2 : 0;
      return mix(p.c0, p.c1, std::clamp(t, 0.f, 1.f));
    }
    case Paint::Radial: {
      float t = std::hypot(x - p.ax, y - p.ay) / std::max(1e-6f, p.bx);
      return mix(p.c0, p.c1, std::clamp(t, 0.f, 1.f));
    }
  }
  return p.c0;
}

Xf inverse(const Xf& m) {
  float det = m.a * m.d - m.b * m.c;
  // A collapsed transform such as scale(0, 1) has determinant 0; the tiny value keeps the
  // divisions below finite.
  if (std::fabs(det) < 1e-12f) det = 1e-12f;
  Xf r;
  r.a = m.d / det;
  r.b = -m.b / det;
  r.c = -m.c / det;
  r.d = m.a / det;
  // The offset is built from the inverted linear part, so r.a to r.d must be set first.
  r.e = -(r.a * m.e + r.c * m.f);
  r.f = -(r.b * m.e + r.d * m.f);
  return r;
}

static Xf mul(const Xf& m, const Xf& n) {  // m applied after n
  Xf r;
  r.a = m.a * n.a + m.c * n.b;
  r.b = m.b * n.a + m.d * n.b;
  r.c = m.a * n.c + m.c * n.d;
  r.d = m.b * n.c + m.d * n.d;
  r.e = m.a * n.e + m.c * n.f + m.e;
  r.f = m.b * n.e + m.d * n.f + m.f;
  return r;
}

static int pixels(int units, float k) { return std::max(0, int(std::lround(units * (k > 0 ? k : 1.f)))); }

// Members initialise in declaration order: pw and ph must stay declared before px, which is sized
// from them. A density of zero or less counts as 1.
Canvas::Canvas(int w_, int h_, float k)
    : w(w_), h(h_), pw(pixels(w_, k)), ph(pixels(h_, k)), px(size_t(pw) * ph), k_(k > 0 ? k : 1.f) {
  xf_ = Xf{k_, 0, 0, k_, 0, 0};
}

// Edge blend in actual pixels: the anti-aliasing pixel stays one pixel, any
// deliberate softness beyond it grows with the density.
static float deviceSoft(float soft, float k) { return soft <= 1.f ? soft : 1.f + (soft - 1.f) * k; }

void Canvas::save() { stack_.push_back(xf_); }
// An unmatched restore does nothing. Clips are not part of the saved state and need their own
// popClip.
void Canvas::restore() {
  if (!stack_.empty()) {
    xf_ = stack_.back();
    stack_.pop_back();
  }
}
// New transforms act on local points before the earlier ones: after translate(10, 0) and scale(2,
// 2), local x = 3 lands at 16 on a canvas of density 1.
void Canvas::translate(float x, float y) { xf_ = mul(xf_, Xf{1, 0, 0, 1, x, y}); }
void Canvas::scale(float sx, float sy) { xf_ = mul(xf_, Xf{sx, 0, 0, sy, 0, 0}); }
void Canvas::rotate(float t) {
  float c = std::cos(t), s = std::sin(t);
  xf_ = mul(xf_, Xf{c, s, -s, c, 0, 0});
}
V2 Canvas::toDevice(float x, float y) const {
  return {xf_.a * x + xf_.c * y + xf_.e, xf_.b * x + xf_.d * y + xf_.f};
}
// The square root of the area factor averages uneven axes: scale(4, 1) gives 2. Edge widths under
// such a scale are therefore approximate.
float Canvas::unitScale() const { return std::sqrt(std::fabs(xf_.a * xf_.d - xf_.b * xf_.c)) / k_; }

// The inverse is frozen here, so later transform changes leave the clip where it was set.
void Canvas::pushClip(const Shape& s) { clips_.push_back({s, inverse(xf_), unitScale() * k_}); }
void Canvas::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

float Canvas::coverage(float x, float y, const Shape& s, const Xf& inv, float sc, float soft) const {
  float lx = inv.a * x + inv.c * y + inv.e, ly = inv.b * x + inv.d * y + inv.f;
  // Distance becomes device pixels, then a ramp centred on the edge: with soft 1, the edge itself
  // gives 0.5, a quarter pixel inside gives 0.75 and half a pixel inside gives 1.
  float d = s.d(lx, ly) * sc;
  return std::clamp(0.5f - d / soft, 0.f, 1.f);
}

void Canvas::fill(const Shape& s, const Paint& p, float soft) {
  // The floor of 0.3 keeps coverage from dividing by zero. At density 2, a softness of 3 becomes 5
  // pixels.
  soft = deviceSoft(std::max(soft, 0.3f), k_);
  // Device bounding box of the local box (plus the soft edge).
  V2 c[4] = {toDevice(s.x0, s.y0), toDevice(s.x1, s.y0), toDevice(s.x0, s.y1), toDevice(s.x1, s.y1)};
  // All four corners are needed because a rotation can make any of them the extreme one. A shape's
  // box must enclose it, since pixels beyond the box and its margin are never visited.
  float mx0 = c[0].x, mx1 = c[0].x, my0 = c[0].y, my1 = c[0].y;
  for (auto& v : c) {
    mx0 = std::min(mx0, v.x), mx1 = std::max(mx1, v.x);
    my0 = std::min(my0, v.y), my1 = std::max(my1, v.y);
  }
  int ix0 = std::max(0, int(std::floor(mx0 - soft - 1))), ix1 = std::min(pw - 1, int(std::ceil(mx1 + soft + 1)));
  int iy0 = std::max(0, int(std::floor(my0 - soft - 1))), iy1 = std::min(ph - 1, int(std::ceil(my1 + soft + 1)));
  Xf inv = inverse(xf_);
  float sc = unitScale() * k_;
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float cov = coverage(fx, fy, s, inv, sc, soft);
      if (cov <= 0.f) continue;
      // Multiplying the coverages intersects the clips, each with a one-pixel edge.
      for (auto& cl : clips_) {
        cov *= coverage(fx, fy, cl.s, cl.inv, cl.sc, 1.f);
        if (cov <= 0.f) break;
      }
      if (cov <= 0.f) continue;
      float lx = inv.a * fx + inv.c * fy + inv.e, ly = inv.b * fx + inv.d * fy + inv.f;
      Col k = evalPaint(p, lx, ly);
      // Colour is premultiplied by paint alpha times coverage, the form blendPixel expects.
      float a = k.a * cov;
      blendPixel(x, y, {k.r * a, k.g * a, k.b * a, a});
    }
  }
}

// Taking the absolute distance minus half the width turns the shape into a band centred on its
// outline: width 4 covers 2 units inside and 2 outside. The box grows by the same half width.
void Canvas::stroke(const Shape& s, Col col, float width) {
  float hw = width / 2;
  auto inner = s.d;
  Shape o{[inner, hw](float x, float y) { return std::fabs(inner(x, y)) - hw; }, s.x0 - hw, s.y0 - hw, s.x1 + hw,
          s.y1 + hw};
  fill(o, col);
}

// Overwrites the whole buffer, regardless of transform and clips.
void Canvas::clear(Col c) {
  for (auto& p : px) p = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// Source-over for premultiplied colours: half-transparent white over opaque black gives 0.5 grey
// with alpha 1. Coordinates off the canvas are ignored, which drawMask relies on for overhanging
// masks.
void Canvas::blendPixel(int x, int y, Col s) {
  if (x < 0 || y < 0 || x >= pw || y >= ph) return;
  Col& d = px[size_t(y) * pw + x];
  float k = 1.f - s.a;
  d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
}

// Mirrors the pixels already drawn; the transform and clips stay as they are, so later drawing is
// not mirrored.
void Canvas::flipH() {
  for (int y = 0; y < ph; ++y) std::reverse(px.begin() + size_t(y) * pw, px.begin() + size_t(y + 1) * pw);
}

void Canvas::drawImage(const Canvas& src, float x, float y, float s, float alpha) {
  // Inverse-map each device pixel into the source, bilinear sample.
  save();
  translate(x, y);
  scale(s);
  translate(-src.w / 2.f, -src.h / 2.f);
  // A source 100 units wide at density 2 holds 200 pixels; halving them keeps it 100 units wide
  // here.
  scale(1.f / src.k_);  // from here on, local units are source pixels
  V2 c[4] = {toDevice(0, 0), toDevice(float(src.pw), 0), toDevice(0, float(src.ph)),
             toDevice(float(src.pw), float(src.ph))};
  Xf inv = inverse(xf_);
  // The corners and the inverse are already taken, so the caller's transform can return before the
  // pixel loop.
  restore();
  float mx0 = 1e9, mx1 = -1e9, my0 = 1e9, my1 = -1e9;
  for (auto& v : c) mx0 = std::min(mx0, v.x), mx1 = std::max(mx1, v.x), my0 = std::min(my0, v.y), my1 = std::max(my1, v.y);
  auto at = [&](int sx, int sy) -> Col {
    // Reads outside the source are transparent, so its borders fade out instead of smearing.
    if (sx < 0 || sy < 0 || sx >= src.pw || sy >= src.ph) return {};
    return src.px[size_t(sy) * src.pw + sx];
  };
  for (int py = std::max(0, int(my0) - 1); py <= std::min(ph - 1, int(my1) + 1); ++py)
    for (int pxx = std::max(0, int(mx0) - 1); pxx <= std::min(pw - 1, int(mx1) + 1); ++pxx) {
      float fx = pxx + 0.5f, fy = py + 0.5f;
      // The last 0.5 moves pixel centres onto whole indices: a point at 3.5 becomes 3 with no
      // fraction and returns source pixel 3 unchanged.
      float lx = inv.a * fx + inv.c * fy + inv.e - 0.5f, ly = inv.b * fx + inv.d * fy + inv.f - 0.5f;
      int x0 = int(std::floor(lx)), y0 = int(std::floor(ly));
      float tx = lx - x0, ty = ly - y0;
      Col a = mix(at(x0, y0), at(x0 + 1, y0), tx), b = mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
      Col k = mix(a, b, ty);
      if (k.a <= 0) continue;
      // The sample is premultiplied, so fading must scale the colour along with the alpha.
      blendPixel(pxx, py, {k.r * alpha, k.g * alpha, k.b * alpha, k.a * alpha});
    }
}

// Works in device pixels and ignores the transform and clips. The mask is read row by row and must
// hold at least mw * mh bytes.
void Canvas::drawMask(const std::vector<uint8_t>& m, int mw, int mh, int x, int y, Col c) {
  for (int j = 0; j < mh; ++j)
    for (int i = 0; i < mw; ++i) {
      float a = m[size_t(j) * mw + i] / 255.f * c.a;
      if (a > 0) blendPixel(x + i, y + j, {c.r * a, c.g * a, c.b * a, a});
    }
}

// Fully transparent pixels take the colour of a visible neighbour, so that
// filtered scaling in the game does not pull dark fringes into the edges.
static std::vector<Col> bleed(const Canvas& cv) {
  std::vector<Col> out(cv.px.size());
  std::vector<uint8_t> known(cv.px.size());
  for (size_t i = 0; i < cv.px.size(); ++i) {
    Col p = cv.px[i];
    // Division by alpha recovers the straight colour: red 0.25 at alpha 0.5 becomes 0.5.
    if (p.a > 1e-4f) out[i] = {p.r / p.a, p.g / p.a, p.b / p.a, 1}, known[i] = 1;
  }
  // Each pass spreads colour one pixel further, so it reaches three pixels out; transparent pixels
  // beyond that stay black.
  for (int pass = 0; pass < 3; ++pass) {
    // Newly filled pixels are marked in a copy, so a pass averages only colours known before it
    // began and the result doesn't depend on scan order.
    std::vector<uint8_t> next = known;
    for (int y = 0; y < cv.ph; ++y)
      for (int x = 0; x < cv.pw; ++x) {
        size_t i = size_t(y) * cv.pw + x;
        if (known[i]) continue;
        Col sum{};
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx, yy = y + dy;
            if (xx < 0 || yy < 0 || xx >= cv.pw || yy >= cv.ph) continue;
            size_t j = size_t(yy) * cv.pw + xx;
            if (known[j]) sum = {sum.r + out[j].r, sum.g + out[j].g, sum.b + out[j].b, 1}, ++n;
          }
        if (n) out[i] = {sum.r / n, sum.g / n, sum.b / n, 1}, next[i] = 1;
      }
    known.swap(next);
  }
  return out;
}

// Returns a surface the caller must free, or null if SDL cannot create one.
static SDL_Surface* toSurface(const Canvas& cv, bool opaque) {
  std::vector<Col> straight = bleed(cv);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cv.pw, cv.ph, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* out = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < cv.ph; ++y)
    for (int x = 0; x < cv.pw; ++x) {
      Col p = cv.px[size_t(y) * cv.pw + x];
      float a = p.a;
      Col k = straight[size_t(y) * cv.pw + x];
      float r = k.r, g = k.g, b = k.b;
      if (opaque) {  // over white
        // The buffer is premultiplied, so adding 1 - a to each channel lays it over white: red at
        // half alpha becomes 1, 0.5, 0.5.
        r = p.r + (1 - a), g = p.g + (1 - a), b = p.b + (1 - a), a = 1;
      }
      // Rows are stepped by pitch, in bytes, because SDL may pad them.
      uint8_t* q = out + y * s->pitch + x * 4;
      q[0] = uint8_t(std::clamp(r, 0.f, 1.f) * 255.f + 0.5f);
      q[1] = uint8_t(std::clamp(g, 0.f, 1.f) * 255.f + 0.5f);
      q[2] = uint8_t(std::clamp(b, 0.f, 1.f) * 255.f + 0.5f);
      q[3] = uint8_t(std::clamp(a, 0.f, 1.f) * 255.f + 0.5f);
    }
  return s;
}

// Returns false if either the surface or the write fails; the surface is freed in both write
// outcomes.
bool Canvas::savePng(const std::string& path) const {
  SDL_Surface* s = toSurface(*this, false);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// JPEG has no alpha channel, hence the flattened surface.
bool Canvas::saveJpg(const std::string& path, int quality) const {
  SDL_Surface* s = toSurface(*this, true);
  if (!s) return false;
  bool ok = IMG_SaveJPG(s, path.c_str(), quality) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace art
