// The scenario screen: the map view with a side panel holding the current
// player's flag, the end-turn and alliance icons, the date, and two short
// lists (own cities, own heroes) whose entries centre the camera.
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

constexpr float kCityColumnX = 52, kHeroColumnX = 146;
// The cells are centred at y 116, 158 and 200, and the down arrow at 116 + 126 - 4 = 238, just
// above the icons at 268.
constexpr float kListUpY = 78, kListFirstY = 116, kListStep = 42;

// One list column: up arrow, three framed cells, down arrow. The entry
// drawer fills cell i with entry top + i.
void drawList(float x, int top, int entries, bool (*up)(const ScTouch&), bool (*down)(const ScTouch&),
              const std::function<void(int entry, float y)>& entry) {
  // Pairs an arrow's look with the handler it gets, and whether it gets one at all.
  struct Arrow {
    float y, rotation;
    bool active;
    bool (*fn)(const ScTouch&);
  };
  // These conditions are what bounds top, because scroll() adds its step without a check. Down
  // works while the third cell holds an entry: with 4 entries it is active at top 1 and 2 and dead
  // at top 3, so the last entry can rise to the second cell but no further. If the list has become
  // shorter than top, the cells are empty and the up arrow still leads back.
  const Arrow arrows[2] = {{kListUpY, 90, top > 1, up},
                           {kListFirstY + 3 * kListStep - 4, 270, entries >= top + 2, down}};
  for (const Arrow& a : arrows) {
    eng::Obj o = displayNewImage("img/arrow.png", x, a.y);
    o.setRotation(a.rotation);
    if (a.active)
      scListen(o, a.fn);
    else
      o.setAlpha(0.5f);
  }
  for (int i = 0; i < 3; ++i) {
    float y = kListFirstY + kListStep * i;
    gui(40, 40, x, y, "", 2);
    // A cell past the end of the list keeps its empty frame and the drawer is not called, so entry
    // drawers may index their list unchecked.
    int n = top + i;  // 1-based entry
    if (n >= 1 && n <= entries) entry(n - 1, y);
  }
}

void cityList(int me) {
  GameState& g = G();
  std::vector<int> cities = ownCities(me);
  drawList(kCityColumnX, g.sc_local.cityTop, (int)cities.size(), cUp, cDown, [&](int n, float y) {
    // n counts within the player's own cities, and cities[n] turns it into an index into
    // sc_cities.
    const ScCity& c = g.sc_cities[cities[n]];
    eng::Obj castle = displayNewImage("img/map/building/1.png", kCityColumnX, y);
    castle.setAlpha(0.6f);
    displayNewImage("img/countries/" + c.country + "/1.png", kCityColumnX, y).setAlpha(0.2f);
    // The entry leads to the cell below the castle its owner holds.
    const CellXY at = castleOf(c.cityid);
    // The test for x 0 must come first: castleOf gives {0, 0} for a city without a castle, and
    // scCell would then return nullptr. Such a city, or one whose castle cell shows another owner,
    // stays in the list but takes no touch.
    if (at.x == 0 || scCell(at.x, at.y)->owner.value_or(0) != me) return;
    // A castle at (5, 7) sends the camera to (5, 8), the cell where a starting hero stands.
    castle.setNum("cx", at.x).setNum("cy", at.y + 1);
    scListen(castle, ccTouch);
  });
}

void heroList(int me) {
  GameState& g = G();
  std::vector<int> heroes = ownHeroes(me);
  drawList(kHeroColumnX, g.sc_local.heroTop, (int)heroes.size(), cUp2, cDown2, [&](int n, float y) {
    const ScenarioHero& h = g.sc_heroes[heroes[n]];
    // hid is a 1-based index into the hero catalogue. One outside it leaves the frame empty
    // instead of reading past the end.
    if (h.hid < 1 || h.hid > (int)g.heroes.size()) return;
    eng::Obj body = drawBodyPicture(g.heroes[h.hid - 1].country, g.heroes[h.hid - 1].attr, kHeroColumnX, y, 0.7f);
    // The position is copied when the list is drawn, so a hero that moves needs a redraw before
    // its entry leads to the new cell.
    body.setNum("cx", h.pos.x).setNum("cy", h.pos.y);
    scListen(body, ccTouch);
  });
}

void icon(const char* path, float x, float y, bool (*fn)(const ScTouch&)) {
  scListen(displayNewImage(path, x, y), fn);
}

// Shared by the four list arrows; top selects which list's first entry moves. The redraw works out
// anew which arrows are active.
bool scroll(const ScTouch& e, int ScLocal::*top, int by) {
  if (e.phase != eng::Phase::Ended) return true;
  G().sc_local.*top += by;
  displayScenario();
  return true;
}

}  // namespace

