// The designers' balance reports in the developer log: units and dwellings
// that miss their targets, and how much each unit wins or loses on average
// against every unit of the full countries.
#include <algorithm>
#include <string>

#include "engine/scene.h"
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/credits/credits.h"
#include "game/data/tables.h"

namespace bv {

namespace {

// Walks every country in the tables twice, writing only to the log. The first pass compares each
// unit and dwelling with fixed targets and collects the misses into one line of text per kind; the
// second simulates the exchange of blows between units and averages the gain. The price targets
// here are held by tier, so index 0 is tier 1, and both passes assume five tiers.
const Cost kUnitPrice[5] = {{100, 0}, {250, 0}, {350, 0}, {600, 5}, {1000, 15}};
const std::pair<const char*, Cost> kDwellingPrice[5] = {
    {"1", {350, 30}}, {"2", {500, 50}}, {"3", {1000, 100}}, {"4", {2200, 150}}, {"5", {4000, 200}}};

bool same(const Cost& a, const Cost& b) { return a.money == b.money && a.minerals == b.minerals; }

std::string num(double v) { return eng::numText(v); }

// Entries end in a comma so that callers can append them one after another, as in " [2] = {300,
// 0},".
std::string pricePart(const std::string& key, const Cost& c) {
  return " [" + key + "] = {" + num(c.money) + ", " + num(c.minerals) + "},";
}

void unitLines(const CountryRecord& rec) {
  std::string stats, prices;
  // The limit of 5 keeps k inside kUnitPrice; units past the fifth are not checked.
  for (size_t k = 0; k < rec.units.size() && k < 5; ++k) {
    const UnitType& u = rec.units[k];
    std::string tier = std::to_string(k + 1);
    int sum = u.att + u.def + u.acc + u.sp;
    // The target sum grows by 10 a tier, from 30 at tier 1 to 70 at tier 5. A tier 3 unit summing
    // to 48 misses its 50 and adds " [3] = 48,". A sum of 0 is passed over, as is a price of zero
    // below.
    if (sum != 20 + 10 * static_cast<int>(k + 1) && sum != 0)
      stats += " [" + tier + "] = " + num(sum) + ",";
    if (!same(u.cost, kUnitPrice[k]) && !same(u.cost, Cost{0, 0}))
      prices += pricePart(tier, u.cost);
  }
  if (stats.empty() && prices.empty()) return;
  eng::logLine("> Units");
  if (!stats.empty()) {
    eng::logLine("Wrong stats:");
    eng::logLine(stats);
  }
  if (!prices.empty()) {
    eng::logLine("Wrong prices:");
    eng::logLine(prices);
  }
}

void dwellingLines(const CountryRecord& rec) {
  std::string prices;
  for (const auto& [key, target] : kDwellingPrice) {
    // A dwelling the country does not have is skipped, but one priced at zero is reported, unlike
    // a unit.
    auto it = rec.buildings.find(key);
    if (it != rec.buildings.end() && !same(it->second.cost, target))
      prices += pricePart(key, it->second.cost);
  }
  if (prices.empty()) return;
  eng::logLine("> Buildings");
  eng::logLine("Wrong prices:");
  eng::logLine(prices);
}

// The battle's damage base for ten soldiers, at least 1.
double damageBase(const UnitType& from, int fromTier, bool ranged, const UnitType& to) {
  const Tables& k = tables();
  // Rounded up before the ranged factor, so a ranged result may be fractional. The minimum comes
  // last, so a defence that outweighs the attack still gives 1.
  double dmg = static_cast<double>(ceilExact(
      (from.att * (k.CONST_ATT + 0.1) - to.def * (k.CONST_DEF + 0.1)) / (fromTier / k.CONST_TIER)));
  if (ranged) dmg *= k.CONST_ARCH;
  return std::max(dmg, 1.0);
}

// Mean ratio of the country's tier-u unit against every unit of every
// five-unit country; 0 when the country lacks the tier or none is full.
double tierRatio(const CountryId& id, int tier) {
  const Tables& k = tables();
  const UnitType* u = unitType(id, tier);
  if (!u) return 0;
  double sum = 0;
  int n = 0;
  for (const auto& [eid, erec] : k.countries) {
    // The country itself is among the opponents when it has exactly five units.
    if (erec.units.size() != 5) continue;
    for (int i = 1; i <= 5; ++i) {
      const UnitType& e = erec.units[i - 1];
      double deal = damageBase(*u, tier, isArcher(id, tier), e);
      double received = damageBase(e, i, isArcher(eid, i), *u);
      // Hit values are in tenths: accuracy 7 less a speed reduction of 2 gives 5, and times 0.1 a
      // chance of 0.5.
      double hit = u->acc - floorExact(e.sp / k.CONST_SPD);
      double hitBack = e.acc - floorExact(u->sp / k.CONST_SPD);
      // A difference, not a quotient: above 0 the unit deals more than it takes.
      sum += deal * hit * 0.1 - received * hitBack * 0.1;
      ++n;
    }
  }
  return n ? sum / n : 0;
}

void heading(const char* part, const char* what) {
  eng::logLine("----------");
  eng::logLine(part);
  eng::logLine("----------");
  eng::logLine(what);
}

}  // namespace

void checkBalance() {
  for (const auto& [id, rec] : tables().countries) {
    eng::logLine(">> Now: " + id);
    unitLines(rec);
    dwellingLines(rec);
  }
}

void checkBalanceAdvance(const CountryId& country, bool detailed) {
  double total = 0;
  for (int tier = 1; tier <= 5; ++tier) {
    double r = tierRatio(country, tier);
    total += r;
    if (detailed)
      eng::logLine("[" + country + "] Unit " + std::to_string(tier) + " - " + num(r));
  }
  // The divisor is fixed, so a tier the country lacks counts as 0 in the mean.
  if (!detailed) eng::logLine("[" + country + "]\t  " + num(total / 5));
}

void balanceCheckFull() {
  heading("-- Part 1", "-- Checking if all prices and stats are on proper level");
  checkBalance();
  heading("-- Part 2",
          "-- Checking damage ratio = (damage dealt * chance to hit) - (damage received * "
          "chance to get hit)");
  // A country with more than five units is reported here, though tierRatio leaves it out as an
  // opponent.
  for (const auto& [id, rec] : tables().countries)
    if (rec.units.size() >= 5) checkBalanceAdvance(id);
}

}  // namespace bv
