// The countries that can field an army, the fast battle's armies with their
// placement and the heroes' starting mana.
#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/battle_fixture.h"

namespace {

using namespace bvt;

// The tests steer the setup through the selections in g.arrows. As used here, 1 and 2 index the
// two sides' countries in the eligible list, 5 is the type, 6 the tier minus one, 9 and 10 the
// heroes' zero-based catalogue positions, and 52 and 53 the controllers. A country index has
// meaning only together with the type and tier that produced its list.
class SetupTest : public BattleTest {
 protected:
  // Keeps only the first n unit tiers of a country.
  static void cutTiers(const bv::CountryId& c, size_t n) {
    // The min keeps resize from growing a country that has fewer than n units, which would add
    // blank units and make it eligible for tiers it cannot field. An id that is not in the table
    // changes nothing.
    for (auto& [id, rec] : bv::tablesMut().countries)
      if (id == c) rec.units.resize(std::min(n, rec.units.size()));
  }
  static bool contains(const std::vector<bv::CountryId>& l, const bv::CountryId& c) {
    return std::find(l.begin(), l.end(), c) != l.end();
  }
};

// For both types a country fits when it has at least as many unit tiers as the chosen tier. With
// three tiers left, serbiaball passes at tier 3 and drops out at tier 4; with one, greeceball
// passes at tier 1 only.
TEST_F(SetupTest, EligibleCountriesFollowTypeAndTier) {
  cutTiers("greeceball", 1);
  cutTiers("serbiaball", 3);
  struct Case {
    int type, tier;
    bool oneTierUnit, threeTiers;
  } cases[] = {
      {1, 1, true, true},   {1, 2, false, true}, {1, 3, false, true},
      {1, 4, false, false}, {0, 1, true, true},  {0, 3, false, true},
      {0, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " tier " + std::to_string(c.tier));
    auto list = bv::eligibleCountries(c.type, c.tier);
    EXPECT_EQ(contains(list, "greeceball"), c.oneTierUnit);
    EXPECT_EQ(contains(list, "serbiaball"), c.threeTiers);
    EXPECT_TRUE(contains(list, "polandball"));
    // a country without units never fields an army, not even at tier 1
    EXPECT_FALSE(contains(list, "parisball"));
    // the walk keeps the table's order
    std::vector<bv::CountryId> order;
    // Filtering the table by membership gives the eligible countries in table order, each once.
    // Equality with the list therefore also rules out duplicates, which contains() alone would not
    // notice. Country indices in g.arrows rely on this order being stable.
    for (const auto& [id, rec] : bv::tables().countries)
      if (contains(list, id)) order.push_back(id);
    EXPECT_EQ(order, list);
  }
}

// In a type 1 battle each row's tier is one below the row above, but not under 1: tier 5 gives 5,
// 4, 3 and tier 2 gives 2, 1, 1. In a type 0 battle all three rows share the chosen tier.
TEST_F(SetupTest, PrepareBattleRollsEqualArmiesOnTheEdges) {
  struct Case {
    int type, tier;
    int tiers[3];
  } cases[] = {{1, 5, {5, 4, 3}}, {1, 2, {2, 1, 1}}, {1, 1, {1, 1, 1}}, {0, 4, {4, 4, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " tier " + std::to_string(c.tier));
    auto& g = bv::G();
    g.heroes_.clear();
    // The leading numbers are the battle hero's id and its 1-based catalogue position; 500 is the
    // mana and the 5 after it the level. The second hero starts with 50 more mana.
    g.heroes_.push_back({1, 1, {}, {}, 500, 5, {}});
    g.heroes_.push_back({2, 2, {}, {}, 550, 5, {}});
    g.arrows[5] = c.type;
    g.arrows[6] = c.tier - 1;
    g.arrows[1] = 0;
    g.arrows[2] = 1;
    g.arrows[52] = 0;
    g.arrows[53] = 1;
    g.battle = bv::freshBattle();
    g.battle->ground = "snow";
    // Three scripted draws serve two armies: each size is rolled once per row and given to both
    // sides, so row 1 has 12 against 12, row 2 has 7 against 7 and row 3 has 3 against 3.
    eng::scriptRandom({12, 7, 3});
    bv::prepareBattle(1, 2);

    const auto list = bv::eligibleCountries(c.type, c.tier);
    const bv::Battle& b = *g.battle;
    EXPECT_EQ(b.mode, 1);
    EXPECT_EQ(b.hero, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(b.controller, (std::array<int, 2>{0, 1}));
    // The expected sizes repeat the scripted draws in order, which also pins that rows are rolled
    // from top to bottom.
    const int sizes[3] = {12, 7, 3};
    for (int row = 1; row <= 3; ++row) {
      for (int side = 1; side <= 2; ++side) {
        // Cells are addressed as row, then column, both from 1. Side 1 stands in column 1 and side
        // 2 in column 11, facing each other with 1 and -1.
        const auto& s = b.cell(row, side == 1 ? 1 : 11);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->country, list[side - 1]);
        EXPECT_EQ(s->tier, c.tiers[row - 1]);
        EXPECT_EQ(s->count, sizes[row - 1]);
        EXPECT_EQ(s->startCount, sizes[row - 1]);
        EXPECT_EQ(s->side, side);
        EXPECT_EQ(s->facing, side == 1 ? 1 : -1);
        EXPECT_EQ(s->slot, row);
        EXPECT_TRUE(s->effects.empty());
      }
    }
    // The loop above looks only at the edge cells. Counting all 33 cells shows that nothing else
    // was placed: 3 rows times 2 sides is 6.
    int stacks = 0;
    for (int r = 1; r <= 3; ++r)
      for (int col = 1; col <= 11; ++col) stacks += b.cell(r, col).has_value();
    EXPECT_EQ(stacks, 6);
    // The rolled army is also stored in the hero's record, where slots count from 0, so army[1] is
    // the stack standing in row 2.
    EXPECT_EQ(g.heroes_[0].army[1], (bv::ArmySlot{list[0], c.tiers[1], 7}));
  }
}

// Row 1 rolls 10 to 15, row 2 rolls 5 to 15 and row 3 rolls 1 to 10, both ends allowed. Forty
// seeds sample these ranges; the last check in the loop repeats that both sides get the same
// number.
TEST_F(SetupTest, SizesStayInTheirRanges) {
  auto& g = bv::G();
  g.arrows[5] = 1;
  g.arrows[6] = 2;
  for (int seed = 1; seed <= 40; ++seed) {
    eng::seedRandom(seed);
    g.heroes_ = {{1, 1, {}, {}, 500, 5, {}}, {2, 2, {}, {}, 550, 5, {}}};
    g.battle = bv::freshBattle();
    bv::prepareBattle(1, 2);
    const int lo[3] = {10, 5, 1}, hi[3] = {15, 15, 10};
    for (int row = 1; row <= 3; ++row) {
      int n = g.battle->cell(row, 1)->count;
      EXPECT_GE(n, lo[row - 1]);
      EXPECT_LE(n, hi[row - 1]);
      EXPECT_EQ(n, g.battle->cell(row, 11)->count);
    }
  }
}

// A hero gains (int * 5 + 5) / 6 mana in integer division, then is capped at int * 25. With int 22
// the gain is 115 / 6 = 19 and the cap 550: side 1 goes from 500 to 519, while side 2 would reach
// 569 and stops at 550. With int 10 both are cut down to 250, so the cap can also lower the
// starting mana.
TEST_F(SetupTest, StartingManaIsToppedUpAndCapped) {
  struct Case {
    int intel, mana1, mana2;
  } cases[] = {{10, 250, 250}, {22, 519, 550}};
  for (const Case& c : cases) {
    SCOPED_TRACE("int " + std::to_string(c.intel));
    auto& g = bv::G();
    g.heroes[0].intel = c.intel;
    g.heroes[1].intel = c.intel;
    g.heroes_ = {{1, 1, {}, {}, 500, 5, {}}, {2, 2, {}, {}, 550, 5, {}}};
    g.battle = bv::freshBattle();
    bv::prepareBattle(1, 2);
    EXPECT_EQ(g.heroes_[0].mana, c.mana1);
    EXPECT_EQ(g.heroes_[1].mana, c.mana2);
  }
}

// Slots fill the edge column from row 1 to row 3 and then the next column inwards. Index 3 is thus
// slot 4, at row 1 of column 10. The unset index 1 leaves row 2 of the edge column empty instead
// of moving later stacks up.
TEST_F(SetupTest, ArmySlotsGoToTheirCellsAndGapsStayEmpty) {
  bv::Battle b = bv::freshBattle();
  bv::Army army;
  army[0] = bv::ArmySlot{"polandball", 1, 5};
  army[2] = bv::ArmySlot{"polandball", 2, 6};
  army[3] = bv::ArmySlot{"polandball", 3, 7};
  army[4] = bv::ArmySlot{"0", 3, 7};  // country 0: an empty slot
  bv::placeArmy(b, army, 2);
  EXPECT_TRUE(b.cell(1, 11).has_value());
  EXPECT_FALSE(b.cell(2, 11).has_value());
  EXPECT_EQ(b.cell(3, 11)->slot, 3);
  EXPECT_EQ(b.cell(1, 10)->slot, 4);
  EXPECT_EQ(b.cell(1, 10)->facing, -1);
  EXPECT_FALSE(b.cell(3, 10).has_value());
}

// ---- the setup screen -----------------------------------------------------------

std::optional<Shown> imageAt(const std::string& suffix, float x, float y) {
  // The path is matched by its end, so "/1.png" finds any country's first-tier picture. The size
  // test comes first because the subtraction would wrap around for a path shorter than the suffix.
  // Positions may differ by less than half a pixel.
  for (const Shown& i : images())
    if (i.path.size() >= suffix.size() &&
        i.path.compare(i.path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        std::abs(i.x - x) < 0.5f && std::abs(i.y - y) < 0.5f)
      return i;
  return std::nullopt;
}

std::string countryShownAt(float x) {
  // The alpha limit separates the chosen country, drawn opaque, from its neighbours on the same
  // row, which are drawn at 0.4. An empty result means that no chosen country is drawn in that
  // column.
  for (const Shown& i : images())
    if (std::abs(i.x - x) < 0.5f && std::abs(i.y - 150) < 0.5f && i.alpha > 0.9f) return i.path;
  return "";
}

std::vector<std::string> textsOnRow(float y) {
  // The texts keep the order in which texts() reports them and are not sorted by x, so comparisons
  // with a whole row depend on that order.
  std::vector<std::string> out;
  for (const Shown& t : texts())
    if (std::abs(t.y - y) < 0.5f) out.push_back(t.text);
  return out;
}

TEST_F(SetupTest, RollPicksAStandardBattleOfTwoCountriesWithFittingHeroes) {
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    eng::seedRandom(seed);
    bv::rollFastBattle();
    auto& g = bv::G();
    EXPECT_TRUE(showsText("Standard"));
    // The roll is limited to tiers 3 to 5, although the arrows can select 1 to 5.
    const int tier = g.arrows[6] + 1;
    EXPECT_GE(tier, 3);
    EXPECT_LE(tier, 5);
    auto row = textsOnRow(56);
    // The tier's row also holds its label and the neighbouring tiers, so the number is searched
    // for instead of comparing the whole row.
    EXPECT_NE(std::find(row.begin(), row.end(), std::to_string(tier)), row.end());
    const auto list = bv::eligibleCountries(1, tier);
    ASSERT_NE(g.arrows[1], g.arrows[2]);
    for (int side = 1; side <= 2; ++side) {
      const bv::CountryId& c = list.at(g.arrows[side]);
      const bv::HeroType& h = g.heroes.at(g.arrows[8 + side]);
      // A hero can lead its own country and, if set, one additional allowed country. Index 8 +
      // side selects arrow 9 for side 1 and arrow 10 for side 2.
      EXPECT_TRUE(h.country == c || (h.allowed && *h.allowed == c)) << h.name << " for " << c;
      EXPECT_EQ(countryShownAt(bv::setupColumnX(side)), "img/countries/" + c + "/1.png");
    }
    EXPECT_EQ(textsOnRow(92), (std::vector<std::string>{"Human", "Human"}));
    EXPECT_EQ(g.battle->mode, 0);  // the screen keeps a fresh record
  }
}

// The roll draws the tier, side 1's country, side 2's country (again until it
// differs) and then each side's hero among those that can lead its country;
// a country that no hero can lead gets any hero of the catalogue.
TEST_F(SetupTest, RollDrawsInOrderAndFallsBackToAnyHero) {
  auto& g = bv::G();
  // The list must be built for tier 4, the tier scripted below, because the drawn country numbers
  // are positions in that tier's list.
  const auto list = bv::eligibleCountries(1, 4);
  ASSERT_GE(list.size(), 3u);
  std::vector<int> leaders;  // catalogue positions (1-based) of list[2]'s heroes
  for (int i = 0; i < (int)g.heroes.size(); ++i) {
    // Both ways of leading list[1] have to be removed; one hero left with either would make the
    // roll choose from the leaders and skip the fallback.
    if (g.heroes[i].country == list[1] || (g.heroes[i].allowed && *g.heroes[i].allowed == list[1])) {
      g.heroes[i].country = "nobodyball";  // nobody leads list[1]
      g.heroes[i].allowed.reset();
    }
  }
  // This must follow the loop above, which would clear the new allowed country again if hero 3
  // belonged to list[1]. It also makes sure list[2] has a leader who qualifies only through
  // allowed.
  g.heroes[3].allowed = list[2];  // a leader by its allowed country
  for (int i = 0; i < (int)g.heroes.size(); ++i)
    if (g.heroes[i].country == list[2] || (g.heroes[i].allowed && *g.heroes[i].allowed == list[2]))
      leaders.push_back(i + 1);
  // The scripted hero draw is 1, the second entry, so two leaders are needed.
  ASSERT_GE(leaders.size(), 2u);
  const int anyHero = (int)g.heroes.size() - 1;
  // tier 4; side 1 list[2]; side 2 draws list[2] twice, then list[1]; side
  // 1's hero is its second leader; side 2 falls back to the last hero
  eng::scriptRandom({3, 2, 2, 2, 1, 1, anyHero});
  bv::rollFastBattle();
  EXPECT_EQ(g.arrows[5], 1);
  EXPECT_EQ(g.arrows[6], 3);
  EXPECT_EQ(g.arrows[1], 2);
  EXPECT_EQ(g.arrows[2], 1);
  // Draws index the leaders from 0, while leaders holds 1-based positions and the arrow a 0-based
  // one, hence the minus one.
  EXPECT_EQ(g.arrows[9], leaders[1] - 1);
  EXPECT_EQ(g.arrows[10], anyHero);
}

TEST_F(SetupTest, TierRowShowsItsNeighboursWithinOneToFive) {
  struct Case {
    int tier;
    std::vector<std::string> shown;
  } cases[] = {{1, {"1", "2"}}, {3, {"2", "3", "4"}}, {5, {"4", "5"}}};
  for (const Case& c : cases) {
    bv::G().arrows[6] = c.tier - 1;
    bv::fastBattle();
    std::vector<std::string> row;
    // The row's label shares the y of the numbers and is dropped, leaving just the tiers in
    // drawing order.
    for (const std::string& t : textsOnRow(56))
      if (t != "Tier") row.push_back(t);
    EXPECT_EQ(row, c.shown) << "tier " << c.tier;
  }
}

TEST_F(SetupTest, ArrowsStepTheTierAndAShorterListClampsTheCountry) {
  auto& g = bv::G();
  g.arrows[5] = 1;
  g.arrows[6] = 2;
  const auto full = bv::eligibleCountries(1, 3);
  // Four countries leave at least two after the cut, so the clamped choice still has a left
  // neighbour to check.
  ASSERT_GE(full.size(), 4u);
  // the last two countries of the list field no tier 4
  cutTiers(full[full.size() - 1], 3);
  cutTiers(full[full.size() - 2], 3);
  // Side 1 points at the end of the list, the position that stops existing when the list shrinks.
  // With 10 countries it is 9, and after the step to tier 4 only 0 to 7 remain, so it becomes 7.
  g.arrows[1] = (int)full.size() - 1;
  g.arrows[2] = 0;
  bv::fastBattle();
  EXPECT_EQ(countryShownAt(bv::setupColumnX(1)), "img/countries/" + full.back() + "/1.png");

  tap(240 + 72, 56);  // the tier's increment arrow
  EXPECT_EQ(g.arrows[6], 3);
  const auto shorter = bv::eligibleCountries(1, 4);
  ASSERT_EQ(shorter.size(), full.size() - 2);
  EXPECT_EQ(g.arrows[1], (int)shorter.size() - 1);
  EXPECT_EQ(countryShownAt(bv::setupColumnX(1)), "img/countries/" + shorter.back() + "/1.png");
  EXPECT_FALSE(imageAt("/1.png", bv::setupColumnX(1) + 36, 150).has_value()) << "no neighbour past the end";
  ASSERT_TRUE(imageAt("/1.png", bv::setupColumnX(1) - 36, 150).has_value());
  EXPECT_FLOAT_EQ(imageAt("/1.png", bv::setupColumnX(1) - 36, 150)->alpha, 0.4f);

  // the side-2 country arrow steps forward; the type arrow steps back
  tap(bv::setupColumnX(2) + 72, 150);
  EXPECT_EQ(g.arrows[2], 1);
  tap(240 - 72, 24);
  EXPECT_EQ(g.arrows[5], 0);
  EXPECT_TRUE(showsText("One-tier"));
  // the controller of side 2 goes to the computer
  tap(bv::setupColumnX(2) + 72, 92);
  EXPECT_EQ(textsOnRow(92), (std::vector<std::string>{"Human", "AI (Easy)"}));
}

// Every piece of the screen lies whole on it, and no two pieces overlap: the
// arrows, the controller plates, the country pictures, the hero pictures, the
// stats panels and the labels.
TEST_F(SetupTest, EveryPieceIsWholeOnTheScreenAndNothingOverlaps) {
  struct Box {
    std::string what;
    float x0, y0, x1, y1;
  };
  auto boxOf = [](const std::string& what, const eng::Obj& o) {
    // Boxes are built around the object's position as its centre, using the size on the screen.
    float hw = o.contentWidth() / 2, hh = o.contentHeight() / 2;
    return Box{what, o.x() - hw, o.y() - hh, o.x() + hw, o.y() + hh};
  };
  auto join = [](Box& into, const Box& b) {
    into.x0 = std::min(into.x0, b.x0), into.y0 = std::min(into.y0, b.y0);
    into.x1 = std::max(into.x1, b.x1), into.y1 = std::max(into.y1, b.y1);
  };
  for (int seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    eng::seedRandom(seed);
    bv::rollFastBattle();
    std::vector<Box> pieces;
    std::optional<Box> hero[2];
    for (const Shown& i : images()) {
      // Backgrounds and the full-width panel lie under everything else by design and would overlap
      // each piece.
      if (i.path.find("background/") != std::string::npos ||
          (i.path.find("gui_320x160_1") != std::string::npos && i.obj.contentWidth() >= 480))
        continue;
      Box b = boxOf(i.path, i.obj);
      // A hero is drawn from mount, body and attribute pictures that overlap on purpose. Country
      // pictures within one pixel of y 150 belong to the selection row; those elsewhere are hero
      // bodies.
      const bool heroPart = i.path.find("horses/") != std::string::npos ||
                            i.path.find("attributes/") != std::string::npos ||
                            (i.path.find("countries/") != std::string::npos && std::abs(i.y - 150) > 1);
      if (heroPart) {
        // Parts are assigned by screen half and merged into one growing box per side, so the hero
        // is checked as a whole against its surroundings.
        auto& h = hero[i.x < 240 ? 0 : 1];
        if (h)
          join(*h, b);
        else
          h = Box{"hero picture", b.x0, b.y0, b.x1, b.y1};
        continue;
      }
      pieces.push_back(b);
    }
    // The merged boxes can be added only now, when every part has been joined.
    for (auto& h : hero)
      if (h) pieces.push_back(*h);
    for (const Shown& t : texts()) {
      Box b = boxOf("text " + t.text, t.obj);
      // Every text must fit the 480 x 320 screen, but only the three labels join the overlap
      // check.
      EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= 480 && b.y1 <= 320) << b.what;
      if (t.text == "Country" || t.text == "Type" || t.text == "Tier") pieces.push_back(b);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Box& a = pieces[i];
      // Arrows may reach the very edge; panels and pictures keep clear of it.
      const float m = a.what.find("arrow") != std::string::npos ? 0 : 4;
      EXPECT_TRUE(a.x0 >= m && a.y0 >= m && a.x1 <= 480 - m && a.y1 <= 320 - m)
          << a.what << " at " << a.x0 << "," << a.y0 << " - " << a.x1 << "," << a.y1;
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const Box& b = pieces[j];
        // The overlap on an axis is the smaller far edge minus the larger near edge, negative when
        // there is a gap. Boxes collide only if both axes exceed half a pixel: spans 10 to 40 and
        // 39.8 to 60 share 0.2 and merely touch.
        float ox = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
        float oy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
        EXPECT_FALSE(ox > 0.5f && oy > 0.5f) << a.what << " (" << a.x0 << "," << a.y0 << ") and "
                                             << b.what << " (" << b.x0 << "," << b.y0 << ")";
      }
    }
  }
}

