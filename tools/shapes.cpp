/*
 * Each builder returns a Shape holding a distance function (negative inside, zero on the edge) and
 * a box x0, y0, x1, y1 around it. The combiners wrap the functions of their inputs and derive a
 * new box, so shapes nest freely. The curve helpers only yield point lists, which poly and
 * polyline turn into shapes. Captures are by value, so a Shape does not depend on the arguments it
 * was built from.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

Shape circle(float cx, float cy, float r) {
  return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  return {[=](float x, float y) {
            float px = (x - cx), py = (y - cy);
            // k0 is 1 on the outline and k1 scales the result back to length units. This is an
            // estimate off the axes. With rx 10 and ry 5, the point 20 right of the centre gives
            // k0 = 2, k1 = 0.2 and a distance of 10.
            float k0 = std::hypot(px / rx, py / ry);
            float k1 = std::hypot(px / (rx * rx), py / (ry * ry));
            // At the centre k0 and k1 are both zero and the division would give NaN, so the
            // distance to the nearest edge is returned.
            if (k1 < 1e-6f) return -std::min(rx, ry);
            return k0 * (k0 - 1.f) / k1;
          },
          cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape rrect(float cx, float cy, float hw, float hh, float r) {
  // A radius larger than a half side would push the corner centres past each other.
  r = std::min({r, hw, hh});
  return {[=](float x, float y) {
            float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
            float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.f) - r;
          },
          cx - hw, cy - hh, cx + hw, cy + hh};
}

Shape rect(float x0, float y0, float x1, float y1) {
  return rrect((x0 + x1) / 2, (y0 + y1) / 2, std::fabs(x1 - x0) / 2, std::fabs(y1 - y0) / 2, 0);
}

static float segDist(float x, float y, float ax, float ay, float bx, float by) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float l2 = dx * dx + dy * dy;
  // Clamping t makes the ends round. Coincident end points have no direction, so t stays 0 and the
  // result is the distance to that point.
  float t = l2 > 0 ? std::clamp((px * dx + py * dy) / l2, 0.f, 1.f) : 0.f;
  return std::hypot(px - dx * t, py - dy * t);
}

Shape seg(float ax, float ay, float bx, float by, float r) {
  return {[=](float x, float y) { return segDist(x, y, ax, ay, bx, by) - r; }, std::min(ax, bx) - r,
          std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r};
}

static void bounds(const std::vector<V2>& p, float pad, Shape& s) {
  // Starts inside out so the first point replaces all four values; an empty list leaves it
  // inverted.
  s.x0 = s.y0 = 1e9f;
  s.x1 = s.y1 = -1e9f;
  for (auto& v : p) {
    s.x0 = std::min(s.x0, v.x), s.y0 = std::min(s.y0, v.y);
    s.x1 = std::max(s.x1, v.x), s.y1 = std::max(s.y1, v.y);
  }
  s.x0 -= pad, s.y0 -= pad, s.x1 += pad, s.y1 += pad;
}

Shape poly(const std::vector<V2>& p) {
  Shape s;
  s.d = [p](float x, float y) {
    size_t n = p.size();
    float d = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, which closes the outline.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const V2 &a = p[i], &b = p[j];
      d = std::min(d, segDist(x, y, a.x, a.y, b.x, b.y));
      // Comparing with > on both ends counts a shared vertex once and skips level edges, so the
      // division never sees equal y values.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
  };
  bounds(p, 0, s);
  return s;
}

Shape polyline(const std::vector<V2>& p, float r) {
  Shape s;
  s.d = [p, r](float x, float y) {
    float d = 1e9f;
    // Fewer than two points make no segment, so nothing is drawn.
    for (size_t i = 1; i < p.size(); ++i) d = std::min(d, segDist(x, y, p[i - 1].x, p[i - 1].y, p[i].x, p[i].y));
    return d - r;
  };
  bounds(p, r, s);
  return s;
}

Shape star(float cx, float cy, float ro, float ri, int n, float rot) {
  std::vector<V2> p;
  for (int i = 0; i < 2 * n; ++i) {
    // The quarter turn back puts the first outer point straight up, as y grows downwards.
    float a = rot - float(M_PI) / 2 + float(M_PI) * i / n;
    float r = (i % 2) ? ri : ro;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return poly(p);
}

Shape ring(float cx, float cy, float r, float width) {
  float hw = width / 2;
  return {[=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - hw; }, cx - r - hw, cy - r - hw,
          cx + r + hw, cy + r + hw};
}

Shape unite(const Shape& a, const Shape& b) {
  auto da = a.d, db = b.d;
  return {[da, db](float x, float y) { return std::min(da(x, y), db(x, y)); }, std::min(a.x0, b.x0),
          std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
Shape intersect(const Shape& a, const Shape& b) {
  auto da = a.d, db = b.d;
  // Inputs that do not overlap give an inverted box.
  return {[da, db](float x, float y) { return std::max(da(x, y), db(x, y)); }, std::max(a.x0, b.x0),
          std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
Shape subtract(const Shape& a, const Shape& b) {
  auto da = a.d, db = b.d;
  return {[da, db](float x, float y) { return std::max(da(x, y), -db(x, y)); }, a.x0, a.y0, a.x1, a.y1};
}
Shape grow(const Shape& a, float by) {
  auto da = a.d;
  return {[da, by](float x, float y) { return da(x, y) - by; }, a.x0 - by, a.y0 - by, a.x1 + by, a.y1 + by};
}

std::vector<V2> bezier(V2 a, V2 b, V2 c, int n) {
  std::vector<V2> r;
  for (int i = 0; i <= n; ++i) {
    // Both ends are included, giving n + 1 points; n must be at least 1.
    float t = float(i) / n, u = 1 - t;
    r.push_back({u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y});
  }
  return r;
}
std::vector<V2> bezier3(V2 a, V2 b, V2 c, V2 d, int n) {
  std::vector<V2> r;
  for (int i = 0; i <= n; ++i) {
    float t = float(i) / n, u = 1 - t;
    float k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
    r.push_back({k0 * a.x + k1 * b.x + k2 * c.x + k3 * d.x, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y});
  }
  return r;
}
std::vector<V2> arcPts(float cx, float cy, float rx, float ry, float a0, float a1, int n) {
  std::vector<V2> r;
  for (int i = 0; i <= n; ++i) {
    float a = a0 + (a1 - a0) * i / n;
    r.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return r;
}
void append(std::vector<V2>& to, const std::vector<V2>& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace art
