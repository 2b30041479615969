// Signed-distance shapes for the painter (local units, negative inside).
#pragma once
#include <vector>

#include "canvas.h"

namespace art {

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape rect(float x0, float y0, float x1, float y1);
Shape rrect(float cx, float cy, float hw, float hh, float r);  // centre, half sizes, corner radius
Shape seg(float ax, float ay, float bx, float by, float r);    // thick line with round ends
Shape poly(const std::vector<V2>& pts);                         // filled polygon (even-odd)
Shape polyline(const std::vector<V2>& pts, float r);            // thick open path
Shape star(float cx, float cy, float rOut, float rIn, int n, float rot = 0);
Shape ring(float cx, float cy, float r, float width);

Shape unite(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape grow(const Shape& a, float by);  // negative shrinks

// Flattened curves.
std::vector<V2> bezier(V2 a, V2 b, V2 c, int n = 12);          // quadratic
std::vector<V2> bezier3(V2 a, V2 b, V2 c, V2 d, int n = 16);   // cubic
std::vector<V2> arcPts(float cx, float cy, float rx, float ry, float a0, float a1, int n = 16);
void append(std::vector<V2>& to, const std::vector<V2>& more);

}  // namespace art
