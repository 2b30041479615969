// The amount bar over the castle screen: twenty segments that follow the
// finger, " - " and " + ", " Accept " and " Cancel ". The amount is clamped
// to what the dwelling has for sale at every drawing.
#include <algorithm>
#include <cmath>

#include "game/core/basic.h"
#include "game/scenario/castle.h"

namespace bv {

namespace {

// The amount line and " Cancel " stand inside the panel's rim (from y 136
// to 208), clear of the bar's band (156 to 168) and the controls.
constexpr float kPanelY = 172, kAmountY = 147, kControlsY = 186, kCancelY = 199;

eng::Obj segment(const char* picture, int i, float y, int cityid, int tier) {
  eng::Obj s = displayNewImage(std::string("img/bar/") + picture + ".png", segmentX(i), y);
  s.setNum("cityid", cityid).setNum("tier", tier);
  scListen(s, countBar2);
  return s;
}

void control(const char* text, float x, float y, float size, int cityid, int tier,
             bool (*fn)(const ScTouch&)) {
  eng::Obj t = displayNewText(text, x, y, "", size, 1, eng::Align::Center);
  t.setNum("cityid", cityid).setOutline(1);
  if (tier) t.setNum("tier", tier);
  scListen(t, fn);
}

bool step(const ScTouch& e, int by) {
  if (e.phase != eng::Phase::Ended) return true;
  G().count += by;
  countBar(e.cityid, e.tier);
  return true;
}

}  // namespace

int barAmount(float x, int maxcount) {
  // In whole hundredths of a unit, so that a touch on a segment's centre
  // gives the exact quotient.
  long long num = (long long)std::llround((x - 144) * 100) * maxcount;
  long long den = 180LL * 100;
  long long q = num / den;
  if (num % den != 0 && num > 0) ++q;
  return (int)std::clamp<long long>(q, -1000000, 1000000);
}

int darkSegments(int count, int maxcount) {
  if (maxcount <= 0 || count <= 0) return 0;
  long long q = 100LL * count / maxcount;
  return (int)std::min<long long>(20, q / 5);
}

void countBar(int cityid, int tier) {
  GameState& g = G();
  if (battleOn()) return;
  displayCastleSC(cityid);
  g.buildingOn = 1;
  if (g.count > g.maxcount) g.count = g.maxcount;
  if (g.count < 0) g.count = 0;

  panelPicture(192, 72, 240, kPanelY, 1);
  displayNewText("Amount: " + eng::numText(g.count), 240, kAmountY, "", 18, 1, eng::Align::Center).setOutline(1);
  for (int i = 1; i <= 20; ++i) {
    segment("light", i, kBarY, cityid, tier);
    segment("light", i, kBarY - 2, cityid, tier);
  }
  const int k = darkSegments(g.count, g.maxcount);
  for (int i = 1; i <= k; ++i) segment("dark", i, kBarY, cityid, tier);
  if (k > 0) displayNewImage("img/bar/dot.png", segmentX(k) + 4, kBarY).setScale(2, 2);

  control(" - ", 164, kControlsY, 20, cityid, tier, countBar3);
  control(" + ", 316, kControlsY, 20, cityid, tier, countBar4);
  control(" Accept ", 240, kControlsY, 18, cityid, tier, countBar5);
  control(" Cancel ", 300, kCancelY, 12, cityid, 0, exitTouch2);
}

bool countBar2(const ScTouch& e) {
  G().count = barAmount(e.x, G().maxcount);
  countBar(e.cityid, e.tier);
  return true;
}

bool countBar3(const ScTouch& e) { return step(e, -1); }
bool countBar4(const ScTouch& e) { return step(e, +1); }

}  // namespace bv
