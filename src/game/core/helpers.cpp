// Small helpers on the game's plain records: pointing angles, names, item
// bonuses and the exact rounding the combat rules need.
#include <cmath>

#include "engine/scene.h"
#include "game/core/basic.h"
#include "game/data/tables.h"

namespace bv {

namespace {
constexpr double kPi = 3.14159265358979323846;
double acosDeg(double v) {
  if (v > 1) v = 1;
  if (v < -1) v = -1;
  return std::acos(v) * 180.0 / kPi;
}
}  // namespace

// Degrees clockwise from straight up (screen y grows downward).
double getAngle(double x, double y, double cx, double cy) {
  double r = std::hypot(x - cx, y - cy);
  if (r == 0) return 0;
  if (x >= cx && y <= cy) return acosDeg((cy - y) / r);
  if (x >= cx && y >= cy) return acosDeg((x - cx) / r) + 90;
  if (x <= cx && y >= cy) return acosDeg((y - cy) / r) + 180;
  return acosDeg((cx - x) / r) + 270;
}

std::string firstToUpper(const std::string& s) {
  if (s.empty() || s[0] < 'a' || s[0] > 'z') return s;
  std::string out = s;
  out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

StatBonus getHeroBonus(const std::vector<int>& wornItems, bool expanded) {
  StatBonus sum;
  if (expanded)
    for (const char* k : {"uAtt", "uDef", "uAcc", "uSpd", "att", "def", "int"}) sum[k] = 0;
  for (int id : wornItems) {
    const ItemRecord* it = item(id);
    if (!it) continue;
    for (const auto& [key, v] : it->bonus) sum[key] += v;
  }
  return sum;
}

int bonusOf(const StatBonus& b, const std::string& key) {
  auto it = b.find(key);
  return it == b.end() ? 0 : it->second;
}

// Values like 50 * 1.1 come out as 55.00000000000001 in binary; the rules
// mean the decimal 55, so rounding looks at the value snapped to 1e-9.
double snap(double v) {
  if (!std::isfinite(v)) return v;
  if (std::fabs(v) < 1e6) return std::nearbyint(v * 1e9) / 1e9;
  double r = std::nearbyint(v);
  return std::fabs(v - r) <= std::fabs(v) * 1e-15 ? r : v;  // a few units of rounding
}

long long floorExact(double v) { return static_cast<long long>(std::floor(snap(v))); }
long long ceilExact(double v) { return static_cast<long long>(std::ceil(snap(v))); }

std::string wrapText(const std::string& text, float size, float w) {
  std::string out, line, word;
  auto flush = [&] {
    if (word.empty()) return;
    std::string trial = line.empty() ? word : line + " " + word;
    float tw = 0, th = 0;
    eng::measureText(trial, size, &tw, &th);
    if (tw > w && !line.empty()) {
      out += line + "\n";
      line = word;
    } else {
      line = trial;
    }
    word.clear();
  };
  for (char ch : text) {
    if (ch == ' ' || ch == '\n') {
      flush();
      if (ch == '\n') {
        out += line + "\n";
        line.clear();
      }
    } else {
      word += ch;
    }
  }
  flush();
  return out + line;
}

std::string signedNum(const char* sign, double v) {
  std::string s(sign);
  s.append(eng::numText(v));
  return s;
}

}  // namespace bv
