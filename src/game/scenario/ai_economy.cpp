// What the computer player weighs and chooses before it touches anything:
// army power, mine yield, the next dwelling, the amount of units, the hero
// to hire and the items to wear.
#include <algorithm>
#include <climits>

#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/ai.h"
#include "game/scenario/castle.h"

namespace bv {

int armyPower(const ScenarioHero& h) {
  int sum = 0;
  for (const auto& s : h.army)
    if (s) sum += s->tier * s->count;
  return sum;
}

int mineYield(int player) {
  const auto& resources = tables().resources;
  int sum = 0;
  for (const auto& column : G().sc_map)
    for (const MapCell& c : column) {
      if (c.mineOwner.value_or(0) != player) continue;
      if (auto it = resources.find(c.code); it != resources.end()) sum += it->second.second;
    }
  return sum;
}

std::string wantedBuilding(const ScCity& c) {
  for (const char* key : {"2", "3", "4", "5"})
    if (!isInArray(std::string(key), c.buildings)) return key;
  return "";
}

int purchaseAmount(const ScenarioPlayer& p, const ScCity& c, int tier) {
  const UnitType* u = unitType(p.country, tier);
  if (!u || tier < 1 || tier > (int)c.buyable.size()) return 0;
  long long n = c.buyable[tier - 1];
  // A price part of 0 (or less) does not limit.
  if (u->cost.money > 0) n = std::min<long long>(n, p.money / u->cost.money);
  if (u->cost.minerals > 0) n = std::min<long long>(n, p.minerals / u->cost.minerals);
  return (int)std::clamp<long long>(n, 0, INT_MAX);
}

std::optional<HireChoice> hireChoice(int player) {
  const GameState& g = G();
  const std::vector<int> cities = ownCities(player), heroes = ownHeroes(player);
  if (cities.empty() || 2 * heroes.size() >= cities.size()) return std::nullopt;
  const ScCity& city = g.sc_cities[cities.back()];
  // The tavern's own offer: the city's country, types the player leads left out.
  const std::vector<int> offer = tavernOffer(city);
  if (offer.empty()) return std::nullopt;
  return HireChoice{city.cityid, offer.front()};
}

int itemPower(int id) {
  const ItemRecord* r = item(id);
  if (!r) return 0;
  int sum = 0;
  for (const auto& [key, v] : r->bonus) sum += v;
  return sum;
}

int bestPocketItem(const ScenarioHero& h, const std::string& slot) {
  int best = 0, where = -1;  // an item of power 0 or less is never best
  auto consider = [&](int id, int pocketIndex) {
    const ItemRecord* r = item(id);
    if (!r || r->slot != slot) return;
    if (int power = itemPower(id); power > best) {
      best = power;
      where = pocketIndex;
    }
  };
  for (int i = 0; i < (int)h.pocket.size(); ++i) consider(h.pocket[i], i);
  for (int id : h.items) consider(id, -1);
  return where;
}

}  // namespace bv