// A player's hero edited by hand to 90 million in every stat leads a battle
// like any other: its stats were clamped when the catalogue was read, so the
// mana sums stay small.
TEST_F(SetupTest, AHandEditedHugeHeroLeadsABattleWithSaneMana) {
  bvt::writeDoc("heroes", std::string(R"([{"name":"Huge","country":"polandball","horse":1,)") +
                              R"("attr":[],"att":90000000,"def":90000000,"int":90000000}])");
  bv::reloadHeroes();
  auto& g = bv::G();
  ASSERT_EQ(g.heroes.back().name, "Huge");
  g.arrows[5] = 1;
  g.arrows[6] = 2;
  // Both sides may use the same catalogue hero; each still gets its own battle record.
  g.arrows[9] = g.arrows[10] = (int)g.heroes.size() - 1;
  bv::fastBattle();
  bv::startBattle();
  ASSERT_TRUE(bv::battleLive());
  // Mana is capped at int * 25, so a clamped int bounds it by the stat maximum times 25.
  for (const auto& h : g.heroes_) EXPECT_LE(h.mana, bv::kHeroStatMax * 5 * 5);
}

TEST_F(SetupTest, StatValuesAreColouredByClass) {
  auto& g = bv::G();
  // A higher tier would put numbers such as 4 and 5 on the screen twice, and the lookup by text
  // could return the tier instead of the stat.
  g.arrows[6] = 0;  // tier 1: the tier row shows only 1 and 2
  // The six values are distinct and sit on the class borders: red up to 4, yellow from 5 to 8,
  // green from 9 to 14, magenta from 15.
  g.heroes[0].att = 4, g.heroes[0].def = 5, g.heroes[0].intel = 8;
  g.heroes[1].att = 9, g.heroes[1].def = 14, g.heroes[1].intel = 15;
  g.arrows[9] = 0;
  g.arrows[10] = 1;
  bv::fastBattle();
  struct Case {
    std::string value;
    eng::Color colour;
  } cases[] = {{"4", {1, 0, 0}}, {"5", {1, 1, 0}},  {"8", {1, 1, 0}},
               {"9", {0, 1, 0}}, {"14", {0, 1, 0}}, {"15", {1, 0, 1}}};
  for (const Case& c : cases) {
    const Shown* t = findText(c.value);
    ASSERT_NE(t, nullptr) << c.value;
    eng::Color f = t->obj.fill();
    EXPECT_EQ((std::array<float, 3>{f.r, f.g, f.b}),
              (std::array<float, 3>{c.colour.r, c.colour.g, c.colour.b}))
        << c.value;
  }
}

