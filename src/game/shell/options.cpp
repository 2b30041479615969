// The old settings screen: one row per settings key with a selector or a
// button; values change in memory and are stored only by "Save". No control
// of the game leads here any more (the menu's toggles replaced it).
#include <algorithm>
#include <cctype>

#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/shell/menu.h"
#include "game/core/state.h"
#include "game/core/storage.h"

namespace bv {

namespace {

const char* const kKeyOrder[] = {"Music", "Sounds", "Vibrations", "Tutorial"};

// The keys of config in the screen's fixed order; row a (1-based) uses
// selector slot 16 + a.
std::vector<std::string> rowKeys() {
  std::vector<std::string> keys;
  for (const char* k : kKeyOrder)
    if (G().config.count(k)) keys.push_back(k);
  return keys;
}

// A stored value as a selector value (whole, and safe for any number read
// from the file).
int slotValue(double v) { return v > -1e9 && v < 1e9 ? (int)v : 0; }

int& slot(int row) { return arrowSlot(16 + row); }

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

void againTutorial() {
  G().tutorialStep = 0;
  G().config["Tutorial"] = 0;
  saveTable(toJson(G().config), "cfg");
  menuDs();
}

}  // namespace

void options() {
  cleanImg();
  displayNewImage("img/menu_4.png", 240, 160);
  gui(480, 360, 240, 180, "", 1).setAlpha(0.5f);
  newButton(112, 290, "Exit", 20, "", [] { menuDs(); }, 128);
  newButton(368, 290, "Save", 20, "", [] { optionsSave(); }, 128);

  auto keys = rowKeys();
  for (int a = 1; a <= (int)keys.size(); ++a) {
    const std::string& key = keys[a - 1];
    double value = G().config[key];
    float top = 64.f * (a - 1);
    slot(a) = slotValue(value);
    gui(128, 62, 240, 50 + top, "", 1);
    displayNewText(key, 240, 38 + top, "", 24, 1, eng::Align::Center);
    std::string name = lower(key);
    float y = 64 + top;
    if (name == "music" || name == "sounds") {
      displayNewText(value, 240, y, "", 24, 1, eng::Align::Center);
      displayArrows(240, y, 1, options2, 16 + a, 10, eng::Color{0, 1, 1});
    } else if (name == "vibrations") {
      displayNewText(value == 1 ? "On" : "Off", 240, y, "", 24, 1, eng::Align::Center);
      displayArrows(240, y, 1, options2, 16 + a, 1);
    } else if (name == "tutorial") {
      newButton(240, y, "Again!", 16, "", againTutorial, 64);
    }
  }
}

void options2() {
  auto keys = rowKeys();
  for (int a = 1; a <= (int)keys.size(); ++a) {
    double& value = G().config[keys[a - 1]];
    // Only a row whose selector moved takes the selector's value: a stored
    // value the selector cannot show exactly (0.5) stays as it is otherwise.
    if (slotValue(value) != slot(a)) value = slot(a);
  }
  options();
}

void optionsSave() {
  saveTable(toJson(G().config), "cfg");
  options();
}

}  // namespace bv
