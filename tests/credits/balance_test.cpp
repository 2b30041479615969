// The balance reports in the developer log, the unit sheet, and how the
// command line reaches the tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "credits/fixture.h"
#include "engine/services.h"
#include "game/core/state.h"
#include "game/credits/credits.h"

using namespace bv;
using bvt::unit;

namespace {

using Lines = std::vector<std::string>;
using BalanceTest = bvt::TablesTest;

// Indexed by tier minus one. The second number of a Cost is its minerals: setting cost.minerals to
// 1 on the tier-1 unit turns {100, 0} into the {100, 1} expected further down.
const Cost kPrices[5] = {{100, 0}, {250, 0}, {350, 0}, {600, 5}, {1000, 15}};

// Every unit on its stat sum and price, every building on its price.
CountryRecord onTarget() {
  // The baseline has to satisfy checkBalance completely, since each case below changes a few
  // values and expects just those to be listed. A price or sum that is off here would show up in
  // every case.
  CountryRecord c;
  // The arguments are attack, defense, accuracy and speed. Attack is 5 + 10 * i and the other
  // three add 15, so the tiers sum to 30, 40, 50, 60 and 70. For tier 2 that is 25 + 5 + 5 + 5 =
  // 40.
  for (int i = 1; i <= 5; ++i) c.units.push_back(unit(5 + 10 * i, 5, 5, 5, kPrices[i - 1]));
  // Key "m" is the City Hall; "1" to "5" are the dwellings. A case below changes the price of "m"
  // and expects no line for it.
  const std::pair<const char*, Cost> buildings[] = {{"m", {1000, 100}}, {"1", {350, 30}},
                                                    {"2", {500, 50}},   {"3", {1000, 100}},
                                                    {"4", {2200, 150}}, {"5", {4000, 200}}};
  for (const auto& [key, cost] : buildings) c.buildings[key] = CityBuilding{0, 0, key, cost};
  return c;
}

// Clearing the log first means the returned lines come from this report alone, so tests can
// compare the whole list and also catch extra lines.
Lines logged(const std::function<void()>& report) {
  eng::clearLog();
  report();
  return eng::logLines();
}

// Each case damages an on-target country and spells out the exact lines. The order is fixed: units
// before buildings, stats before prices, and several misses of one sort joined on a single line.
TEST_F(BalanceTest, CheckBalanceNamesWhatMissesItsTarget) {
  struct Case {
    const char* what;
    std::function<void(CountryRecord&)> change;
    Lines lines;  // between ">> Now: aball" and ">> Now: heroball"
  };
  const Case cases[] = {
      {"every target met", [](CountryRecord&) {}, {}},
      {"tier-2 sum of 41", [](CountryRecord& c) { c.units[1].sp += 1; },
       {"> Units", "Wrong stats:", " [2] = 41,"}},
      {"two sums",
       [](CountryRecord& c) {
         // Tier 1 drops from 30 to 29 and tier 5 rises from 70 to 72. The report shows the sum
         // reached, not the difference or the stat that caused it.
         c.units[0].att -= 1;
         c.units[4].acc += 2;
       },
       {"> Units", "Wrong stats:", " [1] = 29, [5] = 72,"}},
      {"a unit price", [](CountryRecord& c) { c.units[3].cost = {650, 5}; },
       {"> Units", "Wrong prices:", " [4] = {650, 5},"}},
      {"stats and prices",
       [](CountryRecord& c) {
         // Tier 3 loses its whole defense of 5, so 50 becomes 45. The price change is on another
         // tier, which shows that the two lists are gathered independently.
         c.units[2].def = 0;
         c.units[0].cost.minerals = 1;
       },
       {"> Units", "Wrong stats:", " [3] = 45,", "Wrong prices:", " [1] = {100, 1},"}},
      {"a dwelling price", [](CountryRecord& c) { c.buildings["3"].cost = {999, 100}; },
       {"> Buildings", "Wrong prices:", " [3] = {999, 100},"}},
      {"units then dwellings",
       [](CountryRecord& c) {
         c.units[4].cost = {1000, 16};
         // Dwelling 5 is changed before dwelling 1, yet the expected line names [1] first: the
         // listing follows the keys, not the order of the changes.
         c.buildings["5"].cost = {4000, 0};
         c.buildings["1"].cost = {1, 2};
       },
       {"> Units", "Wrong prices:", " [5] = {1000, 16},", "> Buildings", "Wrong prices:",
        " [1] = {1, 2}, [5] = {4000, 0},"}},
      {"City Hall is not a dwelling", [](CountryRecord& c) { c.buildings["m"].cost = {1, 1}; }, {}},
      {"no buildings at all", [](CountryRecord& c) { c.buildings.clear(); }, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A fresh country per case keeps one case's changes from leaking into the next.
    CountryRecord a = onTarget();
    k.change(a);
    // The empty heroball has neither units nor buildings, so it must produce its heading and
    // nothing else. It also marks where aball's lines end.
    useCountries({{"aball", a}, {"heroball", CountryRecord{}}});
    Lines want = {">> Now: aball"};
    want.insert(want.end(), k.lines.begin(), k.lines.end());
    want.push_back(">> Now: heroball");
    EXPECT_EQ(logged(checkBalance), want);
  }
}

// Two full countries and one with two units; the expected ratios were worked
// out by hand in exact fractions.
class RatioTest : public BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    auto country = [](std::vector<UnitType> units) {
      CountryRecord c;
      c.units = std::move(units);
      return c;
    };
    // The stats of aball and bball add up to 30, 40, 50, 60 and 70, so they pass the sum check
    // while still differing in strength. The second table gives the ranged tiers of each country.
    // Changing any stat or ranged tier here invalidates the ratios expected by the tests below.
    useCountries({{"aball", country({unit(9, 5, 10, 6), unit(12, 8, 12, 8), unit(15, 12, 13, 10),
                                     unit(18, 14, 17, 11), unit(21, 17, 22, 10)})},
                  {"bball", country({unit(8, 6, 10, 6), unit(11, 9, 12, 8), unit(15, 13, 13, 9),
                                     unit(17, 15, 17, 11), unit(21, 21, 16, 12)})},
                  {"cball", country({unit(10, 10, 10, 10), unit(12, 8, 12, 8)})}},
                 {{"aball", {4}}, {"bball", {4, 5}}, {"cball", {2}}});
  }
};

