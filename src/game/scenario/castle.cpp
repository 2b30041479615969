// The castle screen: a city's buildings over its country's courtyard, the
// slide panel's tab, the player's money line, the exit icon, and the rebel
// icon that sends the garrison against another player's hero standing in the
// castle.
#include "engine/clock.h"
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/castle.h"

namespace bv {

namespace {

constexpr float kExitX = 20, kCornerY = 20, kRebelX = 56;
constexpr int kMoneyLayer = 64;

bool leave(const ScTouch& e) {
  // Already at the beginning of the touch: the end lands on the map.
  if (e.phase == eng::Phase::Began) displayScenarioAlt();
  return true;
}

void buildings(const ScCity& city, bool listen) {
  const CountryRecord* country = bv::country(city.country);
  for (const std::string& key : city.buildings) {
    if (!country) break;
    auto at = country->buildings.find(key);
    if (at == country->buildings.end()) continue;
    eng::Obj o = displayNewImage("img/countries/" + city.country + "/city_" + key + ".png",
                                 (float)at->second.x, (float)at->second.y);
    o.setStr("key", key).setNum("cityid", city.cityid);
    if (listen) scListen(o, buildingTouch);
  }
}

}  // namespace

void plateText(const std::string& text, float x, float y, float size, float alpha, int layer) {
  eng::Obj t = displayNewText(text, x, y, "", size, layer, eng::Align::Center);
  eng::Obj plate = panelPicture(t.contentWidth() + 15, t.contentHeight() + 15, x, y, 1, layer);
  plate.setAlpha(alpha);
  t.toFront();
}

void displayCastleSC(int cityid) {
  GameState& g = G();
  if (battleOn()) return;
  g.buildingOn = 0;
  cleanImg();
  const ScCity* city = cityById(cityid);
  if (!city || city->owner != g.sc_local.turn) {
    displayScenario();
    return;
  }
  displayNewImage("img/countries/" + city->country + "/city_bg.png", 240, 160);
  const bool panelOpen = g.inside == 2;
  buildings(*city, !panelOpen);
  slideRender(cityid);
  if (!panelOpen) g.inside = eng::wallSeconds();

  CellXY castle = castleOf(cityid);
  int standing = castle.x ? heroAt(castle.x, castle.y) : -1;
  if (standing >= 0 && g.sc_heroes[standing].owner != g.sc_local.turn) {
    eng::Obj rebel = displayNewImage("img/attack.png", kRebelX, kCornerY);
    rebel.setNum("hid", g.sc_heroes[standing].id).setNum("cityid", cityid);
    scListen(rebel, doRebel);
  }

  plateText(moneyLine(g.sc_local.turn), 240, 20, 16, 0.6f, kMoneyLayer);

  scListen(displayNewImage("img/exit.png", kExitX, kCornerY), leave);
}

bool castleTouchAllowed() { return eng::wallSeconds() > G().inside; }

bool doRebel(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || battleOn()) return true;
  const GameState& g = G();
  const ScCity* city = cityById(e.cityid);
  const ScenarioHero* occupier = heroById(e.hid);
  if (!city) return true;
  // The icon's hero must still hold the castle cell against its owner.
  CellXY castle = castleOf(city->cityid);
  bool holds = occupier && castle.x && occupier->pos == castle && occupier->owner != city->owner &&
               city->owner == g.sc_local.turn;
  int stacks = 0;
  for (const auto& s : city->army)
    if (holdsStack(s) && s->count > 0) ++stacks;
  if (holds && stacks > 0) {
    prepareBattle2(0, occupier->id, "desert", city->cityid, 0);
    return true;
  }
  displayCastleSC(city->cityid);
  return true;
}

void exitTouch(int cityid) {
  G().inside = 0;
  displayCastleSC(cityid);
}

bool exitTouch2(const ScTouch& e) {
  exitTouch(e.cityid);
  return true;
}

}  // namespace bv
