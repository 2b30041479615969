// The slide panel of the castle screen: a tab at the right edge pulls out two
// rows of five cells, the garrison above and the hero in the castle below. A
// first touch selects a cell, a second brings its stack there: into an empty
// slot or onto a like stack, never split. Only a hero of the city's owner
// trades; an occupier of another player shows closed cells.
#include "engine/clock.h"
#include "game/core/basic.h"
#include "game/scenario/castle.h"

namespace bv {

namespace {

// Draws the slide panel and moves stacks between garrison and hero. The value 2 in inside means
// open; the two tab handlers change it and redraw the castle screen, which calls slideRender
// again. slideRender stores the castle cell in exchangePos, and slideSelect later uses it to find
// the same trading hero. The selection lives in slSel together with its city in slSelCity, so it
// survives the redraw between two touches.
constexpr int kTabLayer = 11;
constexpr float kCell = 64, kCellStep = 76, kPanelX = 256;
constexpr float kGarrisonY = 124, kHeroY = 212;

// Slot 3 sits at the panel's centre: slot 1 is at x 104, slot 5 at 408.
float cellX(int slot) { return kPanelX + kCellStep * (slot - 3); }

void tab(float x, float rotation, int cityid, bool (*fn)(const ScTouch&)) {
  eng::Obj t = displayNewImage("img/slide.png", x, 160, kTabLayer);
  t.setYScale(2).setNum("cityid", cityid);
  if (x < 240) t.setXScale(-1);  // the lip faces the screen's middle
  scListen(t, fn);
  displayNewImage("img/arrow.png", x + (x < 240 ? -2 : 2), 160, kTabLayer).setRotation(rotation);
}

void stackIn(const std::optional<ArmySlot>& s, float x, float y) {
  if (!holdsStack(s)) return;
  displayNewImage("img/countries/" + s->country + "/" + std::to_string(s->tier) + ".png", x, y - 4,
                  kTabLayer);
  eng::Obj n = displayNewText(eng::numText(s->count), x + 18, y + 20, "", 12, kTabLayer, eng::Align::Center);
  n.setOutline(1);
}

// Row 1 is the garrison, row 2 the hero. Closed cells listen as well, but slideSelect finds no
// army behind them and moves nothing.
void row(const ScCity& city, int r, const ScenarioHero* hero) {
  const GameState& g = G();
  const float y = r == 1 ? kGarrisonY : kHeroY;
  const bool mine = g.slSelCity == city.cityid;
  for (int slot = 1; slot <= 5; ++slot) {
    const float x = cellX(slot);
    bool selected = mine && g.slSel == SlideCell{slot, r};
    eng::Obj cell = panelPicture(kCell, kCell, x, y, selected ? 2 : 1, kTabLayer);
    cell.setNum("posSlot", slot).setNum("posRow", r).setNum("cityid", city.cityid);
    scListen(cell, slideSelect);
    if (r == 1) {
      displayNewImage("img/map/building/1.png", x, y, kTabLayer).setAlpha(0.5f);
      stackIn(city.army[slot - 1], x, y);
    } else if (hero && hero->hid >= 1 && hero->hid <= (int)g.heroes.size()) {
      displayNewImage("img/countries/" + g.heroes[hero->hid - 1].country + "/1.png", x, y, kTabLayer)
          .setAlpha(0.5f);
      stackIn(hero->army[slot - 1], x, y);
    } else {
      displayNewImage("img/exit.png", x, y, kTabLayer).setAlpha(0.5f);
    }
  }
}

}  // namespace

// A missing record, an empty country and the country "0" all count as an empty slot. The count
// isn't looked at, so a stack of 0 units still occupies its slot.
bool holdsStack(const std::optional<ArmySlot>& s) {
  return s && !s->country.empty() && s->country != "0";
}

ScenarioHero* exchangeHero(const ScCity& c, CellXY castle) {
  // An x of 0 stands for no castle cell. The comparison also turns away a cell stored for another
  // city.
  if (castle.x == 0 || castle != castleOf(c.cityid)) return nullptr;
  auto& hs = G().sc_heroes;
  // Searched from the back, so the last matching hero in the list trades if several stand there.
  for (int i = (int)hs.size() - 1; i >= 0; --i)
    if (hs[i].pos == castle && hs[i].owner == c.owner) return &hs[i];
  return nullptr;
}

// 10 units brought onto 5 of the same country and tier make 15 and empty the source slot; onto a
// different unit nothing changes.
bool moveStack(Army& from, int fromSlot, Army& to, int toSlot) {
  std::optional<ArmySlot>& s = from[fromSlot];
  std::optional<ArmySlot>& t = to[toSlot];
  // Without the address check a stack moved onto itself would be doubled and then erased by the
  // reset below.
  if (&s == &t || !holdsStack(s)) return false;
  if (!holdsStack(t)) {
    t = s;
  } else if (t->country == s->country && t->tier == s->tier) {
    t->count += s->count;
  } else {
    return false;
  }
  s.reset();
  return true;
}

void slideRender(int cityid) {
  GameState& g = G();
  if (g.inside != 2) {
    tab(464, 0, cityid, slideTouch1);
    return;
  }
  tab(16, 180, cityid, slideTouch2);
  panelPicture(448, 320, 256, 160, 1, kTabLayer);
  g.exchangePos = castleOf(cityid);
  const ScCity* city = cityById(cityid);
  if (!city) return;
  const ScenarioHero* hero = exchangeHero(*city, g.exchangePos);
  row(*city, 1, nullptr);
  row(*city, 2, hero);
}

bool slideTouch1(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || battleOn()) return true;
  GameState& g = G();
  if (g.inside == 2 || !castleTouchAllowed()) return true;
  // Set before the redraw, which reads it to draw the open panel and to leave the buildings
  // without listeners.
  g.inside = 2;
  displayCastleSC(e.cityid);
  return true;
}

bool slideTouch2(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || battleOn()) return true;
  GameState& g = G();
  if (g.inside != 2) return true;
  // The redraw below replaces this 0 with the current second, so the closed tab has to wait like
  // any other castle touch.
  g.inside = 0;
  g.slSel = {};
  g.slSelCity = 0;
  displayCastleSC(e.cityid);
  return true;
}

bool slideSelect(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || battleOn()) return true;
  GameState& g = G();
  const SlideCell t = e.pos;
  if (t.slot < 1 || t.slot > 5 || t.row < 1 || t.row > 2) return true;
  // A selection made in another city's panel is no selection here.
  if (g.slSelCity != e.cityid) g.slSel = {};
  const SlideCell s = g.slSel;
  // A default cell means that nothing is selected. An empty cell may be selected too; the second
  // touch then moves nothing.
  if (s == SlideCell{}) {
    g.slSel = t;
    g.slSelCity = e.cityid;
  } else {
    // Cleared before the move is tried, so the next touch starts a new selection even when the
    // stacks don't match.
    g.slSel = {};
    g.slSelCity = 0;
    ScCity* city = cityById(e.cityid);
    ScenarioHero* hero = city ? exchangeHero(*city, g.exchangePos) : nullptr;
    auto armyOf = [&](int r) -> Army* { return r == 1 ? (city ? &city->army : nullptr) : (hero ? &hero->army : nullptr); };
    Army* from = armyOf(s.row);
    Army* to = armyOf(t.row);
    // Touching the selected cell again only deselects it. From {2, 1} to {4, 2}, the garrison's
    // index 1 goes to the hero's index 3.
    if (!(s == t) && from && to) moveStack(*from, s.slot - 1, *to, t.slot - 1);
  }
  displayCastleSC(e.cityid);
  return true;
}

}  // namespace bv