TEST_F(RatioTest, CheckBalanceAdvanceInBothForms) {
  struct Case {
    CountryId id;
    Lines detailed;
    std::string mean;
  };
  const Case cases[] = {
      {"aball", {"-7.74", "-3.393", "0.979", "2.699", "10.297"}, "0.5684"},
      {"bball", {"-7.762", "-3.107", "1.081", "2.346", "4.6"}, "-0.5684"},
      {"cball", {"-1.516", "-4.596", "0", "0", "0"}, "-1.2224"},  // lacks tiers 3 to 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Lines want;
    for (int t = 1; t <= 5; ++t)
      want.push_back("[" + c.id + "] Unit " + std::to_string(t) + " - " + c.detailed[t - 1]);
    EXPECT_EQ(logged([&] { checkBalanceAdvance(c.id, true); }), want);
    EXPECT_EQ(logged([&] { checkBalanceAdvance(c.id); }), Lines{"[" + c.id + "]\t  " + c.mean});
  }
}

// Part 1 goes through all three countries and finds cball's tier 1 at 4 * 10 = 40, where 30 is the
// target. Part 2 leaves cball out because it has only two units.
TEST_F(RatioTest, BalanceCheckFullWritesBothPartsForTheFullCountries) {
  // Stat sums meet their targets but for cball's tier 1; the fixture's
  // prices of nothing at all are not listed.
  const Lines want = {
      "----------", "-- Part 1", "----------",
      "-- Checking if all prices and stats are on proper level",
      ">> Now: aball", ">> Now: bball", ">> Now: cball", "> Units", "Wrong stats:", " [1] = 40,",
      "----------", "-- Part 2", "----------",
      "-- Checking damage ratio = (damage dealt * chance to hit) - (damage received * chance to "
      "get hit)",
      "[aball]\t  0.5684", "[bball]\t  -0.5684"};
  EXPECT_EQ(logged(balanceCheckFull), want);
}

