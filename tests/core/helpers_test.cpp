// Shared helpers: pointing angles, names, list helpers, item bonuses and the
// exact rounding of the combat rules.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "game/core/basic.h"
#include "game/core/state.h"
#include "game/data/tables.h"

using namespace bv;

namespace {

TEST(Helpers, GetAngleIsClockwiseFromStraightUp) {
  // A centre away from the origin makes a getAngle that ignored cx and cy fail here.
  const double cx = 100, cy = 50;
  struct Case {
    double dx, dy, degrees;
  };
  // Screen y grows downward, so (0, -1) is straight up. For (3, -4) the length is 5 and the angle
  // is acos(4/5), about 36.87 degrees; (-4, 3) lies 53.13 past straight down, giving 233.13.
  const Case cases[] = {
      {0, -1, 0},   {1, 0, 90},    {0, 1, 180},  {-1, 0, 270},  // boundaries
      {1, -1, 45},  {1, 1, 135},   {-1, 1, 225}, {-1, -1, 315},  // diagonals
      {3, -4, std::acos(4.0 / 5) * 180 / std::numbers::pi},                  // first quadrant, off-axis
      {-4, 3, 180 + std::acos(3.0 / 5) * 180 / std::numbers::pi},            // third quadrant
      {0, 0, 0},                                                  // the centre itself
  };
  for (const Case& c : cases)
    EXPECT_NEAR(getAngle(cx + c.dx, cy + c.dy, cx, cy), c.degrees, 1e-9)
        << "offset " << c.dx << "," << c.dy;
}

TEST(Helpers, FirstToUpperOnlyTouchesALowercaseFirstLetter) {
  // Changing one byte of a multi-byte UTF-8 letter would corrupt it, so such text must come back
  // byte for byte.
  const std::pair<const char*, const char*> cases[] = {
      {"polandball", "Polandball"}, {"", ""},   {"Polandball", "Polandball"},
      {"1ball", "1ball"},           {"z", "Z"}, {" ball", " ball"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // not a letter a-z: unchanged
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(firstToUpper(in), out) << in;
}

TEST(Helpers, ListHelpersMatchByValueAndFirstPosition) {
  // Two entries share spell 5 but differ in their second value, which shows which of them was
  // removed.
  std::vector<StackEffect> effects{{5, 2}, {5, 3}, {7, 1}};
  // The Adv helpers compare the searched value with what this returns, not with the whole entry.
  auto first = [](const StackEffect& e) { return e.spell; };
  EXPECT_TRUE(isInArrayAdv(7, effects, first));
  EXPECT_FALSE(isInArrayAdv(7, std::vector<StackEffect>{}, first));
  EXPECT_TRUE(removefromtableadv(5, effects, first));
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0], (StackEffect{5, 3}));  // only the first match goes
  EXPECT_FALSE(removefromtableadv(9, effects, first));

  // The 8 below is a value, not an index: a list of three has no position 8.
  std::vector<int> attrs{3, 8, 4};
  EXPECT_FALSE(isInArray(1, std::vector<int>{}));
  removefromtable(8, attrs);
  EXPECT_EQ(attrs, (std::vector<int>{3, 4}));
}

// Two known items appended to the item table for the test, then removed.
class HeroBonusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A reference, so the items land in the shared table that getHeroBonus reads.
    auto& items = tablesMut().items;
    saved_ = items;
    items.push_back({"Test sword", {{"att", 2}, {"uDef", 1}}, 1, "right"});
    // Ids count from 1: the size after the push is the new item's id, and its index is one less.
    swordId_ = static_cast<int>(items.size());
    items.push_back({"Test helm", {{"att", 3}}, 1, "hat"});
    helmId_ = static_cast<int>(items.size());
  }
  // Runs even when an assertion failed, so later tests see the original table.
  void TearDown() override { tablesMut().items = saved_; }
  std::vector<ItemRecord> saved_;
  int swordId_ = 0, helmId_ = 0;
};

TEST_F(HeroBonusTest, SumsTheWornItemsBonuses) {
  // With true every key is present, zeros included; att is 2 + 3 = 5. With false only non-zero
  // sums stay, and bonusOf reads a missing key as 0.
  StatBonus expanded = getHeroBonus({swordId_, helmId_}, true);
  EXPECT_EQ(expanded, (StatBonus{{"uAtt", 0}, {"uDef", 1}, {"uAcc", 0}, {"uSpd", 0},
                                 {"att", 5}, {"def", 0}, {"int", 0}}));
  StatBonus sparse = getHeroBonus({swordId_, helmId_}, false);
  EXPECT_EQ(sparse, (StatBonus{{"att", 5}, {"uDef", 1}}));
  EXPECT_EQ(bonusOf(sparse, "def"), 0);
  EXPECT_EQ(bonusOf(sparse, "att"), 5);
}

TEST_F(HeroBonusTest, NoItemsGiveZerosOrNothing) {
  StatBonus zeros = getHeroBonus({}, true);
  EXPECT_EQ(zeros.size(), 7u);
  for (const auto& [k, v] : zeros) EXPECT_EQ(v, 0) << k;
  EXPECT_TRUE(getHeroBonus({}, false).empty());
  // An id that no item has counts as nothing worn.
  EXPECT_TRUE(getHeroBonus({100000}, false).empty());
}

// In doubles 50 * 1.1 is slightly above 55 and 0.29 * 100 slightly below 29, so plain ceil and
// floor would give 56 and 28. The tolerance must stay small, though: 0.000001 still rounds up to
// 1, and 1e12 + 0.5 still splits.
TEST(Helpers, ExactFloorAndCeilSeeTheDecimalValue) {
  struct Case {
    const char* what;
    // 1e12 does not fit in a 32-bit int.
    long long got, want;
  };
  const Case cases[] = {
      {"ceil(50 x 1.1)", ceilExact(50 * 1.1), 55},
      {"ceil(1.2 x ceil(50 x 1.1))", ceilExact(1.2 * ceilExact(50 * 1.1)), 66},
      {"floor(0.29 x 100)", floorExact(0.29 * 100), 29},
      {"floor(4.35 x 100)", floorExact(4.35 * 100), 435},
      {"ceil(1.1 x 1.1 x 100)", ceilExact(1.1 * 1.1 * 100), 121},
      {"floor(-0.29 x 100)", floorExact(-0.29 * 100), -29},
      {"floor(2.5)", floorExact(2.5), 2},
      {"ceil(2.5)", ceilExact(2.5), 3},
      {"ceil(0.000001)", ceilExact(0.000001), 1},
      {"floor(1e12 + 0.5)", floorExact(1e12 + 0.5), 1000000000000LL},
      {"ceil(1e12 + 0.5)", ceilExact(1e12 + 0.5), 1000000000001LL},
      {"ceil(3e7 x 1.1)", ceilExact(3e7 * 1.1), 33000000},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
