// Duel simulation of the unit data: one stack against one stack of the same
// tier, with the battle's damage and hit rules, the approach of melee stacks
// across the field, ranged stacks shooting from where they stand and fast
// stacks closing in at once. No country may win too rarely or too often
// against the rest of its tier.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "game/data/tables.h"

namespace {

using bv::tables;

double ceilSnap(double v) { return std::ceil(v - 1e-9); }

struct Fighter {
  bv::CountryId country;
  int tier = 1;
  const bv::UnitType* unit = nullptr;
  int count = 0;
  bool ranged = false, fast = false;
};

int uniform(std::mt19937& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// One strike of a on t, as the battle resolves it (no statuses, no items).
void strike(const Fighter& a, Fighter& t, std::mt19937& rng) {
  const auto& k = tables();
  double base = ceilSnap((a.unit->att * (k.CONST_ATT + a.count / 100.0) -
                          k.CONST_DEF * (t.unit->def + t.count / 100.0)) /
                         k.CONST_TIER);
  if (base < 1) base = 1;
  int dmg = uniform(rng, (int)std::floor(0.8 * base + 1e-9), (int)ceilSnap(1.2 * base));
  if (dmg == 0) return;  // too weak
  int roll = uniform(rng, 1, 10);
  double threshold = a.unit->acc - std::floor(t.unit->sp / k.CONST_SPD + 1e-9);
  if (roll + 0.9 + t.count * 0.01 > threshold + 1e-9) return;  // missed
  if (a.ranged) dmg = (int)std::floor(dmg * k.CONST_ARCH + 1e-9);
  t.count -= dmg;
}

int reach(const Fighter& f) { return std::max(1, f.unit->sp / 3); }

// Returns 1 when a wins, 0 when b wins, 0.5 for a drawn-out duel.
double duel(Fighter a, Fighter b, std::mt19937& rng) {
  int distance = 10;  // the two edge columns of the field
  Fighter* side[2] = {&a, &b};
  int mover = uniform(rng, 0, 1);
  for (int turn = 0; turn < 400; ++turn, mover = 1 - mover) {
    Fighter& me = *side[mover];
    Fighter& foe = *side[1 - mover];
    if (!me.ranged && distance > 1) distance = me.fast ? 1 : std::max(1, distance - reach(me));
    if (me.ranged || distance <= 1) strike(me, foe, rng);
    if (foe.count <= 0) return mover == 0 ? 1.0 : 0.0;
  }
  return 0.5;
}

Fighter fighter(const bv::CountryId& id, int tier, int count) {
  return Fighter{id, tier, bv::unitType(id, tier), count, bv::isArcher(id, tier),
                 bv::isFast(id, tier)};
}

// Win rate of each country's tier-t unit against every other country's.
std::vector<std::pair<bv::CountryId, double>> winRates(int tier, int count, int games) {
  std::vector<bv::CountryId> field;
  for (const auto& [id, rec] : tables().countries)
    if ((int)rec.units.size() >= tier) field.push_back(id);
  std::mt19937 rng(12345u + tier * 7 + count);
  std::vector<std::pair<bv::CountryId, double>> rates;
  for (const auto& me : field) {
    double score = 0;
    int played = 0;
    for (const auto& foe : field) {
      if (foe == me) continue;
      for (int g = 0; g < games; ++g, ++played)
        score += duel(fighter(me, tier, count), fighter(foe, tier, count), rng);
    }
    rates.emplace_back(me, played ? score / played : 0.5);
  }
  return rates;
}

TEST(Balance, NoCountryDominatesItsTier) {
  for (int count : {10, 25}) {
    for (int tier = 1; tier <= 5; ++tier) {
      std::ostringstream all;
      bool bad = false;
      for (const auto& [id, rate] : winRates(tier, count, 300)) {
        all << id << " " << rate << "; ";
        if (rate < 0.30 || rate > 0.70) bad = true;
      }
      EXPECT_FALSE(bad) << "tier " << tier << ", stacks of " << count << ": " << all.str();
    }
  }
}

// The simulation itself must tell strong from weak, or the check above
// proves nothing: a unit with doubled attack wins nearly every duel. The
// unit is an ordinary one (the first country's peasant is the tutorial's
// quick, frail one).
TEST(Balance, SimulationSeesAStrongerUnit) {
  auto& t = bv::tablesMut();
  const auto saved = t.countries;
  auto it = std::find_if(t.countries.begin(), t.countries.end(),
                         [](const auto& c) { return c.first == "greeceball"; });
  ASSERT_NE(it, t.countries.end());
  it->second.units[0].att *= 2;
  double rate = 0;
  for (const auto& [id, r] : winRates(1, 10, 200))
    if (id == "greeceball") rate = r;
  t.countries = saved;
  EXPECT_GT(rate, 0.85);
}

}  // namespace