// No countries are put in place here, so this runs on whatever tables() holds by itself. The
// expected lines are built from that table, which lets countries be added without editing the
// test.
TEST(ShippedBalance, MeetsEveryTargetAndRatesEveryFullCountry) {
  Lines got = logged(balanceCheckFull);
  std::vector<CountryId> full;
  Lines now;
  for (const auto& [id, rec] : tables().countries) {
    now.push_back(">> Now: " + id);
    // Five units make a country full, which is the condition for a line in part 2.
    if (rec.units.size() >= 5) full.push_back(id);
  }
  auto part2 = std::find(got.begin(), got.end(), "-- Part 2");
  // The iterator arithmetic below is only valid if the heading was found, so the test has to stop
  // here otherwise.
  ASSERT_NE(part2, got.end());
  // The first four lines are the framed heading and the description; part2 - 1 leaves out the rule
  // above the second heading. What remains must be the country headings alone, as any miss would
  // add lines between them.
  EXPECT_EQ(Lines(got.begin() + 4, part2 - 1), now) << "something misses its target";
  // Three lines come before the ratios: the heading itself, the rule under it and the description
  // of the ratio. After them there is one line per full country, in table order.
  ASSERT_EQ(static_cast<size_t>(got.end() - part2), 3 + full.size());
  for (size_t k = 0; k < full.size(); ++k) {
    const std::string& line = *(part2 + 3 + k);
    SCOPED_TRACE(line);
    std::string head = "[" + full[k] + "]\t  ";
    ASSERT_EQ(line.rfind(head, 0), 0u);
    double v = std::stod(line.substr(head.size()));
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_LT(std::abs(v), 5);  // no country wins or loses by far
  }
}

// ---- the unit sheet ---------------------------------------------------------------
const float kCols[5] = {100, 170, 250, 320, 380};

// Positions are compared exactly, so callers must pass the very coordinates the sheet uses. The
// first match in the draw list wins, and without a match the returned object is not valid(), which
// the tests for empty places rely on.
eng::Obj objAt(eng::Kind kind, float x, float y) {
  for (const eng::Obj& o : eng::drawList())
    if (o.kind() == kind && o.x() == x && o.y() == y) return o;
  return {};
}

std::string textAt(float x, float y) { return objAt(eng::Kind::Text, x, y).text(); }

