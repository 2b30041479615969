// A hero's body on the map: taps select, a hold opens "Hero Info"; the
// dialog's stats, experience, worn items and pocket window.
#include "hero_fixture.h"

namespace {

using bv::G;

class HeroInfoTest : public bvt::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    G().sc_local.selected = {0, 0};
    ASSERT_TRUE(bv::displayScenario());
  }
  static bv::HeroType& type(int id) { return G().heroes[hero(id).hid - 1]; }
  // A press on hero 1's body held for ms.
  static void hold(int64_t ms) {
    bvt::press(sx(4), sy(4));
    bvt::advance(ms);
    bvt::release(sx(4), sy(4));
  }
  // Entries of the pocket shown in boxes 1..4 (0 for an empty box).
  static std::vector<int> pocketShown() {
    std::vector<int> out(4, 0);
    for (const bvt::Shown& s : bvt::images())
      if (s.obj.hasNum("number")) out[(int)s.obj.num("number") - 1] = std::stoi(s.path.substr(10));
    return out;
  }
  static void pocketArrow(int n) {
    for (const bvt::Shown& s : bvt::images())
      if (s.path == "img/arrow.png" && s.obj.num("vv") == 51 && s.obj.num("n") == n) {
        bvt::tap(s.x, s.y);
        return;
      }
  }
};

TEST_F(HeroInfoTest, ATapSelectsOrClearsAndAHoldOfHalfASecondOpensTheInfo) {
  hold(499);
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{4, 4}));
  EXPECT_FALSE(bvt::showsText("Hero Info"));
  EXPECT_EQ(arrows().size(), 4u);
  auto body = imageNear("/1.png", sx(4), sy(4));
  ASSERT_TRUE(body.has_value());
  EXPECT_FLOAT_EQ(body->alpha, 0.6f);

  hold(500);
  EXPECT_TRUE(bvt::showsText("Hero Info"));
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{4, 4}));
  EXPECT_EQ(G().jdsajd, 0);
  EXPECT_EQ(G().dontMoveCamera, 1);

  // A built tap: st set to the present clock just before it.
  G().st = eng::nowMs();
  bv::ScTouch e;
  e.hid = 1;
  bv::scHeroTouch(e);
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{0, 0}));
  G().st = eng::nowMs();
  bv::scHeroTouch(e);
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{4, 4}));

  // Another player's hero: nothing.
  at(2, 6, 6);
  ASSERT_TRUE(bv::displayScenario());
  bvt::tap(sx(6), sy(6));
  EXPECT_EQ(G().sc_local.selected, (bv::CellXY{4, 4}));
  EXPECT_FALSE(bvt::showsText("Hero Info"));
}

TEST_F(HeroInfoTest, AHoldSpanningARedrawStillCounts) {
  bvt::press(sx(4), sy(4));
  bvt::advance(300);
  ASSERT_TRUE(bv::displayScenario());
  bvt::advance(300);
  bvt::release(sx(4), sy(4));
  EXPECT_TRUE(bvt::showsText("Hero Info"));
}

TEST_F(HeroInfoTest, StatsGrowWithTheLevelAndExperienceShowsTheNextThreshold) {
  struct Case {
    int att, def, intel, level, xp;
    const char* stats;
    const char* experience;
  } cases[] = {
      {9, 8, 8, 1, 0, "Attack: 9.9\nDefense: 8.8\nInteligence: 8\nMax mana: 40", "Level: 1\nExperience: 0/100"},
      {5, 5, 3, 10, 12600, "Attack: 10\nDefense: 10\nInteligence: 30\nMax mana: 150",
       "Level: 10\nExperience: 12600/18000"},
      {7, 4, 6, 11, 18100, "Attack: 14.7\nDefense: 8.4\nInteligence: 66\nMax mana: 330",
       "Level: 11\nExperience: 18100/18000"},
  };
  for (const Case& c : cases) {
    type(1).att = c.att;
    type(1).def = c.def;
    type(1).intel = c.intel;
    hero(1).level = c.level;
    hero(1).xp = c.xp;
    hero(1).items = {2, 7};  // worn intelligence does not enter the numbers
    bv::heroInfo(0);
    EXPECT_TRUE(bvt::showsText(c.stats)) << textWith("Attack");
    EXPECT_TRUE(bvt::showsText(c.experience)) << textWith("Level");
  }
}

TEST_F(HeroInfoTest, TheLevelAndExperienceLinesEndLeftOfTheBoxes) {
  const float boxesLeft = 376 - 32;
  struct Case {
    int level, xp;
  } cases[] = {{1, 99}, {5, 1999}, {10, 17999}, {11, 18000}, {11, 987654}};
  for (const Case& c : cases) {
    hero(1).level = c.level;
    hero(1).xp = c.xp;
    bv::heroInfo(0);
    const bvt::Shown* t = bvt::findText(textWith("Experience: "));
    ASSERT_NE(t, nullptr) << c.level;
    const eng::Box b = eng::boxOf(t->obj);
    EXPECT_LT(b.cx + b.hw, boxesLeft) << t->text;
    EXPECT_GT(b.cx - b.hw, 192) << t->text;  // inside the dialog
    EXPECT_EQ(t->text, "Level: " + std::to_string(c.level) + "\nExperience: " + std::to_string(c.xp) + "/" +
                           std::to_string(c.level < 11 ? bv::tables().levels[c.level] : 18000));
    EXPECT_GE(t->obj.textSize(), c.level < 5 ? 14 : 11) << t->text;
  }
}