bool displayScenario() {
  GameState& g = G();
  // Must come before cleanImg: a deferred redraw can fire after a battle has been set up, and
  // would otherwise wipe what is on the screen.
  if (g.battle) return false;
  cleanImg();
  gui(480, 320, 240, 160, "", 2);
  displayScenarioMap();

  const int me = g.sc_local.turn;
  gui(196, 320, 98, 160, "", 1);
  gui(52, 52, 32, 32, "", 2);
  displayNewImage("img/flag.png", 32, 32).setScale(1.5f, 1.5f).setFill(ownerColour(me));
  // The name in the player's colour, outlined so that every colour reads
  // on the wood (blue gets a light edge, the bright ones a dark one).
  const eng::Color c = ownerColour(me);
  // Weighted brightness of the colour: pure blue gives 0.11 and pure red 0.3, so both get the
  // white edge, while pure green gives 0.59 and gets the dark one.
  const bool dark = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b < 0.35f;
  displayNewText("Player " + std::to_string(me), 126, 32, "", 18, 1, eng::Align::Center)
      .setFill(c)
      .setOutline(1, dark ? eng::Color{1, 1, 1} : eng::Color{0.2f, 0.12f, 0.05f});

  cityList(me);
  heroList(me);

  icon("img/turn.png", kCityColumnX, 268, scTurn);
  icon("img/alliance.png", kHeroColumnX, 268, alliancesMenu);

  const GameDate& d = g.sc_local.date;
  displayNewText("Day " + std::to_string(d.day) + ", Week " + std::to_string(d.week) + ", Month " +
                     std::to_string(d.month) + ", Year " + std::to_string(d.year),
                 98, 304, "", 10, 1, eng::Align::Center);

  gui(284, 32, 338, 304, "", 2);
  displayNewText(moneyLine(me), 338, 304, "", 12, 1, eng::Align::Center);
  return true;
}

// An id without a player shows zero for both amounts.
std::string moneyLine(int player) {
  const ScenarioPlayer* p = playerById(player);
  return "Your monies: " + eng::numText(p ? p->money : 0) +
         " | Your mineralz: " + eng::numText(p ? p->minerals : 0);
}

// Serves the entries of both lists. The redraw is the deferred one, so the touched picture is not
// removed while its own handler is still running.
bool ccTouch(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended) return true;
  G().sc_local.camera = {e.cellX, e.cellY};
  displayScenarioAlt();
  return true;
}

bool cUp(const ScTouch& e) { return scroll(e, &ScLocal::cityTop, -1); }
bool cDown(const ScTouch& e) { return scroll(e, &ScLocal::cityTop, +1); }
bool cUp2(const ScTouch& e) { return scroll(e, &ScLocal::heroTop, -1); }
bool cDown2(const ScTouch& e) { return scroll(e, &ScLocal::heroTop, +1); }

// Writes the state of each hero to the log at the end of a touch, numbered from 1, and changes
// nothing.
bool debugInfo(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended) return true;
  const auto& hs = G().sc_heroes;
  eng::logLine(std::to_string(hs.size()));
  eng::logLine(">>> >>> >>>");
  auto list = [](const std::vector<int>& v) {
    std::string s = "{";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "}";
  };
  auto field = [](const std::string& key, const std::string& value) {
    eng::logLine(key);
    eng::logLine(value);
    eng::logLine(">>>");
  };
  for (size_t i = 0; i < hs.size(); ++i) {
    const ScenarioHero& h = hs[i];
    eng::logLine(">> [" + std::to_string(i + 1) + "]");
    std::string army = "{";
    // An empty slot is written as "-" so that the stacks after it keep their place in the line.
    for (const auto& s : h.army)
      army += s ? "{" + s->country + ", " + std::to_string(s->tier) + ", " + std::to_string(s->count) + "} " : "- ";
    field("id", std::to_string(h.id));
    field("hid", std::to_string(h.hid));
    field("owner", std::to_string(h.owner));
    field("level", std::to_string(h.level));
    field("xp", std::to_string(h.xp));
    field("army", army + "}");
    field("items", list(h.items));
    field("pocket", list(h.pocket));
    field("pos", "{x = " + std::to_string(h.pos.x) + ", y = " + std::to_string(h.pos.y) + "}");
    field("stamina", std::to_string(h.stamina));
    field("mana", std::to_string(h.mana));
    field("spells", list(h.spells));
    field("commander", std::to_string(h.commander));
  }
  return true;
}

}  // namespace bv