bool same(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

const eng::Color kCyan{0, 1, 1}, kGreen{0, 1, 0}, kYellow{1, 1, 0}, kRed{1, 0, 0};

class ShowoffTest : public BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    auto country = [](std::vector<std::array<int, 4>> stats) {
      CountryRecord c;
      for (auto s : stats) c.units.push_back(unit(s[0], s[1], s[2], s[3]));
      return c;
    };
    // The stats put averages close to a colour change: attack is 126 / 5 = 25.2 for aball (cyan)
    // but 124 / 5 = 24.8 for bball (green). With cball at three units and heroball at none, only
    // three countries are full.
    useCountries(
        {{"aball", country({{25, 15, 10, 9}, {25, 15, 10, 9}, {25, 15, 10, 9}, {25, 15, 10, 9},
                            {26, 15, 10, 10}})},
         {"bball", country({{24, 14, 9, 25}, {25, 15, 10, 25}, {25, 15, 10, 25}, {25, 15, 10, 25},
                            {25, 15, 10, 25}})},
         {"cball", country({{5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}})},
         {"dball", country({{20, 12, 10, 5}, {20, 12, 10, 5}, {20, 12, 10, 5}, {21, 12, 10, 5},
                            {21, 13, 11, 5}})},
         {"heroball", CountryRecord{}}},
        {{"aball", {4}}, {"bball", {1, 2, 3}}, {"cball", {1}}, {"dball", {2, 5}}, {"heroball", {}}});
  }
  // Both lists run parallel to kCols and need five entries: four stat averages, then the number of
  // ranged tiers.
  void expectAverages(const std::vector<std::string>& shown, const std::vector<eng::Color>& colours) {
    EXPECT_EQ(textAt(46, 270), "Averange");
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      eng::Obj t = objAt(eng::Kind::Text, kCols[k], 270);
      EXPECT_EQ(t.text(), shown[k]);
      EXPECT_TRUE(same(t.fill(), colours[k]));
    }
  }
  void expectGlobal(const std::vector<std::string>& shown) {
    // The colour of the row's own label serves as the reference, so this checks that the global
    // numbers stay uncoloured without fixing which colour the label has.
    eng::Color plain = objAt(eng::Kind::Text, 46, 300).fill();
    EXPECT_EQ(textAt(46, 300), "Global avg");
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(textAt(kCols[k], 300), shown[k]) << k;
      EXPECT_TRUE(same(objAt(eng::Kind::Text, kCols[k], 300).fill(), plain)) << k;
    }
  }
};

