// The UI kit every screen draws with, and the shared helpers. Every display
// object is registered in one of 64 layers so a screen can be wiped whole or
// layer by layer.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/scene.h"
#include "game/data/records.h"

namespace bv {

// ---- drawing -----------------------------------------------------------------
eng::Obj displayNewImage(const std::string& path, float x, float y, int layer = 1);
// The font argument is ignored: every text uses "Zurevava".
eng::Obj displayNewText(const std::string& text, float x, float y, const std::string& font,
                        float size, int layer = 1, eng::Align align = eng::Align::Left);
eng::Obj displayNewText(double number, float x, float y, const std::string& font, float size,
                        int layer = 1, eng::Align align = eng::Align::Left);
eng::Obj displayNewRect(float w, float h, float x, float y, int layer = 1);
// The picture file of a panel style (1 panel, 2 plate), for pictures composed of it.
std::string panelImage(int style);
// The panel picture alone (style 1 panel, 2 plate), scaled to w x h. Every
// panel is a cover: a touch on it reaches only what is drawn over it, never
// a control it lies on (a dialog, a notice, a bar over live controls).
eng::Obj panelPicture(float w, float h, float x, float y, int style, int layer = 1);
// Panel picture (style 1 panel, 2 plate) scaled to w x h, with its title.
eng::Obj gui(float w, float h, float x, float y, const std::string& title, int style,
             int layer = 1);

// Gives a text a thin outline that contrasts with its colour (dark round a
// light text, light round a dark one), so it reads on any ground or unit.
// Call after colouring it.
eng::Obj outlined(eng::Obj text, float width = 1);

// A centred text from data (a result, a name, an announcement) that must
// stay whole on its screen: drawn at `size` when it fits in maxW x maxH,
// else smaller until it does (not below minSize); what still does not fit
// is cut off (the last lines, the ends of lines with "...").
eng::Obj displayFittedText(const std::string& text, float x, float y, float size, float maxW,
                           float maxH, int layer = 1, float minSize = 8);
// The text as displayFittedText draws it, and its size.
std::string fitText(const std::string& text, float size, float maxW, float maxH, float minSize,
                    float* outSize);

struct Button {
  eng::Obj panel;
  eng::Obj label;
};
// width 256 and height fontSize + 12 when 0. The action runs on a release
// inside the panel (isInObject); menu and inSpells are cleared first.
Button newButton(float x, float y, const std::string& text, float fontSize,
                 const std::string& font, std::function<void()> action, float width = 0,
                 float height = 0);
bool isInObject(const eng::Obj& o, float px, float py);
// An icon picture whose touch end calls the action (exit, accept, ...).
eng::Obj iconButton(const std::string& path, float x, float y, std::function<void()> action,
                    int layer = 1);

// A selector's two arrows on arrows[slot], in layer 3. No redraw: inert.
// An arrow at its bound is dimmed: half alpha, grey, no touches.
inline constexpr eng::Color kDimmedArrow{0.55f, 0.55f, 0.55f};
void displayArrows(float x, float y, float spacing, std::function<void()> redraw, int slot,
                   int max, std::optional<eng::Color> tint = std::nullopt);

// The arrow handler: on a release steps hcc.stats[v-1] (field "v"), else
// arrows[vv] (field "vv"), else hcc.pos by the arrow's step "n", then calls
// redraw. Applies no bounds itself. Returns true (handled).
bool arrow(const eng::Touch& t, const eng::Obj& self, const std::function<void()>& redraw);

// Native single-line field; its text reaches textFields[id] on end/submit.
eng::Obj displayNewTextField(float cx, float cy, float w, float h, const std::string& text,
                             int id, int layer = 1);

// Clears every layer (0) or one layer.
void cleanImg(int layer = 0);

// One-shot timer in a timer group (1..8). The group's list (timer_array)
// holds the timers still to come (and at most those that fired since the
// group's last new timer); cancelling empties it.
void doTimer(int delayMs, std::function<void()> callback, int group = 1);
void cancelTimers(int group);

// Plays "sounds/" + file when the stored settings say Sounds 1.
void playSound(const std::string& file);
// Vibrates when config "Vibrations" is 1.
void vibrate();

// ---- shared helpers --------------------------------------------------------------
template <class T, class L>
bool isInArray(const T& v, const L& list) {
  for (const auto& e : list)
    if (e == v) return true;
  return false;
}
// First position of some element equals v (lists of positional records).
template <class L, class F>
bool isInArrayAdv(int v, const L& list, F first) {
  for (const auto& e : list)
    if (first(e) == v) return true;
  return false;
}
template <class T, class L>
void removefromtable(const T& v, L& list) {
  std::erase(list, v);
}
template <class L, class F>
bool removefromtableadv(int v, L& list, F first) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (first(*it) == v) {
      list.erase(it);
      return true;
    }
  return false;
}
double getAngle(double x, double y, double cx, double cy);
// "-" + 3 -> "-3", "+" + 2 -> "+2": a sign followed by the plain number.
std::string signedNum(const char* sign, double v);
std::string firstToUpper(const std::string& s);
// Breaks a text into lines no wider than w at the given size (words stay whole).
std::string wrapText(const std::string& text, float size, float w);
// Sum of the bonus maps of the worn items. expanded: all seven keys present.
StatBonus getHeroBonus(const std::vector<int>& wornItems, bool expanded);
int bonusOf(const StatBonus& b, const std::string& key);

// Exact decimal arithmetic for the combat rules: floor/ceil that see the
// value snapped to 1e-9.
double snap(double v);
long long floorExact(double v);
long long ceilExact(double v);

}  // namespace bv
