// A dwelling's card (its unit, the price, how many are for sale) and the
// purchase of units straight into the city's garrison: all or nothing, paid
// by the city's owner, refused with one message at a time.
#include <algorithm>

#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/castle.h"

namespace bv {

namespace {

// Shows what a dwelling sells and books the purchase. dwellingCard puts the stock into maxcount,
// "Buy!" opens the amount bar, which keeps count within it, and the bar's " Accept " calls
// countBar5. That handler takes the amount from count, asks purchaseRefusal, and only then changes
// garrison, stock and purse together.
constexpr int kRefusalLayer = 63;
constexpr float kCardY = 178, kCardW = 300, kCardH = 232;

// Tiers count from 1 and buyable from 0; a tier outside the list has nothing for sale.
int forSale(const ScCity& c, int tier) {
  return tier >= 1 && tier <= (int)c.buyable.size() ? c.buyable[tier - 1] : 0;
}

// The garrison slot that takes units of the city's tier: a like record
// first, else the first empty slot; -1 when there is neither.
int placeFor(const ScCity& c, int tier) {
  // All five slots are searched for a like stack before an empty one is taken: with slot 0 empty
  // and the same unit in slot 3, the result is 3, and the unit stays in one stack.
  for (int i = 0; i < 5; ++i)
    if (c.army[i] && c.army[i]->country == c.country && c.army[i]->tier == tier) return i;
  for (int i = 0; i < 5; ++i)
    if (!holdsStack(c.army[i])) return i;
  return -1;
}

}  // namespace

void dwellingCard(int cityid, int tier) {
  GameState& g = G();
  const ScCity* city = cityById(cityid);
  const UnitType* u = city ? unitType(city->country, tier) : nullptr;
  const CountryRecord* country = city ? bv::country(city->country) : nullptr;
  if (!u || !country || battleOn()) return;
  auto b = country->buildings.find(std::to_string(tier));
  g.buildingOn = 1;
  // Must be set before "Buy!" can be pressed, since countBar limits the amount to it.
  g.maxcount = forSale(*city, tier);

  const float top = kCardY - kCardH / 2;
  gui(kCardW, kCardH, 240, kCardY, b != country->buildings.end() ? b->second.title : "", 1);
  const float cellX = 240 - kCardW / 2 + 46, cellY = top + 70;
  panelPicture(56, 56, cellX, cellY, 2);
  displayNewImage("img/countries/" + city->country + "/" + std::to_string(tier) + ".png", cellX, cellY)
      .setSize(32, 32);
  const std::string card = u->name + "\nAttack: " + eng::numText(u->att) + "\nDefense: " +
                           eng::numText(u->def) + "\nSpeed: " + eng::numText(u->sp) +
                           "\nAccuracy: " + eng::numText(u->acc) + "\n\nCost: " +
                           eng::numText(u->cost.money) + " gold and " + eng::numText(u->cost.minerals) +
                           " minerals\n\nAmount: " + eng::numText(forSale(*city, tier));
  eng::Obj text = displayNewText(card, 0, 0, "", 12);
  // The text is placed by its centre, so its size is measured first; this puts its left edge 40
  // units right of the cell's centre, whatever the width.
  text.setPos(cellX + 40 + text.contentWidth() / 2, top + 40 + text.contentHeight() / 2);

  const float buttonY = kCardY + kCardH / 2 - 26;
  scButton(170, buttonY, "Exit", 16, [cityid] { exitTouch(cityid); }, 110);
  scButton(310, buttonY, "Buy!", 16, [cityid, tier] { countBar(cityid, tier); }, 110);
}

// With 500 gold, 3 units at 200 cost 600 and are refused. An amount of 0 costs nothing, so it
// normally reaches the last message. An unknown unit or owner also gives "", so the caller has to
// check both itself, as countBar5 does.
std::string purchaseRefusal(const ScCity& c, int tier, long long n) {
  const UnitType* u = unitType(c.country, tier);
  const ScenarioPlayer* payer = playerById(c.owner);
  if (!u || !payer) return "";
  const bool noMoney = payer->money < n * u->cost.money;
  const bool noMinerals = payer->minerals < n * u->cost.minerals;
  if (noMoney && noMinerals) return "Not enough monies and minerals.";
  if (noMoney) return "Not enough monies.";
  if (noMinerals) return "Not enough minerals.";
  if (n <= 0) return "Select more units to buy.";
  return "";
}

bool countBar5(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || battleOn()) return true;
  GameState& g = G();
  ScCity* city = cityById(e.cityid);
  const UnitType* u = city ? unitType(city->country, e.tier) : nullptr;
  ScenarioPlayer* payer = city ? playerById(city->owner) : nullptr;
  if (!u || !payer) return true;
  const long long n = g.count;
  const std::string refusal = purchaseRefusal(*city, e.tier, n);
  if (!refusal.empty()) {
    // Removes the previous message, so that repeated tries don't pile up plates; the bar stays
    // open for another amount.
    cleanImg(kRefusalLayer);
    plateText(refusal, 240, 64, 16, 0.8f, kRefusalLayer);
    return true;
  }
  // With no like stack and no empty slot nothing is paid or taken from the stock, and the castle
  // screen simply returns.
  if (int slot = placeFor(*city, e.tier); slot >= 0) {
    std::optional<ArmySlot>& s = city->army[slot];
    if (holdsStack(s))
      s->count += (int)n;
    else
      s = ArmySlot{city->country, e.tier, (int)n};
    if ((int)city->buyable.size() >= e.tier)
      city->buyable[e.tier - 1] = (int)std::max<long long>(0, city->buyable[e.tier - 1] - n);
    // The refusal check has shown that both products are covered, so neither balance drops below
    // zero.
    payer->money -= (int)(n * u->cost.money);
    payer->minerals -= (int)(n * u->cost.minerals);
    g.count = 0;
  }
  exitTouch(e.cityid);
  return true;
}

}  // namespace bv