TEST_F(SetupTest, AcceptStartsABattleAndHeroIdsKeepGrowing) {
  auto& g = bv::G();
  bv::rollFastBattle();
  const auto& grounds = bv::tables().grounds;
  ASSERT_GE(grounds.size(), 4u);
  // The script is set after the roll, whose own draws would otherwise use up the value. Index 3
  // needs the four grounds asserted above.
  eng::scriptRandom({3});  // the battleground is drawn first
  tap(458, 22);
  ASSERT_EQ(g.heroes_.size(), 2u);
  EXPECT_EQ(g.battle->mode, 1);
  EXPECT_EQ(g.battle->ground, grounds[3].battleground);
  EXPECT_NE(findImage("img/maps/" + grounds[3].battleground + ".png"), nullptr);
  for (int side = 0; side < 2; ++side) {
    const bv::FastBattleHero& h = g.heroes_[side];
    // hid counts catalogue positions from 1, so it is one more than the hero's arrow.
    const int intel = g.heroes.at(h.hid - 1).intel;
    const int given = side == 0 ? 500 : 550;
    // For int 20 on side 1 this is min(500 + 105 / 6, 500) = min(517, 500) = 500.
    EXPECT_EQ(h.mana, std::min(given + (intel * 5 + 5) / 6, intel * 25)) << "side " << side + 1;
    EXPECT_TRUE(h.items.empty());
  }
  EXPECT_EQ(g.battle->hero, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(g.heroes_[0].hid, g.arrows[9] + 1);
  EXPECT_EQ(g.heroes_[1].hid, g.arrows[10] + 1);
  EXPECT_EQ((int)g.heroes_[0].spells.size(), bv::spellCount());
  EXPECT_EQ(g.heroes_[0].level, 5);
  EXPECT_EQ(countImages("img/shade.png"), 33);

  bv::fastBattle();
  tap(458, 22);
  // A new battle appends its two heroes and keeps the earlier ones. The battle refers to heroes by
  // id, so the ids continue with 3 and 4.
  ASSERT_EQ(g.heroes_.size(), 4u);
  EXPECT_EQ(g.heroes_[2].id, 3);
  EXPECT_EQ(g.heroes_[3].id, 4);
  EXPECT_EQ(g.battle->hero, (std::array<int, 2>{3, 4}));
}

TEST_F(SetupTest, WithoutFittingCountriesTheScreenSaysSoAndAcceptWaits) {
  // With at most four tiers per country, tier 5 has no candidates while tier 4 still has some.
  for (auto& [id, rec] : bv::tablesMut().countries) rec.units.resize(std::min<size_t>(4, rec.units.size()));
  auto& g = bv::G();
  g.arrows[5] = 0;
  g.arrows[6] = 4;
  bv::fastBattle();
  EXPECT_TRUE(showsText("No country fits this type and tier."));
  tap(458, 22);
  EXPECT_TRUE(g.heroes_.empty());
  EXPECT_EQ(g.battle->mode, 0);

  // the roll never loops: at tier 5 nothing fits, and with one country both
  // sides share it
  bv::rollFastBattle();
  // The rolled tier is not scripted, so the check holds for each outcome: the message must appear
  // at tier 5 and must be absent at tiers 3 and 4.
  EXPECT_EQ(g.arrows[6] + 1 == 5, showsText("No country fits this type and tier."));
  // The full tables come back first, since polandball needs its fifth tier in case the next roll
  // draws tier 5.
  bv::tablesMut().countries = saved_.countries;
  for (auto& [id, rec] : bv::tablesMut().countries)
    if (id != "polandball") rec.units.clear();
  bv::rollFastBattle();
  // With a single candidate, drawing side 2 again until it differs could not end, so both sides
  // take index 0.
  EXPECT_EQ(g.arrows[1], 0);
  EXPECT_EQ(g.arrows[2], 0);
  EXPECT_FALSE(showsText("No country fits this type and tier."));
}

}  // namespace
