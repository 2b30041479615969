// A hero's equipment on the "Hero Info" dialog: wearing, taking off, the
// comparison panel and "Switch"; one item a slot whatever is touched.
#include <algorithm>
#include <random>

#include "hero_fixture.h"

namespace {

using bv::G;

// Items 1-4 are hats, 5-8 backs, 9-12 left hands, 13-16 right hands.
class EquipmentTest : public bvt::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    hero(1).items.clear();
    hero(1).pocket.clear();
  }
  static void show() { bv::heroInfo(0); }
  static void touchPocket(int number) {
    bv::ScTouch e;
    e.number = number;
    e.hid = 0;
    bv::pocketTouch(e);
  }
  static void tapPocket(int number) { bvt::tap(336 + (number - 2.5f) * 54, 206); }
  static void tapSwitch() {
    const bvt::Shown* s = bvt::findText("Switch");
    ASSERT_NE(s, nullptr);
    bvt::tap(s->x, s->y);
  }
  static std::vector<int> worn() { return hero(1).items; }
  static std::vector<int> pocket() { return hero(1).pocket; }
};

TEST_F(EquipmentTest, WearingTakingOffAndSwitching) {
  // A hat in the pocket, nothing worn: touching it wears it.
  hero(1).pocket = {1};
  show();
  tapPocket(1);
  EXPECT_EQ(worn(), (std::vector<int>{1}));
  EXPECT_TRUE(pocket().empty());
  EXPECT_TRUE(imageNear("img/items/1.png", 442, 56).has_value());

  // A second hat is chosen for comparison, then let go, then switched.
  hero(1).pocket = {2};
  show();
  tapPocket(1);
  EXPECT_EQ(G().jdsajd2, 1);
  const bvt::Shown* left = bvt::findText("Thinking Cap");
  const bvt::Shown* right = bvt::findText("Iron Helmet");
  ASSERT_TRUE(left && right);
  EXPECT_LT(left->x, right->x);
  tapPocket(1);
  EXPECT_EQ(G().jdsajd2, 0);
  EXPECT_FALSE(bvt::showsText("Switch"));
  tapPocket(1);
  const float switchY = bvt::findText("Switch")->y;
  bvt::tap(336, switchY);
  bvt::tap(336, switchY);  // the second tap finds nothing to switch
  EXPECT_EQ(worn(), (std::vector<int>{2}));
  EXPECT_EQ(pocket(), (std::vector<int>{1}));
  EXPECT_EQ(G().jdsajd2, 0);

  // Taking off: the worn item goes to the end of the pocket.
  struct Case {
    float x, y;
    std::vector<int> worn, pocket;
  } off[] = {{376, 56, {1}, {9, 5}}, {442, 56, {5}, {9, 1}}};
  for (const Case& c : off) {
    hero(1).items = {5, 1};
    hero(1).pocket = {9};
    G().jdsajd2 = 3;
    show();
    bvt::tap(c.x, c.y);
    EXPECT_EQ(worn(), c.worn);
    EXPECT_EQ(pocket(), c.pocket);
    EXPECT_EQ(G().jdsajd2, 0);
  }

  // Pocket [X, Y, X] with the second X chosen and Z worn in X's slot.
  hero(1).items = {3};
  hero(1).pocket = {1, 5, 1};
  show();
  tapPocket(3);
  tapSwitch();
  EXPECT_EQ(pocket(), (std::vector<int>{1, 5, 3}));
  EXPECT_EQ(worn(), (std::vector<int>{1}));
}

TEST_F(EquipmentTest, TheComparisonColoursEachBonusAgainstTheOtherItem) {
  auto& items = bv::tablesMut().items;
  items[0] = {"Candidate", {{"att", 2}, {"uDef", 1}, {"def", -2}, {"int", 4}}, 1, "hat"};
  items[1] = {"Worn", {{"att", 3}, {"def", -2}, {"int", 0}}, 1, "hat"};
  hero(1).items = {2};
  hero(1).pocket = {1};
  show();
  tapPocket(1);
  struct Line {
    const char* text;
    bool left;
    eng::Color colour;
  } lines[] = {
      {"Attack: +2", true, {1, 86 / 255.0f, 86 / 255.0f}},
      {"Unit defense: +1", true, {58 / 255.0f, 128 / 255.0f, 73 / 255.0f}},
      {"Defense: -2", true, {1, 247 / 255.0f, 125 / 255.0f}},
      {"Intelligence: +4", true, {58 / 255.0f, 128 / 255.0f, 73 / 255.0f}},
      {"Attack: +3", false, {58 / 255.0f, 128 / 255.0f, 73 / 255.0f}},
      {"Intelligence: -0", false, {1, 86 / 255.0f, 86 / 255.0f}},
  };
  for (const Line& l : lines) {
    const bvt::Shown* t = bvt::findText(l.text);
    ASSERT_NE(t, nullptr) << l.text;
    EXPECT_EQ(t->x < 336, l.left) << l.text;
    eng::Color c = t->obj.fill();
    EXPECT_NEAR(c.r, l.colour.r, 1e-3) << l.text;
    EXPECT_NEAR(c.g, l.colour.g, 1e-3) << l.text;
    EXPECT_NEAR(c.b, l.colour.b, 1e-3) << l.text;
  }
  int unitDefence = 0;
  for (const auto& t : bvt::texts()) unitDefence += t.text.starts_with("Unit defense");
  EXPECT_EQ(unitDefence, 1);  // listed only for the item that has it
  const bvt::Shown* name = bvt::findText("Candidate");
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(name->obj.fill().g, 205 / 255.0f, 1e-3);  // class colour
}

TEST_F(EquipmentTest, SeededTouchesKeepOneItemASlotAndTheSameItems) {
  std::mt19937 rng(4711);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int i = 0; i < 12; ++i) hero(1).pocket.push_back(pick(1, 16));
  auto all = [] {
    std::vector<int> v = worn();
    v.insert(v.end(), hero(1).pocket.begin(), hero(1).pocket.end());
    std::sort(v.begin(), v.end());
    return v;
  };
  const std::vector<int> items = all();
  const char* slots[] = {"back", "hat", "left", "right"};
  show();
  for (int n = 0; n < 1000; ++n) {
    switch (pick(0, 5)) {
      case 0: touchPocket(pick(0, 5)); break;
      case 1: tapPocket(pick(1, 4)); break;
      case 2: {
        bv::ScTouch e;
        e.slot = slots[pick(0, 3)];
        e.hid = 0;
        bv::itemTouch(e);
        break;
      }
      case 3:
        if (bvt::showsText("Switch"))
          tapSwitch();
        else
          bv::switchTouch(slots[pick(0, 3)], 0);
        break;
      case 4: bvt::tap(pick(0, 1) ? 336 - 122 : 336 + 122, 206); break;  // the pocket arrows
      default: bvt::tap((float)pick(192, 479), (float)pick(0, 287)); break;
    }
    std::vector<std::string> seen;
    for (int id : worn()) {
      const std::string& s = bv::item(id)->slot;
      ASSERT_EQ(std::count(seen.begin(), seen.end(), s), 0) << "two items in " << s << " at " << n;
      seen.push_back(s);
    }
    ASSERT_EQ(all(), items) << "at touch " << n;
  }
}

}  // namespace
