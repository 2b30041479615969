// The settled tables, the built-in heroes, spells, items and the lookups.
#include <gtest/gtest.h>

#include <set>

#include "game/data/tables.h"

namespace {

using bv::tables;

// Pins the built-in tables value by value and checks the lookups that read them, so a deliberate
// change to a pinned value has to be made here as well. Spell and item ids start at 1 while the
// expected rows start at 0, hence the id - 1 in the loops, and ids just outside the range must
// give null. Size checks come first as assertions, so a short table stops the test before it is
// indexed. The last test edits the shared tables and puts the saved countries back at its end,
// because the other tests read the same object.
TEST(SettledTables, ColoursGroundsYieldsGrowthLevels) {
  const auto& t = tables();
  ASSERT_EQ(t.colors.size(), 5u);
  const float rgb[5][3] = {{0.8f, 0.8f, 0.8f}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(t.colors[i].r, rgb[i][0]) << i;
    EXPECT_FLOAT_EQ(t.colors[i].g, rgb[i][1]) << i;
    EXPECT_FLOAT_EQ(t.colors[i].b, rgb[i][2]) << i;
  }
  // One item class only.
  ASSERT_EQ(t.i_c_colors.size(), 1u);
  // Key 1 is the class that each item row carries in the items test below.
  EXPECT_EQ(t.i_c_colors.at(1), (std::array<int, 3>{105, 205, 70}));

  ASSERT_EQ(t.grounds.size(), 4u);
  // The second and fourth rows share the battleground "desert" and differ in colour, so the name
  // alone does not tell the grounds apart.
  const bv::GroundType grounds[4] = {{184, 208, 166, "forest"},
                                     {166, 154, 146, "desert"},
                                     {255, 255, 255, "snow"},
                                     {219, 206, 175, "desert"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.grounds[i].r, grounds[i].r) << i;
    EXPECT_EQ(t.grounds[i].g, grounds[i].g) << i;
    EXPECT_EQ(t.grounds[i].b, grounds[i].b) << i;
    EXPECT_EQ(t.grounds[i].battleground, grounds[i].battleground) << i;
  }

  // Only a mine yields: no gold, 30 minerals.
  ASSERT_EQ(t.resources.size(), 1u);
  // The key is an object code: 3 is what the map test counts as a mine.
  EXPECT_EQ(t.resources.at(3), std::make_pair(0, 30));
  EXPECT_EQ(t.grow, (std::vector<int>{9, 6, 5, 3, 2}));
  EXPECT_EQ(t.grow[4], 2);
  // Eleven thresholds, the last one 18000.
  EXPECT_EQ(t.levels,
            (std::vector<int>{0, 100, 250, 500, 1100, 2000, 3300, 5000, 8000, 12500, 18000}));
}

TEST(SettledTables, CombatConstants) {
  const auto& t = tables();
  EXPECT_DOUBLE_EQ(t.CONST_ATT, 1.31);
  EXPECT_DOUBLE_EQ(t.CONST_DEF, 1.01);
  EXPECT_DOUBLE_EQ(t.CONST_TIER, 2);
  EXPECT_DOUBLE_EQ(t.CONST_SPD, 2);
  EXPECT_DOUBLE_EQ(t.CONST_ARCH, 0.7);
}

TEST(BuiltInHeroes, TheTwentyRowsInOrder) {
  using std::nullopt;
  // Fields are matched by position. Swapping two members of the same type in HeroType would still
  // compile but change what these rows mean.
  const std::vector<bv::HeroType> expected = {
      {"Brit", "britainball", 2, {}, 9, 8, 8, nullopt},
      {"Greek", "greeceball", 3, {2}, 14, 6, 6, nullopt},
      {"Leonidaios", "spartaball", 2, {231350, 231351, 231352}, 10, 4, 12, "greeceball"},
      {"French", "shy_franceball", 4, {5}, 8, 10, 7, "franceball"},
      {"Gambian", "gambiaball", 2, {2}, 10, 12, 4, nullopt},
      {"Parisball", "parisball", 4, {5, 231355, 231354}, 6, 11, 9, "franceball"},
      {"Italian", "italyball", 2, {}, 6, 14, 5, nullopt},
      {"Assyrian", "assyriaball", 7, {}, 11, 7, 7, nullopt},
      {"Murican", "usaball", 3, {}, 10, 10, 5, nullopt},
      {"Pole", "polandball", 1, {1}, 11, 8, 6, nullopt},
      {"Krakus", "krakowball", 6, {231345, 231346, 231347}, 10, 8, 8, "polandball"},
      {"Russian", "russiaball", 1, {1}, 11, 8, 6, nullopt},
      {"Sadkov", "novgorodball", 3, {231348, 231349}, 12, 9, 5, "russiaball"},
      {"Spanish", "spainball", 2, {2}, 14, 6, 5, nullopt},
      {"Ottomanball", "ottomanball", 7, {6}, 14, 6, 5, nullopt},
      {"Germoney", "germanball", 3, {}, 7, 9, 9, nullopt},
      {"Serbian", "serbiaball", 3, {1}, 9, 9, 7, nullopt},
      {"Belgradeball", "belgradeball", 1, {231356, 231357}, 11, 6, 9, "serbiaball"},
      {"Byzantin", "byzantineball", 3, {}, 11, 8, 6, nullopt},
      {"Sushiball", "japanball", 4, {5}, 11, 5, 9, nullopt},
  };
  const auto& heroes = tables().heroes__;
  // The table may grow at its end: the first twenty rows must match in order, and later rows only
  // have to pass the mount check below.
  ASSERT_GE(heroes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(heroes[i], expected[i]) << "hero " << i + 1;
  for (const auto& h : heroes) {
    EXPECT_GE(h.horse, 1) << h.name;
    // A mount is a 1-based number into horses, so the table's size is the largest one allowed.
    EXPECT_LE(h.horse, (int)tables().horses.size()) << h.name;
  }
}

TEST(Spells, RowsKindsAndNames) {
  // cures holds the id of another spell, or 0 for none. Rage (id 2) cures 7, which is Feeble, and
  // Feeble cures 2 in return; the two also share layer 1.
  struct Row {
    const char* name;
    int target;
    const char* icon;
    int cures, layer, turns, mana, category;
  };
  const Row rows[17] = {
      {"Heal", 1, "", 0, 0, 0, 10, 1},           {"Rage", 1, "rage", 7, 1, 3, 15, 1},
      {"Vulnerable", 2, "vulnerable", 5, 0, 3, 15, 2},
      {"Acurated", 1, "acurated", 6, 1, 2, 20, 1},
      {"Stoneskin", 1, "stoneskin", 3, 0, 3, 15, 1}, {"Blur", 2, "blur", 4, 1, 2, 15, 2},
      {"Feeble", 2, "feeble", 2, 1, 3, 15, 2},   {"Haste", 1, "haste", 9, 0, 3, 20, 1},
      {"Slow", 2, "slow", 8, 0, 3, 20, 2},       {"Meteor Shower", 3, "", 0, 0, 0, 60, 3},
      {"Blast", 3, "", 0, 0, 0, 40, 3},          {"Roots", 2, "roots", 0, 0, 2, 25, 2},
      {"Charge", 2, "", 0, 0, 3, 30, 3},         {"Illusion", 1, "", 0, 1, 4, 40, 3},
      {"Poison", 2, "poison", 0, 1, 3, 20, 2},   {"Transfer", 1, "", 0, 0, 0, 15, 3},
      {"Guard", 1, "guard", 0, 0, 3, 25, 3},
  };
  ASSERT_EQ(bv::spellCount(), 17);
  for (int id = 1; id <= 17; ++id) {
    const bv::SpellRecord* s = bv::spell(id);
    ASSERT_NE(s, nullptr) << id;
    const Row& r = rows[id - 1];
    EXPECT_EQ(s->name, r.name) << id;
    EXPECT_EQ(s->target, r.target) << id;
    EXPECT_EQ(s->icon, r.icon) << id;
    EXPECT_EQ(s->cures, r.cures) << id;
    EXPECT_EQ(s->layer, r.layer) << id;
    EXPECT_EQ(s->turns, r.turns) << id;
    EXPECT_EQ(s->mana, r.mana) << id;
    EXPECT_EQ(s->category, r.category) << id;
    // Only the length is checked, so a wording change needs no edit here.
    EXPECT_GT(s->description.size(), 20u) << id;
  }
  // The battle handles each spell only under its own target kind.
  const std::map<int, std::set<int>> kinds = {
      {1, {1, 2, 4, 5, 8, 14, 16, 17}}, {2, {3, 6, 7, 9, 12, 13, 15}}, {3, {10, 11}}};
  // The three sets hold 8, 7 and 2 ids, together each of the 17 once. They repeat the target
  // column above, so a changed target has to be changed in both places.
  for (const auto& [kind, ids] : kinds)
    for (int id : ids) EXPECT_EQ(bv::spell(id)->target, kind) << "spell " << id;
  // A cure names a status some other spell lays, never its own.
  for (int id = 1; id <= 17; ++id) {
    int c = bv::spell(id)->cures;
    // 0 means the spell cures nothing; spell(0) is null and must not be followed.
    if (c == 0) continue;
    EXPECT_NE(c, id);
    ASSERT_NE(bv::spell(c), nullptr);
    // The icon serves as the sign that a spell leaves a status: a cure pointing at Heal (id 1),
    // whose icon is empty, would fail.
    EXPECT_FALSE(bv::spell(c)->icon.empty()) << "spell " << id << " cures " << c;
  }
  EXPECT_EQ(bv::spell(0), nullptr);
  EXPECT_EQ(bv::spell(18), nullptr);
}

TEST(Items, SlotsClassesBonusesAndLabels) {
  const auto& t = tables();
  ASSERT_EQ(t.items.size(), 16u);
  const std::set<std::string> keys = {"uAtt", "uDef", "uAcc", "uSpd", "att", "def", "int"};
  const char* slots[4] = {"hat", "back", "left", "right"};
  std::set<std::string> names;
  for (int id = 1; id <= 16; ++id) {
    const bv::ItemRecord* it = bv::item(id);
    ASSERT_NE(it, nullptr);
    // Integer division puts four ids in a row into each slot: 1 to 4 are hats, 5 to 8 go on the
    // back, 9 to 12 left and 13 to 16 right.
    EXPECT_EQ(it->slot, slots[(id - 1) / 4]) << id;
    EXPECT_EQ(it->cls, 1) << id;
    EXPECT_TRUE(t.i_c_colors.count(it->cls)) << id;
    EXPECT_FALSE(it->bonus.empty()) << id;
    for (const auto& [k, v] : it->bonus) {
      // A misspelt key would have no label in items_att, which is checked against the same set
      // below.
      EXPECT_TRUE(keys.count(k)) << id << " " << k;
      EXPECT_GT(v, 0) << id << " " << k;
    }
    EXPECT_TRUE(names.insert(it->name).second) << "duplicate item name " << it->name;
  }
  EXPECT_EQ(bv::item(0), nullptr);
  EXPECT_EQ(bv::item(17), nullptr);
  // A label for every bonus key, ending in ": " so the value can follow.
  ASSERT_EQ(t.items_att.size(), keys.size());
  // With the sizes equal, finding each key also rules out labels for unknown keys.
  for (const auto& k : keys) {
    ASSERT_TRUE(t.items_att.count(k)) << k;
    const std::string& label = t.items_att.at(k);
    // For a label under two characters the unsigned size() - 2 wraps round and substr throws,
    // which fails the test as well.
    EXPECT_EQ(label.substr(label.size() - 2), ": ") << k;
  }
  EXPECT_EQ(t.items_att.at("uAtt"), "Unit attack: ");
}

TEST(Horses, SevenMountsCamelAndWingedHorseOverTheRider) {
  const auto& h = tables().horses;
  ASSERT_EQ(h.size(), 7u);
  // Compares booleans, so a nonzero order on another mount fails just as a zero on 5 or 6 does.
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(h[n - 1].order != 0, n == 5 || n == 6) << n;
}

TEST(Lookups, UnknownIdsAndTiersGiveNothing) {
  EXPECT_EQ(bv::country("atlantisball"), nullptr);
  EXPECT_EQ(bv::unitType("atlantisball", 1), nullptr);
  EXPECT_EQ(bv::unitType("polandball", 0), nullptr);
  // Tiers run from 1 to 5, so 0 and 6 lie just outside.
  EXPECT_EQ(bv::unitType("polandball", 6), nullptr);
  // A hero's country need not have units: parisball has none at tier 1, and its hero row names
  // franceball in the last field.
  EXPECT_EQ(bv::unitType("parisball", 1), nullptr);
  ASSERT_NE(bv::unitType("polandball", 5), nullptr);
  EXPECT_EQ(bv::unitType("polandball", 5)->name, "Winged Hussar");
  EXPECT_FALSE(bv::isArcher("atlantisball", 4));
  EXPECT_FALSE(bv::isFast("atlantisball", 5));
  EXPECT_EQ(bv::leftFolder("parisball"), "parisball/alt");
  EXPECT_EQ(bv::leftFolder("polandball"), "polandball");
  // A name without a folder of its own comes back unchanged, even when no such country exists.
  EXPECT_EQ(bv::leftFolder("atlantisball"), "atlantisball");
}

// The index behind country() must follow the table when a caller edits or
// replaces it through tablesMut(), as the battle tests do.
TEST(Lookups, FollowTheTableAfterEdits) {
  auto& t = bv::tablesMut();
  // A copy, not a reference, or the erase below would change it too.
  const auto saved = t.countries;
  t.countries.erase(t.countries.begin());  // every row moves up one place
  // polandball held the first row, so it is the one erased.
  EXPECT_EQ(bv::country("polandball"), nullptr);
  ASSERT_NE(bv::country("greeceball"), nullptr);
  // Comparing addresses proves that the lookup points into the live table at the row's new place,
  // not at a copy or at the old position.
  EXPECT_EQ(bv::country("greeceball"), &t.countries[0].second);
  // Neither the size nor the buffer changes here, so an index that watched only those would now
  // return the wrong country.
  std::swap(t.countries[0], t.countries[1]);  // reordered in place, same size
  EXPECT_EQ(bv::country("greeceball"), &t.countries[1].second);
  EXPECT_EQ(bv::country("byzantineball"), &t.countries[0].second);
  // Appending may move the rows to a new buffer, which makes pointers from earlier lookups
  // invalid; the next line looks the row up afresh.
  t.countries.emplace_back("atlantisball", bv::CountryRecord{});
  EXPECT_EQ(bv::country("atlantisball"), &t.countries.back().second);
  // Same size again, possibly in the same buffer: found after tablesMut().
  bv::tablesMut().countries = saved;
  ASSERT_NE(bv::country("polandball"), nullptr);
  EXPECT_EQ(bv::country("polandball"), &t.countries[0].second);
  // unitType must follow the restored rows as well, not only country.
  EXPECT_EQ(bv::unitType("greeceball", 3)->name, "Hoplite");
}

}  // namespace