TEST_F(ShowoffTest, SheetShowsTheUnitsTheirRangedTiersAndAverages) {
  doShowoff("aball");
  EXPECT_TRUE(bvt::showsText("Aball"));
  const char* heads[] = {"Attack", "Defense", "Accuracy", "Speed", "Archer"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(textAt(kCols[k], 52), heads[k]);
  for (int tier = 1; tier <= 5; ++tier) {
    SCOPED_TRACE(tier);
    // Rows are 38 apart: tier 1 lies at y 90 and tier 5 at 90 + 152 = 242.
    float y = 90 + 38 * (tier - 1);
    eng::Obj pic = objAt(eng::Kind::Image, 48, y);
    EXPECT_EQ(pic.path(), "img/countries/aball/" + std::to_string(tier) + ".png");
    EXPECT_FLOAT_EQ(pic.xScale(), 0.7f);
    EXPECT_EQ(textAt(100, y), tier == 5 ? "26" : "25");
    EXPECT_EQ(textAt(320, y), tier == 5 ? "10" : "9");
    // The last column holds a picture instead of a number. Tier 4 is aball's one ranged tier, so
    // it alone gets the accept mark.
    EXPECT_EQ(objAt(eng::Kind::Image, 380, y).path(), tier == 4 ? "img/accept.png" : "img/exit.png");
  }
  // 25.2 cyan, 15 green, 10 yellow, 9.2 red; one ranged tier yellow.
  expectAverages({"25.2", "15", "10", "9.2", "1"}, {kCyan, kGreen, kYellow, kRed, kYellow});
  // Over aball, bball and dball: 352/15, 210/15, 150/15, 196/15, and 7 ranged
  // tiers over 3 full countries, each cut to two decimals.
  expectGlobal({"23.46", "14", "10", "13.06", "2.33"});

  // Nothing is cleared between the sheets. Objects left over from aball would share these
  // coordinates and could be found instead, so the check also depends on each sheet replacing the
  // one before.
  doShowoff("bball");
  expectAverages({"24.8", "14.8", "9.8", "25", "3"}, {kGreen, kYellow, kRed, kCyan, kCyan});
  doShowoff("dball");
  expectAverages({"20.4", "12.2", "10.2", "5", "2"}, {kGreen, kYellow, kYellow, kRed, kGreen});
}

// Averages divide by five even when units are missing: cball's attack is (5 + 9 + 13) / 5 = 5.4,
// not 9.
TEST_F(ShowoffTest, MissingUnitsAndMissingFullCountriesDrawWhatExists) {
  doShowoff("cball");  // three units
  for (int tier = 4; tier <= 5; ++tier) {
    float y = 90 + 38 * (tier - 1);
    EXPECT_FALSE(objAt(eng::Kind::Image, 48, y).valid()) << tier;
    for (float x : kCols) {
      EXPECT_FALSE(objAt(eng::Kind::Text, x, y).valid()) << tier;
      EXPECT_FALSE(objAt(eng::Kind::Image, x, y).valid()) << tier;
    }
  }
  EXPECT_EQ(textAt(100, 166), "13");
  expectAverages({"5.4", "6", "6.6", "7.2", "1"}, {kRed, kRed, kRed, kRed, kYellow});

  doShowoff("heroball");  // no units, no ranged tier
  expectAverages({"0", "0", "0", "0", "0"}, {kRed, kRed, kRed, kRed, kRed});

  // Index 2 is cball in the order given by the set-up. Left alone in the table, it leaves no full
  // country to divide by, and the global row must then read 0 throughout, the ranged column
  // included, although cball has a ranged tier.
  useCountries({{"cball", tables().countries[2].second}}, {{"cball", {1}}});
  doShowoff("cball");  // no full country anywhere
  expectGlobal({"0", "0", "0", "0", "0"});

  doShowoff("nowhere");  // not in the table: a blank sheet
  EXPECT_TRUE(bvt::showsText("Nowhere"));
  expectAverages({"0", "0", "0", "0", "0"}, {kRed, kRed, kRed, kRed, kRed});
}

// ---- the command line -------------------------------------------------------------
TEST_F(BalanceTest, DevToolValuesAreCheckedBeforeAnythingIsDrawn) {
  // For refused values kind and country are placeholders and are not compared; there the test
  // wants a message instead.
  struct Case {
    std::string value;
    bool ok;
    DevTool::Kind kind;
    CountryId country;
  };
  const Case cases[] = {
      {"compare", true, DevTool::Compare, ""},
      {"balance", true, DevTool::Balance, ""},
      {"showoff=polandball", true, DevTool::Showoff, "polandball"},
      {"showoff=parisball", false, {}, ""},  // a country without units
      {"showoff=", false, {}, ""},
      {"showoff=nowhere", false, {}, ""},
      {"showoff=../../etc/passwd", false, {}, ""},
      {"showoff=polandball/../polandball", false, {}, ""},
      {"showoff=POLANDBALL", false, {}, ""},
      {"showoff", false, {}, ""},
      {"", false, {}, ""},
      {"Compare", false, {}, ""},
      {"balance=1", false, {}, ""},
      {"showoff=" + std::string(100000, 'x'), false, {}, ""},
  };
  for (const Case& c : cases) {
    // One value is over 100000 characters long, so the trace is cut to keep a failure readable.
    SCOPED_TRACE(c.value.substr(0, 40));
    std::string error;
    std::optional<DevTool> tool = parseDevTool(c.value, &error);
    ASSERT_EQ(tool.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(tool->kind, c.kind);
      EXPECT_EQ(tool->country, c.country);
    } else {
      EXPECT_FALSE(error.empty());
      // The limit also applies to the very long value, so a message cannot repeat its input in
      // full.
      EXPECT_LT(error.size(), 80u);  // a short message
    }
  }
  // The error pointer may be null. Dereferencing the result directly relies on these two values
  // having been accepted in the cases above.
  showDevTool(*parseDevTool("showoff=polandball", nullptr));
  EXPECT_TRUE(bvt::showsText("Polandball"));
  bvt::expectEveryPictureDrawn();
  showDevTool(*parseDevTool("compare", nullptr));
  EXPECT_TRUE(bvt::showsText("Tier 5"));
}

}  // namespace
