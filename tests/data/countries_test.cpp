// Countries: listing order, units meeting the balance targets, castle
// buildings, ranged and fast lists, and hero countries.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/data/tables.h"

namespace {

using bv::tables;

// Checks the country table against expected values written out here. One ordered listing of ids
// drives the tests: its position decides whether a country must field units, own castle buildings
// or serve heroes only, so inserting or moving an id changes which rules apply to it. The tests
// read the shared tables through the lookup functions and change nothing, so they can run in any
// order. Stat rules use the same hit formula as the duel simulation in the balance tests.
const std::vector<std::string> kListing = {
    "polandball",  "greeceball", "byzantineball", "serbiaball",     "russiaball",
    "britainball", "italyball",  "franceball",    "spainball",      "gambiaball",
    "assyriaball", "usaball",    "ottomanball",   "germanball",     "japanball",
    "shy_franceball", "parisball", "belgradeball", "spartaball", "krakowball",
    "novgorodball"};
// Positions 0 to 9 of the listing, up to gambiaball, must have castle buildings.
const int kScenarioCountries = 10;
// Positions 0 to 14, up to japanball, must have five units each; positions 15 to 20 are the
// hero-only countries.
const int kUnitCountries = 15;

TEST(Countries, ListingOrderAndIndex) {
  const auto& rows = tables().countries;
  // Stops the test on a size mismatch, since the loop indexes both lists with the same i.
  ASSERT_EQ(rows.size(), kListing.size());
  for (std::size_t i = 0; i < kListing.size(); ++i) {
    EXPECT_EQ(rows[i].first, kListing[i]) << i;
    // Compares addresses, not contents: the lookup has to return the row inside the table itself,
    // and a second row with the same id could not pass.
    EXPECT_EQ(bv::country(kListing[i]), &rows[i].second) << kListing[i];
  }
}

TEST(Countries, UnitsMeetTheBalanceTargets) {
  // Indexed by tier - 1, as money then minerals: tier 4 costs 600 and 5.
  const bv::Cost price[5] = {{100, 0}, {250, 0}, {350, 0}, {600, 5}, {1000, 15}};
  const std::set<std::string> sounds = {"punch", "spear", "sword", "bow",
                                        "gun",   "explode", "clang"};
  const auto& k = tables();
  for (int c = 0; c < kUnitCountries; ++c) {
    const std::string& id = kListing[c];
    const auto* rec = bv::country(id);
    ASSERT_NE(rec, nullptr) << id;
    ASSERT_EQ(rec->units.size(), 5u) << id;
    // Fresh for each country, so two countries may share a unit name but one country may not
    // repeat it.
    std::set<std::string> names;
    for (int tier = 1; tier <= 5; ++tier) {
      const bv::UnitType& u = rec->units[tier - 1];
      SCOPED_TRACE(id + " tier " + std::to_string(tier) + " " + u.name);
      EXPECT_FALSE(u.name.empty());
      EXPECT_TRUE(names.insert(u.name).second) << "name used twice";
      // Accuracy and speed share one budget with attack and defence: 30 points at tier 1, 70 at
      // tier 5. Raising one stat means lowering another.
      EXPECT_EQ(u.att + u.def + u.acc + u.sp, 20 + 10 * tier);
      EXPECT_EQ(u.cost.money, price[tier - 1].money);
      EXPECT_EQ(u.cost.minerals, price[tier - 1].minerals);
      EXPECT_GT(u.att, 0);
      EXPECT_GT(u.def, 0);
      // Every stack can move at least one cell and is never untouchable.
      EXPECT_GE(u.sp, 3);
      EXPECT_LE(u.sp, 15);
      ASSERT_TRUE(u.sound.has_value());
      EXPECT_TRUE(sounds.count(*u.sound)) << *u.sound;
      // A stack of 10 must be able to hit the nimblest unit of its tier at
      // least once in ten rolls, and a stack of 50 the slowest.
      int fastest = 0, slowest = 100;
      for (int o = 0; o < kUnitCountries; ++o) {
        const bv::UnitType* e = bv::unitType(kListing[o], tier);
        fastest = std::max(fastest, e->sp);
        slowest = std::min(slowest, e->sp);
      }
      // Highest value that roll + 0.9 + target count / 100 may reach and still hit. Speed lowers
      // it only in whole steps of CONST_SPD.
      auto threshold = [&](int sp) { return u.acc - std::floor(sp / k.CONST_SPD); };
      // The best roll, 1, against a target stack of 10 gives 1 + 0.9 + 0.10 = 2.0.
      EXPECT_GE(threshold(fastest), 1 + 0.9 + 0.10);
      // A target stack of 50 gives 2.4; the threshold is a whole number, so in effect it must be
      // at least 3.
      EXPECT_GE(threshold(slowest), 1 + 0.9 + 0.50);
    }
  }
}

TEST(Countries, ScenarioCountriesHaveSixPricedBuildings) {
  // The map iterates in key order, 1 to 5 and then m, so in the overlap message building 0 is key
  // 1 and building 5 is the City Hall.
  const std::map<std::string, bv::Cost> price = {{"m", {1000, 100}}, {"1", {350, 30}},
                                                 {"2", {500, 50}},   {"3", {1000, 100}},
                                                 {"4", {2200, 150}}, {"5", {4000, 200}}};
  for (int c = 0; c < kUnitCountries; ++c) {
    const std::string& id = kListing[c];
    const auto& b = bv::country(id)->buildings;
    // Positions 10 to 14 field units but must have no castle at all.
    if (c >= kScenarioCountries) {
      EXPECT_TRUE(b.empty()) << id;
      continue;
    }
    // Six entries here and all six keys found below together rule out any extra key.
    ASSERT_EQ(b.size(), 6u) << id;
    std::vector<const bv::CityBuilding*> placed;
    for (const auto& [key, cost] : price) {
      ASSERT_TRUE(b.count(key)) << id << " " << key;
      const bv::CityBuilding& cb = b.at(key);
      EXPECT_EQ(cb.cost.money, cost.money) << id << " " << key;
      EXPECT_EQ(cb.cost.minerals, cost.minerals) << id << " " << key;
      EXPECT_FALSE(cb.title.empty()) << id << " " << key;
      // Pictures of up to 96 px stay on the 480 x 320 castle view.
      EXPECT_GE(cb.x, 48) << id << " " << key;
      EXPECT_LE(cb.x, 480 - 48) << id << " " << key;
      EXPECT_GE(cb.y, 48) << id << " " << key;
      EXPECT_LE(cb.y, 320 - 48) << id << " " << key;
      placed.push_back(&cb);
    }
    EXPECT_EQ(b.at("m").title, "City Hall") << id;
    // Centres at least 80 px apart on one axis: 64-96 px pictures never
    // cover each other much.
    for (std::size_t i = 0; i < placed.size(); ++i)
      for (std::size_t j = i + 1; j < placed.size(); ++j)
        EXPECT_TRUE(std::abs(placed[i]->x - placed[j]->x) >= 80 ||
                    std::abs(placed[i]->y - placed[j]->y) >= 80)
            << id << " buildings " << i << " and " << j << " overlap";
  }
}

TEST(Countries, HeroOnlyCountriesHaveNoUnitsAndAreNeverListedWithUnits) {
  for (std::size_t c = kUnitCountries; c < kListing.size(); ++c) {
    const auto* rec = bv::country(kListing[c]);
    ASSERT_NE(rec, nullptr) << kListing[c];
    EXPECT_TRUE(rec->units.empty()) << kListing[c];
    EXPECT_TRUE(rec->buildings.empty()) << kListing[c];
    // A hero-only country still needs an entry holding an empty list; at() throws when the key is
    // absent.
    EXPECT_TRUE(tables().archers.at(kListing[c]).empty()) << kListing[c];
    EXPECT_TRUE(tables().fast.at(kListing[c]).empty()) << kListing[c];
    EXPECT_EQ(bv::unitType(kListing[c], 1), nullptr) << kListing[c];
  }
  const auto* paris = bv::country("parisball");
  // The folder is relative to img/countries/, where the asset test looks for its pictures.
  EXPECT_EQ(paris->alt, std::vector<std::string>{"parisball/alt"});
  // The only country with a facing-left folder.
  for (const auto& [id, rec] : tables().countries)
    if (id != "parisball") {
      EXPECT_TRUE(rec.alt.empty()) << id;
    }
}

TEST(Countries, EveryHeroCountryHasARow) {
  for (const auto& h : tables().heroes__) {
    EXPECT_NE(bv::country(h.country), nullptr) << h.name;
    if (h.allowed) {
      const auto* allowed = bv::country(*h.allowed);
      ASSERT_NE(allowed, nullptr) << h.name;
      // The hero's armies are of the allowed country, so it must field units.
      EXPECT_EQ(allowed->units.size(), 5u) << h.name;
    } else {
      // Without an allowed country the hero leads units of its own country, which must then have
      // all five.
      EXPECT_EQ(bv::country(h.country)->units.size(), 5u) << h.name << " has no army country";
    }
  }
}

TEST(Countries, RangedAndFastTiers) {
  const auto& t = tables();
  // Every country that can stand in a battle has both lists.
  for (const auto& id : kListing) {
    EXPECT_TRUE(t.archers.count(id)) << id;
    EXPECT_TRUE(t.fast.count(id)) << id;
  }
  // With every listed id found above, equal sizes mean neither map holds an unlisted country.
  EXPECT_EQ(t.archers.size(), kListing.size());
  EXPECT_EQ(t.fast.size(), kListing.size());
  const std::map<std::string, std::vector<int>> fast = {
      {"polandball", {5}}, {"spainball", {3}}, {"japanball", {3}}, {"assyriaball", {5}}};
  for (int c = 0; c < kUnitCountries; ++c) {
    const std::string& id = kListing[c];
    const bool cannons = id == "ottomanball" || id == "usaball";
    const std::vector<int> ranged = cannons ? std::vector<int>{4, 5} : std::vector<int>{4};
    EXPECT_EQ(t.archers.at(id), ranged) << id;
    auto f = fast.find(id);
    // Countries missing from the local map are expected to have an empty fast list.
    EXPECT_EQ(t.fast.at(id), f == fast.end() ? std::vector<int>{} : f->second) << id;
    for (int tier = 1; tier <= 5; ++tier) {
      // Checks the lookup separately from the list: tier 5 is ranged for ottomanball and usaball
      // only.
      EXPECT_EQ(bv::isArcher(id, tier), tier == 4 || (cannons && tier == 5)) << id << tier;
      // Ranged units shoot with a gun, bow or cannon.
      if (bv::isArcher(id, tier)) {
        const std::string s = *bv::unitType(id, tier)->sound;
        EXPECT_TRUE(s == "bow" || s == "gun" || s == "explode") << id << tier << " " << s;
      }
    }
  }
  EXPECT_TRUE(bv::isFast("polandball", 5));
  EXPECT_FALSE(bv::isFast("polandball", 4));
}

}  // namespace
