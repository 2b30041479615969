// The tavern of a city: portraits of the hero types of the city's country
// that its owner does not lead yet; one is hired for 2500 gold onto the free
// castle cell with a small army.
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/core/hero_picture.h"
#include "game/scenario/castle.h"

namespace bv {

namespace {

constexpr float kTavernY = 178, kTavernW = 300, kTavernH = 268;
constexpr float kPortrait = 64, kPortraitStep = 66, kFirstRowY = 98;
constexpr int kShown = 12;

}  // namespace

std::vector<int> tavernOffer(const ScCity& c) {
  std::vector<int> out;
  for (int hid : heroesOfCountry(c.country)) {
    bool led = false;
    for (const ScenarioHero& h : G().sc_heroes)
      if (h.hid == hid && h.owner == c.owner) led = true;
    if (!led) out.push_back(hid);
  }
  return out;
}

int freeHeroId() {
  int id = 1;
  while (heroById(id)) ++id;
  return id;
}

void tavernTouch(int cityid) {
  GameState& g = G();
  if (battleOn()) return;
  displayCastleSC(cityid);
  const ScCity* city = cityById(cityid);
  if (!city || city->owner != g.sc_local.turn) return;
  g.buildingOn = 1;
  gui(kTavernW, kTavernH, 240, kTavernY, "Tavern", 1);
  const std::vector<int> offer = tavernOffer(*city);
  for (int n = 0; n < kShown; ++n) {
    const float x = 240 + (kPortraitStep + 4) * (n % 4 - 1.5f), y = kFirstRowY + kPortraitStep * (n / 4);
    eng::Obj cell = panelPicture(kPortrait, kPortrait, x, y, 1);
    if (n >= (int)offer.size()) continue;
    const HeroType& t = g.heroes[offer[n] - 1];
    cell.setNum("hid", offer[n]).setNum("cityid", cityid);
    scListen(cell, buyHero);
    drawBodyPicture(t.country, t.attr, x, y, 1.4f);
  }
  scButton(240, kTavernY + kTavernH / 2 - 26, "Exit", 16, [cityid] { exitTouch(cityid); }, 110);
}

bool buyHero(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || battleOn()) return true;
  GameState& g = G();
  const ScCity* city = cityById(e.cityid);
  if (!city) return true;
  const CellXY castle = castleOf(city->cityid);
  ScenarioPlayer* payer = playerById(city->owner);
  if (castle.x == 0 || heroAt(castle.x, castle.y) >= 0 || !payer || payer->money < kHeroPrice) return true;
  // Only what this tavern offers: a built touch cannot hire a stranger.
  if (!isInArray(e.hid, tavernOffer(*city))) return true;
  const HeroType& t = g.heroes[e.hid - 1];
  payer->money -= kHeroPrice;
  ScenarioHero h;
  h.id = freeHeroId();
  h.hid = e.hid;
  h.owner = city->owner;
  h.level = 1;
  h.xp = 0;
  h.army = startingArmy(t.allowed.value_or(t.country), 13, 5);
  h.pos = castle;
  h.stamina = 5;
  h.mana = 0;
  h.commander = 0;
  g.sc_heroes.push_back(std::move(h));
  displayCastleSC(city->cityid);
  return true;
}

}  // namespace bv
