// Texts from data that must stay whole on the screen: a long country name in
// a result line, a hero's name, an announcement of any length. They shrink
// until they fit; what still does not fit at the smallest size is cut off,
// so a huge text never becomes a huge picture.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "game/core/basic.h"

namespace bv {

namespace {

float widthOf(const std::string& s, float size) {
  float w = 0, h = 0;
  eng::measureText(s, size, &w, &h);
  return w;
}

// Byte length of the first n characters of a UTF-8 string.
size_t charsToBytes(const std::string& s, size_t n) {
  size_t i = 0;
  for (size_t c = 0; i < s.size() && c < n; ++c) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

size_t charCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The line cut to fit maxW at size, ending in "..." when cut.
std::string cutLine(const std::string& line, float size, float maxW) {
  if (widthOf(line, size) <= maxW) return line;
  size_t lo = 0, hi = charCount(line);
  while (lo < hi) {  // the most characters that fit with the dots
    size_t mid = (lo + hi + 1) / 2;
    if (widthOf(line.substr(0, charsToBytes(line, mid)) + "...", size) <= maxW)
      lo = mid;
    else
      hi = mid - 1;
  }
  return line.substr(0, charsToBytes(line, lo)) + "...";
}

}  // namespace

std::string fitText(const std::string& text, float size, float maxW, float maxH, float minSize,
                    float* outSize) {
  minSize = std::max(1.0f, std::min(minSize, size));
  float lineH = 0, w = 0;
  eng::measureText("Ag", minSize, &w, &lineH);
  // Never more than the smallest size can show: as many lines as fit, and
  // as many characters a line as could possibly fit.
  size_t maxLines = std::max<size_t>(1, size_t(maxH / std::max(1.0f, lineH)));
  size_t maxChars = size_t(std::max(1.0f, maxW / (minSize * 0.2f)));
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; lines.size() < maxLines && std::getline(in, l);)
    lines.push_back(l.substr(0, charsToBytes(l, maxChars)));
  if (lines.empty()) lines.push_back("");
  auto join = [&] {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
  };
  std::string cut = join();
  float tw = 0, th = 0;
  eng::measureText(cut, size, &tw, &th);
  float s = size;
  // Smaller until it fits, in a few steps (sizes round in the font).
  for (int i = 0; i < 6 && (tw > maxW || th > maxH) && s > minSize; ++i) {
    s = std::max(minSize, s * std::min(tw > 0 ? maxW / tw : 1.0f, th > 0 ? maxH / th : 1.0f) * 0.98f);
    eng::measureText(cut, s, &tw, &th);
  }
  if (tw > maxW || th > maxH) {
    for (std::string& l : lines) l = cutLine(l, s, maxW);
    cut = join();
    eng::measureText(cut, s, &tw, &th);
    while (th > maxH && lines.size() > 1) {
      lines.pop_back();
      cut = join();
      eng::measureText(cut, s, &tw, &th);
    }
  }
  if (outSize) *outSize = s;
  return cut;
}

eng::Obj displayFittedText(const std::string& text, float x, float y, float size, float maxW,
                           float maxH, int layer, float minSize) {
  float s = size;
  std::string shown = fitText(text, size, maxW, maxH, minSize, &s);
  return displayNewText(shown, x, y, "", s, layer, eng::Align::Center);
}

}  // namespace bv
