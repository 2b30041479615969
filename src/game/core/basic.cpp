// The UI kit: every screen draws through these, and every object lands in one
// of the 64 layers so a screen can be wiped whole or layer by layer.
#include "game/core/arrow_slot.h"
#include "game/core/basic.h"

#include <algorithm>
#include <cmath>

#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/core/state.h"
#include "game/core/storage.h"

namespace bv {

namespace {

int layerOf(int layer) { return (layer >= 1 && layer <= 64) ? layer : 1; }

eng::Obj keep(eng::Obj o, int layer) {
  G().img_array[layerOf(layer)].push_back(o);
  return o;
}

// Fades a button panel; a newer fade replaces the one still running.
void fadePanel(eng::Obj panel, float alpha) {
  std::string tag = "button-" + std::to_string(panel.id());
  eng::cancelTag(tag);
  eng::Tween tw;
  tw.time = 100;
  tw.alpha = alpha;
  tw.tag = tag;
  tw.group = kGroupUi;
  eng::transition(panel, tw);
}

// Panels shown pressed. A finger dragged off a button moves and lifts over
// other objects, which the button never hears of; the watcher sees every
// touch and fades such a button back as soon as the point is outside it.
std::vector<eng::Obj>& pressedPanels() {
  static std::vector<eng::Obj> pressed;
  static const int watcher = eng::addTouchWatcher([](const eng::Touch& t) {
    auto& list = pressedPanels();
    std::erase_if(list, [&t](const eng::Obj& p) {
      if (!p.valid()) return true;
      if (isInObject(p, t.x, t.y) && t.phase != eng::Phase::Cancelled) return false;
      fadePanel(p, 1.0f);
      return true;
    });
  });
  (void)watcher;
  return pressed;
}

void showPressed(const eng::Obj& panel) {
  auto& list = pressedPanels();
  if (std::find(list.begin(), list.end(), panel) == list.end()) list.push_back(panel);
  fadePanel(panel, 0.1f);
}

}  // namespace

eng::Obj displayNewImage(const std::string& path, float x, float y, int layer) {
  return keep(eng::newImage(path, x, y), layer);
}

eng::Obj displayNewText(const std::string& text, float x, float y, const std::string& /*font*/,
                        float size, int layer, eng::Align align) {
  return keep(eng::newText(text, x, y, size, align), layer);
}

eng::Obj displayNewText(double number, float x, float y, const std::string& font, float size,
                        int layer, eng::Align align) {
  return displayNewText(eng::numText(number), x, y, font, size, layer, align);
}

eng::Obj outlined(eng::Obj text, float width) {
  eng::Color c = text.fill();
  float light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  text.setOutline(width, light >= 0.5f ? eng::Color{0.08f, 0.06f, 0.05f} : eng::Color{1, 1, 1});
  return text;
}

eng::Obj displayNewRect(float w, float h, float x, float y, int layer) {
  return keep(eng::newRect(w, h, x, y), layer);
}

std::string panelImage(int style) { return "img/gui_320x160_" + std::to_string(style) + ".png"; }

eng::Obj panelPicture(float w, float h, float x, float y, int style, int layer) {
  eng::Obj panel = displayNewImage(panelImage(style), x, y, layer);
  panel.setSize(w, h);
  // What a panel covers is not the player's to touch: only the controls
  // drawn on top of it hear a touch there.
  panel.setCover();
  return panel;
}

eng::Obj gui(float w, float h, float x, float y, const std::string& title, int style,
             int layer) {
  eng::Obj panel = panelPicture(w, h, x, y, style, layer);
  displayNewText(title, x, y - h / 2 + 14, "", 22, layer, eng::Align::Center);
  return panel;
}

bool isInObject(const eng::Obj& o, float px, float py) {
  float hx = std::ceil(o.contentWidth() / 2) - 6;
  float hy = std::ceil(o.contentHeight() / 2) - 6;
  float cx = o.x(), cy = o.y();
  return cx - hx < px && px < cx + hx && cy - hy < py && py < cy + hy;
}

Button newButton(float x, float y, const std::string& text, float fontSize,
                 const std::string& font, std::function<void()> action, float width,
                 float height) {
  if (width <= 0) width = 256;
  if (height <= 0) height = fontSize + 12;
  gui(width, height, x, y, "", 2);
  eng::Obj panel = gui(width, height, x, y, "", 1);
  eng::Obj label = displayNewText(text, x, y, font, fontSize);
  if (action) {
    panel.setHandler([panel, action](const eng::Touch& t) {
      bool inside = isInObject(panel, t.x, t.y);
      if (t.phase == eng::Phase::Ended && inside) {
        // Back to full alpha at once: an action that does not redraw must
        // not leave the button looking pressed.
        eng::cancelTag("button-" + std::to_string(panel.id()));
        eng::Obj(panel).setAlpha(1);
        G().menu = 0;
        G().inSpells = 0;
        action();
      } else if (inside && t.phase != eng::Phase::Cancelled) {
        showPressed(panel);
      } else {
        fadePanel(panel, 1.0f);
      }
      return true;
    });
  }
  return {panel, label};
}

eng::Obj iconButton(const std::string& path, float x, float y, std::function<void()> action,
                    int layer) {
  eng::Obj o = displayNewImage(path, x, y, layer);
  o.setHandler([action](const eng::Touch& t) {
    if (t.phase == eng::Phase::Ended && action) action();
    return true;
  });
  return o;
}

bool arrow(const eng::Touch& t, const eng::Obj& self, const std::function<void()>& redraw) {
  if (t.phase != eng::Phase::Ended) return true;
  GameState& g = G();
  int step = static_cast<int>(self.num("n"));
  if (self.hasNum("v")) {
    int v = static_cast<int>(self.num("v"));
    if (v >= 1 && v <= 3) g.hcc.stats[v - 1] += step;
  } else if (self.hasNum("vv")) {
    int slot = static_cast<int>(self.num("vv"));
    if (slot >= 0) arrowSlot(slot) += step;
  } else {
    g.hcc.pos += step;
  }
  if (redraw) redraw();
  return true;
}

void displayArrows(float x, float y, float spacing, std::function<void()> redraw, int slot,
                   int max, std::optional<eng::Color> tint) {
  if (max < 0) max = 0;
  if (slot < 0) slot = 0;
  int value = arrowSlot(slot);
  struct Side {
    float x;
    int step;
    bool dimmed;
  };
  const Side sides[2] = {{x - 36 * spacing, -1, value <= 0},
                         {x + 36 * spacing, +1, value >= max}};
  for (const Side& s : sides) {
    eng::Obj a = displayNewImage("img/arrow.png", s.x, y, 3);
    if (s.step > 0) a.setXScale(-1);
    a.setNum("n", s.step).setNum("vv", slot);
    if (tint) a.setFill(*tint);
    if (s.dimmed) {
      // Grey whatever the tint, so that a dimmed arrow never passes for a
      // live one of a light colour on a wooden panel.
      a.setAlpha(0.5f).setFill(kDimmedArrow);
    } else if (redraw) {
      a.setHandler([a, redraw](const eng::Touch& t) { return arrow(t, a, redraw); });
    }
  }
}

eng::Obj displayNewTextField(float cx, float cy, float w, float h, const std::string& text,
                             int id, int layer) {
  eng::logLine(text);
  // textListener: only the end of editing or a submit stores the text.
  auto listener = [id](const eng::FieldEvent& e) {
    if (e.phase != eng::FieldPhase::Ended && e.phase != eng::FieldPhase::Submitted) return;
    if (id >= 1 && id < static_cast<int>(G().textFields.size())) G().textFields[id] = e.text;
  };
  // The field's text is 0.4 of its height.
  return keep(eng::newTextField(cx, cy, w, h, text, listener, std::max(4.0f, h * 0.4f)), layer);
}

void cleanImg(int layer) {
  GameState& g = G();
  auto clear = [&](int l) {
    for (eng::Obj& o : g.img_array[l]) o.remove();
    g.img_array[l].clear();
  };
  if (layer == 0) {
    for (int l = 1; l <= 64; ++l) clear(l);
  } else if (layer >= 1 && layer <= 64) {
    clear(layer);
  }
  if (g.testMode) {
    size_t left = 0;
    for (int l = 1; l <= 64; ++l) left += g.img_array[l].size();
    eng::logLine(">> Cleaned... " + std::to_string(left) + " objects left in 64 scenes");
  }
}

void doTimer(int delayMs, std::function<void()> callback, int group) {
  if (group < 1 || group > 8) group = 1;
  // Only timers still to come are kept: a long game starts countless ones.
  std::vector<eng::TimerId>& ids = G().timer_array[group];
  std::erase_if(ids, [](eng::TimerId id) { return !eng::timerPending(id); });
  ids.push_back(eng::timer(delayMs, std::move(callback), group));
}

void cancelTimers(int group) {
  if (group < 1 || group > 8) return;
  for (eng::TimerId id : G().timer_array[group]) eng::cancelTimer(id);
  G().timer_array[group].clear();
}

namespace {
// Whether the stored settings have "Sounds" 1. The file is read again only
// when its stamp moved (every save of the game gives it a new one).
bool storedSoundsOn() {
  static std::string seen = "\x1f";  // no stamp looks like this
  static bool on = false;
  std::string stamp = eng::fileStamp("cfg");
  if (stamp == seen) return on;
  seen = std::move(stamp);
  on = false;
  if (std::optional<json> stored = loadTable("cfg"))
    if (std::optional<SettingsRecord> cfg = settingsFromJson(*stored)) {
      auto it = cfg->find("Sounds");
      on = it != cfg->end() && it->second == 1;
    }
  return on;
}
}  // namespace

void playSound(const std::string& file) {
  // The stored file decides, not the record in memory.
  if (storedSoundsOn()) eng::playSoundFile("sounds/" + file);
}

void vibrate() {
  const SettingsRecord& cfg = G().config;
  auto it = cfg.find("Vibrations");
  if (it != cfg.end() && it->second == 1) eng::vibrateDevice();
}

}  // namespace bv
