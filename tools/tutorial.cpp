// The four explanatory pictures of the tutorial: the scenario screen, the
// castle screen, the hero information and the battle screen, each laid out
// as the game draws it from the game's own pictures, with labels that point
// at what the player touches.
#include <initializer_list>
#include <map>
#include <optional>

#include "jobs.h"
#include "shapes.h"
#include "text.h"

namespace art {

namespace {

const Col kLabelInk = hex(0x3a2414);
const Col kRed = hex(0xff0000), kCyan = hex(0x00ffff);

// How a picture is placed: the game's display-object fields.
struct Place {
  float sx = 1, sy = 1, alpha = 1, rotation = 0;  // rotation in degrees clockwise
  std::optional<Col> tint = std::nullopt;
};

// A screen being composed: pictures are drawn centred at points of the
// 480 x 320 screen like the game's display objects.
class Screen {
 public:
  explicit Screen(Canvas& c) : c_(c) {}

  void put(const std::string& path, float x, float y, Place p = {}) {
    const Canvas& pic = get(path, p.tint);
    c_.save();
    c_.translate(x, y);
    if (p.rotation != 0) c_.rotate(p.rotation * 3.14159265f / 180);
    c_.scale(p.sx, p.sy);
    c_.drawImage(pic, 0, 0, 1, p.alpha);
    c_.restore();
  }
  // The kit's panel (style 1) or plate (style 2) stretched to w x h.
  void panel(int style, float w, float h, float x, float y, float alpha = 1) {
    put("img/gui_320x160_" + std::to_string(style) + ".png", x, y, {w / 320, h / 160, alpha});
  }
  // A hero's body with its overlays, the body centred at (x, y).
  void body(const std::string& country, const std::vector<int>& attr, float x, float y, float s = 1,
            float alpha = 1) {
    put("img/countries/" + country + "/1.png", x, y, {s, s, alpha});
    for (int a : attr) put("img/attributes/" + std::to_string(a) + ".png", x, y + 1.5f * s, {s, s, alpha});
  }
  // A map picture on window position (i, j) of the 9 x 9 map view.
  void tile(const std::string& path, int i, int j, Place p = {}) { put(path, 180 + 32.f * i, 32.f * j - 16, p); }
  // A battle stack on its cell: side marker, unit, soldier count.
  void stack(const std::string& country, int tier, int col, int row, int count, bool mine, bool selected) {
    float x = 36.f * col + 24, y = 38.f * row + 170;
    put(mine ? "img/green_shade.png" : "img/red_shade.png", x, y + 1);
    Place p{mine ? 1.f : -1.f, 1, selected ? 0.75f : 1};
    put("img/countries/" + country + "/" + std::to_string(tier) + ".png", x, y, p);
    text(c_, std::to_string(count), x + 8, y + 8, 16, hex(0xffffff), hex(0x000000), 1);
  }
  void words(const std::string& s, float x, float y, int size, Col k = hex(0xffffff)) {
    text(c_, s, x, y, size, k, hex(0x000000), size >= 16 ? 1 : 0);
  }
  Canvas& canvas() { return c_; }