TEST_F(HeroInfoTest, WornItemsShowInTheirBoxesWithTheHandsCrossed) {
  struct Case {
    int item;      // its slot
    float x, y;    // the box it shows in
    const char* label;
  } cases[] = {{5, 376, 60, "BACK"}, {1, 442, 60, "HAT"}, {9, 376, 126, "RIGHT"}, {13, 442, 126, "LEFT"}};
  for (const Case& c : cases) {
    hero(1).items = {c.item};
    bv::heroInfo(0);
    auto pic = imageNear("img/items/" + std::to_string(c.item) + ".png", c.x, c.y - 4);
    ASSERT_TRUE(pic.has_value()) << c.label;
    EXPECT_FLOAT_EQ(pic->obj.xScale(), 0.75f);
    const bvt::Shown* label = bvt::findText(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->x, c.x, 1);
    EXPECT_FLOAT_EQ(label->alpha, 0.5f);
  }
}

TEST_F(HeroInfoTest, ThePocketWindowStepsOneEntryAtATime) {
  hero(1).pocket = {1, 2, 3, 4, 5, 6};
  bv::heroInfo(0);
  EXPECT_EQ(pocketShown(), (std::vector<int>{1, 2, 3, 4}));
  pocketArrow(1);
  EXPECT_EQ(pocketShown(), (std::vector<int>{2, 3, 4, 5}));
  pocketArrow(1);
  EXPECT_EQ(pocketShown(), (std::vector<int>{3, 4, 5, 6}));
  pocketArrow(1);  // dimmed at the end
  EXPECT_EQ(G().arrows[51], 2);
  auto pic = imageNear("img/items/3.png", 336 - 1.5f * 54, 206);
  ASSERT_TRUE(pic.has_value());
  EXPECT_FLOAT_EQ(pic->obj.xScale(), 0.5f);

  // The window belongs to no hero: a shorter pocket shows empty boxes until
  // the left arrow brings it back.
  hero(2).owner = 1;
  hero(2).pocket = {7};
  bv::heroInfo(1);
  EXPECT_EQ(pocketShown(), (std::vector<int>{0, 0, 0, 0}));
  pocketArrow(-1);
  pocketArrow(-1);
  EXPECT_EQ(pocketShown(), (std::vector<int>{7, 0, 0, 0}));

  // A pocket of 40 goes to its last four and no further.
  hero(1).pocket.clear();
  for (int i = 0; i < 40; ++i) hero(1).pocket.push_back(i % 16 + 1);
  bv::heroInfo(0);
  for (int i = 0; i < 45; ++i) pocketArrow(1);
  EXPECT_EQ(G().arrows[51], 36);
  EXPECT_EQ(pocketShown(), (std::vector<int>{5, 6, 7, 8}));  // entries 37..40
}

TEST_F(HeroInfoTest, APocketChoiceStaysWithItsHero) {
  // Hero 1 wears a hat and has chosen another from its pocket.
  hero(1).items = {1};
  hero(1).pocket = {2};
  hero(2).owner = 1;
  hero(2).items = {3};
  hero(2).pocket = {4};
  bv::heroInfo(0);
  bvt::tap(336 - 1.5f * 54, 206);
  ASSERT_EQ(G().jdsajd2, 1);
  ASSERT_TRUE(bvt::showsText("Switch"));
  bv::heroInfo(0);  // the same hero's dialog drawn again keeps it
  EXPECT_TRUE(bvt::showsText("Switch"));

  // Another hero's dialog opens with nothing chosen, and so does the first
  // hero's again after it, also when the list has moved under it.
  bv::heroInfo(1);
  EXPECT_EQ(G().jdsajd2, 0);
  EXPECT_FALSE(bvt::showsText("Switch"));
  bvt::tap(336 - 1.5f * 54, 206);
  ASSERT_EQ(G().jdsajd2, 1);
  std::swap(G().sc_heroes[0], G().sc_heroes[1]);
  bv::heroInfo(1);
  EXPECT_EQ(G().jdsajd2, 0);
  EXPECT_FALSE(bvt::showsText("Switch"));

  // Nor does a choice of the last game follow to the hero of the same id in
  // the next one.
  bv::heroInfo(1);
  bvt::tap(336 - 1.5f * 54, 206);
  ASSERT_EQ(G().jdsajd2, 1);
  fresh();
  hero(1).items = {1};
  hero(1).pocket = {2};
  bv::heroInfo(0);
  EXPECT_EQ(G().jdsajd2, 0);
  EXPECT_FALSE(bvt::showsText("Switch"));
}

TEST_F(HeroInfoTest, TheInfoOfAHeroThatIsGoneIsNotDrawn) {
  G().jdsajd = 7;
  bv::heroInfo();
  EXPECT_FALSE(bvt::showsText("Hero Info"));
  bv::heroInfo(-1);
  EXPECT_FALSE(bvt::showsText("Hero Info"));
  EXPECT_TRUE(bvt::findImage("img/turn.png"));
}

}  // namespace
