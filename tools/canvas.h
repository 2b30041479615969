// A tiny anti-aliased vector painter: float RGBA canvas, shapes given as
// signed-distance functions (negative inside, in local units), paints as
// solid colours or gradients, an affine transform and a clip stack.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Col {
  float r = 0, g = 0, b = 0, a = 0;  // straight (not premultiplied) alpha
};
Col hex(uint32_t rgb, float a = 1.f);
Col mix(Col a, Col b, float t);
Col shade(Col c, float f);  // f < 1 darker, f > 1 lighter (towards white)
Col withA(Col c, float a);

struct V2 {
  float x = 0, y = 0;
};

// Signed distance in local units plus a local bounding box.
struct Shape {
  std::function<float(float, float)> d;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Paint {
  enum Kind { Solid, Linear, Radial } kind = Solid;
  Col c0, c1;
  float ax = 0, ay = 0, bx = 0, by = 0;  // linear: from a to b; radial: centre a, radius bx
};
Paint solid(Col c);
Paint linear(float x0, float y0, Col c0, float x1, float y1, Col c1);
Paint radial(float cx, float cy, float r, Col inner, Col outer);

// Affine map local -> device: x' = a x + c y + e, y' = b x + d y + f.
struct Xf {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// A canvas is drawn in its own units (w x h) whatever its pixel density:
// with pixelScale 2 it holds 2w x 2h pixels and every shape, paint, clip,
// outline and soft edge keeps its place and look, only finer. Sizes given
// "in pixels" (soft edges, outlines, unitScale) are pixels of the plain
// 1-per-unit picture.
class Canvas {
 public:
  Canvas(int w, int h, float pixelScale = 1.f);
  int w, h;    // in drawing units
  int pw, ph;  // in pixels (w, h times the pixel scale)
  std::vector<Col> px;  // premultiplied, pw * ph
  float pixelScale() const { return k_; }

  // Transform stack (applies to shapes, paints and clips).
  void save();
  void restore();
  void translate(float x, float y);
  void scale(float sx, float sy);
  void scale(float s) { scale(s, s); }
  void rotate(float radians);
  V2 toDevice(float x, float y) const;  // in actual pixels
  float unitScale() const;  // plain (1-per-unit) pixels per local unit

  void pushClip(const Shape& s);
  void popClip();

  // soft: width of the edge blend in plain pixels (1 = crisp AA, which
  // stays one actual pixel wide on denser canvases).
  void fill(const Shape& s, const Paint& p, float soft = 1.f);
  void fill(const Shape& s, Col c, float soft = 1.f) { fill(s, solid(c), soft); }
  // Outline of a shape, width in local units.
  void stroke(const Shape& s, Col c, float width);

  void clear(Col c);
  void blendPixel(int x, int y, Col premul);  // actual pixel
  void flipH();
  // Draws another canvas with its centre at local (x, y), scaled by s.
  void drawImage(const Canvas& src, float x, float y, float s = 1.f, float alpha = 1.f);
  // Pastes an 8-bit alpha mask (w*h) tinted with c, top-left at actual pixel (x, y).
  void drawMask(const std::vector<uint8_t>& m, int mw, int mh, int x, int y, Col c);

  bool savePng(const std::string& path) const;
  bool saveJpg(const std::string& path, int quality) const;

 private:
  struct Clip {
    Shape s;
    Xf inv;
    float sc;
  };
  float k_ = 1.f;
  std::vector<Xf> stack_;
  Xf xf_;
  std::vector<Clip> clips_;
  float coverage(float px, float py, const Shape& s, const Xf& inv, float sc, float soft) const;
};

Xf inverse(const Xf& m);

}  // namespace art