 private:
  const Canvas& get(const std::string& path, std::optional<Col> tint) {
    std::string key = path;
    char separator = '#';
    if (tint)
      for (float part : {tint->r, tint->g, tint->b}) {
        key += separator;
        key += std::to_string(int(part * 255));
        separator = ',';
      }
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    Canvas pic = picture(path, c_.pixelScale());
    if (tint)
      for (Col& p : pic.px) p = {p.r * tint->r, p.g * tint->g, p.b * tint->b, p.a};
    return cache_.emplace(key, std::move(pic)).first->second;
  }
  Canvas& c_;
  std::map<std::string, Canvas> cache_;
};

// A parchment label, with a pointer to (px, py) when given.
void label(Canvas& c, const std::string& s, float x, float y, float px = -1, float py = -1, int size = 13) {
  float w = float(textWidth(s, size)) / 2 + 7, h = size * 0.75f + 4;
  if (px >= 0) {
    c.fill(seg(x, y, px, py, 2.4f), kLabelInk);
    c.fill(seg(x, y, px, py, 1.3f), hex(0xffe082));
    c.fill(circle(px, py, 3.8f), kLabelInk);
    c.fill(circle(px, py, 2.6f), hex(0xffe082));
  }
  c.fill(rrect(x, y + 1.5f, w, h, 6), withA(hex(0x000000), 0.3f), 2);
  c.fill(rrect(x, y, w + 1.5f, h + 1.5f, 7), hex(0x6b4226));
  c.fill(rrect(x, y, w, h, 6), linear(0, y - h, hex(0xfff6dc), 0, y + h, hex(0xf0d8a8)));
  text(c, s, x, y, size, kLabelInk);
}

// The scenario screen's side panel for player 1 with one castle and one hero.
void sidePanel(Screen& s) {
  s.panel(1, 196, 320, 98, 160);
  s.panel(2, 52, 52, 32, 32);
  s.put("img/flag.png", 32, 32, {1.5f, 1.5f, 1, 0, kRed});
  s.words("Player 1", 126, 32, 18, kRed);
  for (float x : {52.f, 146.f}) {
    s.put("img/arrow.png", x, 78, {1, 1, 0.5f, 90});
    for (int i = 0; i < 3; ++i) s.panel(2, 40, 40, x, 116 + 42.f * i);
    s.put("img/arrow.png", x, 238, {1, 1, 0.5f, 270});
  }
  s.put("img/map/building/1.png", 52, 116, {1, 1, 0.6f});
  s.put("img/countries/polandball/1.png", 52, 116, {1, 1, 0.2f});
  s.body("polandball", {1}, 146, 116, 0.7f);
  s.put("img/turn.png", 52, 268);
  s.put("img/alliance.png", 146, 268);
  s.words("Day 3, Week 1, Month 1, Year 1", 98, 304, 10);
}

// The map view: a forest valley with the player's castle and hero, a mine, a
// chest, a spell tower and a neutral army.
void mapView(Screen& s, bool arrows) {
  const Col forest = hex(0xb8d0a6);
  for (int j = 1; j <= 9; ++j)
    for (int i = 1; i <= 9; ++i) s.tile("img/map/ground.png", i, j, {1, 1, 1, 0, forest});
  const int env[][3] = {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {9, 1, 4}, {9, 2, 4}, {8, 1, 4}, {1, 8, 2},
                        {2, 9, 2}, {6, 8, 1}, {7, 8, 1}, {9, 6, 3}, {4, 6, 2}, {1, 5, 5}};
  for (auto& e : env) s.tile("img/map/environment/" + std::to_string(e[2]) + ".png", e[0], e[1]);
  s.tile("img/map/building/1.png", 3, 2, {1, 1, 1, 0, kRed});
  s.tile("img/map/building/3.png", 7, 3);
  s.tile("img/flag.png", 7, 3, {1, 1, 1, 0, hex(0xcccccc)});
  s.tile("img/map/building/10.png", 6, 6);
  s.tile("img/map/building/6.png", 3, 8);
  s.tile("img/countries/germanball/3.png", 8, 7, {-1, 1});
  // the hero one cell below its castle, selected, with its move arrows
  s.tile("img/flag.png", 3, 4, {0.7f, 0.7f, 1, 0, kRed});
  s.body("polandball", {1}, 180 + 32 * 3, 32 * 4 - 16, 1, arrows ? 0.6f : 1);
  if (!arrows) return;
  const int dir[4][3] = {{-1, 0, 0}, {1, 0, 180}, {0, -1, 90}, {0, 1, 270}};
  for (auto& d : dir)
    s.tile("img/arrow.png", 3 + d[0], 4 + d[1], {0.7f, 0.7f, 0.7f, float(d[2]), hex(0x66ff66)});
}

void scenarioScreen(Screen& s, bool arrows) {
  s.panel(2, 480, 320, 240, 160);
  mapView(s, arrows);
  sidePanel(s);
  s.panel(2, 284, 32, 338, 304);
  s.words("Your monies: 4200 | Your mineralz: 280", 338, 304, 12);
}

void mapPage(Canvas& c) {
  Screen s(c);
  scenarioScreen(s, true);
  label(c, "Your castle: touch it to build and buy", 330, 20, 276, 48);
  label(c, "Touch your hero, then an arrow to walk", 330, 160, 276, 118);
  label(c, "Mines pay every day", 400, 118, 404, 86);
  label(c, "Your castles and heroes", 98, 186, 98, 160);
  label(c, "End your turn", 70, 246, 52, 258);
  label(c, "Alliances", 170, 246, 146, 258);
}

void castlePage(Canvas& c) {
  Screen s(c);
  s.put("img/countries/polandball/city_bg.png", 240, 160);
  // City Hall and the dwellings where the polandball castle view has them
  s.put("img/countries/polandball/city_m.png", 240, 120);
  s.put("img/countries/polandball/city_1.png", 70, 250);
  s.put("img/countries/polandball/city_2.png", 190, 260);
  s.put("img/countries/polandball/city_3.png", 320, 255);
  s.put("img/slide.png", 466, 160, {1, 2});
  s.put("img/arrow.png", 466, 160);
  s.panel(1, 292, 32, 240, 20, 0.6f);
  s.words("Your monies: 4200 | Your mineralz: 280", 240, 20, 16);
  s.put("img/exit.png", 22, 22);
  // The labels keep to the yard, clear of the towers and banners on the wall.
  label(c, "City Hall: build here, hire heroes", 178, 192, 226, 150);
  label(c, "Dwellings: buy units", 405, 305, 340, 272);
  label(c, "Give units to your hero", 372, 208, 452, 176);
  label(c, "Back to the map", 80, 56, 26, 30);
}

// "Hero Info" as the game lays it out over the map: body and stats at the
// top left, level and experience below them, the four worn-item boxes at the
// top right, the pocket's window with its arrows, and "Exit" at the bottom.
void heroPage(Canvas& c) {
  Screen s(c);
  scenarioScreen(s, false);
  const float cx = 336;  // the map dialog's middle
  s.panel(1, 288, 288, cx, 144);
  s.words("Hero Info", cx, 14, 22);
  s.body("polandball", {1}, 218, 58, 1.2f);
  // Flush-left blocks centred on a line, as the dialog writes them.
  auto block = [&c](std::initializer_list<const char*> lines, float x, float y) {
    constexpr float kLine = 16.3f;  // the game font's line at size 14
    float top = y - kLine * (float(lines.size()) - 1) / 2;
    for (const char* line : lines) {
      text(c, line, x + float(textWidth(line, 14)) / 2, top, 14, hex(0xffffff));
      top += kLine;
    }
  };
  block({"Attack: 12.1", "Defense: 8.8", "Inteligence: 6", "Max mana: 30"}, 242, 60);
  block({"Level: 1", "Experience: 40/100"}, 200, 126);
  struct Box {
    const char* label;
    float x, y;
    int worn;
  };
  const Box boxes[4] = {{"BACK", 376, 60, 0}, {"HAT", 442, 60, 3}, {"RIGHT", 376, 126, 9}, {"LEFT", 442, 126, 0}};
  for (const Box& b : boxes) {
    s.panel(2, 64, 64, b.x, b.y);
    text(c, b.label, b.x, b.y + 22, 10, withA(hex(0xffffff), 0.5f));
    if (b.worn) s.put("img/items/" + std::to_string(b.worn) + ".png", b.x, b.y - 4, {0.75f, 0.75f});
  }
  const int pocket[2] = {5, 12};
  for (int k = 0; k < 4; ++k) {
    float x = cx + (k - 1.5f) * 54;
    s.panel(k == 0 ? 2 : 1, 48, 48, x, 206);  // the first one chosen
    if (k < 2) s.put("img/items/" + std::to_string(pocket[k]) + ".png", x, 206, {0.5f, 0.5f});
  }
  // Two items fit the window, so both arrows are dimmed.
  const Col dimmed = hex(0x8c8c8c);
  s.put("img/arrow.png", cx - 36 * 3.4f, 206, {1, 1, 0.5f, 0, dimmed});
  s.put("img/arrow.png", cx + 36 * 3.4f, 206, {-1, 1, 0.5f, 0, dimmed});
  s.panel(2, 128, 32, cx, 258);
  s.panel(1, 128, 32, cx, 258);
  s.words("Exit", cx, 258, 20);
  // The labels keep to the side panel and the dialog's empty corners.
  label(c, "Hold your hero on the map to see this", 118, 96, 214, 70);
  label(c, "Worn items make it stronger", 98, 152, 352, 150);
  label(c, "Items found on the map wait here", 104, 240, 246, 222);
}

void battlePage(Canvas& c) {
  Screen s(c);
  s.put("img/maps/forest.png", 240, 160);
  s.put("img/horses/1.png", 72, 130);
  s.body("polandball", {1}, 68, 105);
  s.put("img/horses/2.png", 408, 130, {-1, 1});
  s.put("img/countries/britainball/1.png", 412, 105, {-1, 1});
  for (int r = 1; r <= 3; ++r)
    for (int col = 1; col <= 11; ++col) {
      bool reach = col >= 3 && col <= 7;
      Place p{1, 1, reach ? 0.6f : 0.4f, 0, reach ? Col{0, 0.7f, 0, 1} : Col{0, 0, 0, 1}};
      s.put("img/shade.png", 36.f * col + 24, 38.f * r + 170, p);
    }
  s.stack("polandball", 1, 1, 1, 12, true, false);
  s.stack("polandball", 2, 4, 2, 9, true, true);
  s.stack("polandball", 3, 1, 3, 5, true, false);
  s.stack("britainball", 1, 8, 1, 12, false, false);
  s.stack("britainball", 2, 11, 2, 9, false, false);
  s.stack("britainball", 3, 11, 3, 5, false, false);
  s.put("img/skip_x2.png", 22, 22);
  s.put("img/autoplay.png", 58, 22);
  label(c, "Touch your unit, then a lit cell to move", 240, 160, 150, 246);
  label(c, "Touch an enemy beside it to attack", 320, 304, 312, 218);
  label(c, "Touch your hero for spells", 176, 100, 82, 112);
  label(c, "Skip the turn", 60, 64, 22, 36);
  label(c, "Let the computer play", 160, 26, 74, 22);
}

}  // namespace

void registerTutorial() {
  png("img/tutorial/tutorial_1.png", 480, 320, [](Canvas& c) { mapPage(c); });
  png("img/tutorial/tutorial_2.png", 480, 320, [](Canvas& c) { castlePage(c); });
  png("img/tutorial/tutorial_3.png", 480, 320, [](Canvas& c) { heroPage(c); });
  png("img/tutorial/tutorial_4.png", 480, 320, [](Canvas& c) { battlePage(c); });
}

}  // namespace art
