// The hero's spell list: opening, pages, tints, the description strip and
// choosing a spell.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/battle/battle.h"
#include "game/data/tables.h"
#include "support/harness.h"

namespace {

using bv::G;

// The field is 480 wide and mirrored, so side 2's mount is reached at 480 - kHeroX = 408.
constexpr float kHeroX = 72, kHeroY = 130;       // side 1's mount
// The two arrows lie on either side of x = 240, which is the split arrowAlphas() uses to tell them
// apart.
constexpr float kNextX = 276, kPrevX = 204, kArrowY = 52;

// Columns and rows count from 1, and column 3 is centred on 240: cellPosX(1) = 240 - 2 * 78 = 84,
// cellPosY(1) = 60 + 46 = 106.
float cellPosX(int i) { return 240 + (i - 3) * 78.0f; }
float cellPosY(int j) { return 60 + j * 46.0f; }

// Each test starts from a drawn battle with the list closed. Both heroes know the same spells and
// have 500 mana, so a cell shows red or green only for what the test itself changes.
class SpellListTest : public bvt::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto& g = G();
    bv::HeroType t;
    t.country = "polandball";
    t.intel = 20;
    g.heroes = {t, t};
    std::vector<int> all;
    // Seventeen ids overfill one page of fifteen by two, which gives the paging tests a second
    // page.
    for (int i = 1; i <= 17; ++i) all.push_back(i);
    g.heroes_ = {bv::FastBattleHero{1, 1, all, {}, 500, 5, {}},
                 bv::FastBattleHero{2, 2, all, {}, 500, 5, {}}};
    bv::Battle b = bv::freshBattle();
    b.mode = 1;
    b.hero = {1, 2};
    b.ground = "forest";
    bv::BattleStack s;
    s.country = "polandball";
    s.count = s.startCount = 5;
    // The cell gets its own copy here, so s can be turned into side 2's stack below without
    // touching side 1's.
    b.cell(2, 1) = s;
    s.side = 2;
    s.facing = -1;
    b.cell(2, 11) = s;
    // The battle must be stored in the global state before displayBattle(), which takes no
    // argument and draws from there.
    g.battle = b;
    bv::displayBattle();
  }
  // The tints of the 15 cell faces in drawing order.
  static std::vector<std::string> faces() {
    std::vector<std::string> out;
    for (const eng::Obj& o : eng::drawList()) {
      // Faces are recognised only by being rectangles of alpha 0.25. Anything else drawn that way
      // would be counted too, so callers check for exactly 15 before they index.
      if (o.kind() != eng::Kind::Rect || std::abs(o.alpha() - 0.25f) > 1e-4) continue;
      eng::Color c = o.fill();
      out.push_back(c.r == 0 && c.g == 1 ? "green" : c.r == 1 && c.g == 0 ? "red" : "blank");
    }
    return out;
  }
  // Matches the whole text, so a list drawn twice shows up as a count of 2.
  static int textCount(const std::string& s) {
    int n = 0;
    for (auto& t : bvt::texts()) n += t.text == s;
    return n;
  }
  // Alphas of the page arrows, {previous, next}.
  static std::pair<float, float> arrowAlphas() {
    // -1 stands for an arrow that was not drawn; it can equal neither the dimmed 0.5 nor the full
    // 1.0 the tests expect.
    std::pair<float, float> a{-1, -1};
    for (auto& i : bvt::images()) {
      if (i.path.find("img/arrow.png") == std::string::npos) continue;
      (i.x < 240 ? a.first : a.second) = i.alpha;
    }
    return a;
  }
};

// A zero drops its own part together with the separator, and two zeros leave an empty line.
TEST(SpellInfoLine, TurnsAndCost) {
  struct {
    int turns, cost;
    const char* line;
  } cases[] = {{3, 20, "Turns: 3 | Mana cost: 20"},
               {0, 20, "Mana cost: 20"},
               {3, 0, "Turns: 3"},
               {0, 0, ""}};
  for (auto& c : cases) EXPECT_EQ(bv::spellInfoLine(c.turns, c.cost), c.line);
}

TEST_F(SpellListTest, CastableNeedsManaAndNoCooldown) {
  // Read from the table so that the rows sit exactly on the limit: mana equal to the cost is
  // enough, one less is not.
  const int cost = bv::spell(13)->mana;
  struct {
    int mana;
    bool cooldown;
    bool castable;
  } cases[] = {{cost, false, true}, {cost - 1, false, false}, {500, true, false}};
  // The last row has plenty of mana, so only the cooldown can refuse it.
  for (auto& c : cases) {
    G().heroes_[0].mana = c.mana;
    G().battle->cooldowns[0].clear();
    if (c.cooldown) G().battle->cooldowns[0][13] = 2;
    EXPECT_EQ(bv::castable(1, 13), c.castable) << c.mana << " " << c.cooldown;
  }
  // Side 2's cooldown does not bind side 1; a side without a hero casts nothing.
  G().battle->cooldowns[0].clear();
  // Cooldowns are indexed by side - 1 and then by spell id, so this entry belongs to side 2.
  G().battle->cooldowns[1][13] = 2;
  EXPECT_TRUE(bv::castable(1, 13));
  // Hero 0 means the side has none. Spell 1 is asked for next because it has no cooldown, which
  // leaves the missing hero as the only reason to refuse.
  G().battle->hero[0] = 0;
  EXPECT_FALSE(bv::castable(1, 1));
}

TEST_F(SpellListTest, PagesOfFifteen) {
  struct {
    int spells;
    int pageOneLive;
    bool twoPages;
  } cases[] = {{0, 0, false}, {15, 15, false}, {17, 15, true}};
  // Fifteen spells fill a page exactly and must not create a second one; seventeen leave two for
  // page two.
  for (auto& c : cases) {
    SCOPED_TRACE(c.spells);
    auto& list = G().heroes_[0].spells;
    list.clear();
    for (int i = 1; i <= c.spells; ++i) list.push_back(i);
    G().arrows[8] = 0;
    bv::displayBattle();
    bvt::tap(kHeroX, kHeroY);
    ASSERT_EQ(G().inSpells, 1);
    auto f = faces();
    ASSERT_EQ(f.size(), 15u);
    EXPECT_EQ(std::count(f.begin(), f.end(), "green"), c.pageOneLive);
    // An arrow is dimmed to 0.5 when there is no page in its direction, so on page one the
    // previous arrow is dimmed in every row.
    EXPECT_EQ(arrowAlphas(), (std::pair<float, float>{0.5f, c.twoPages ? 1.0f : 0.5f}));
    if (!c.twoPages) continue;
    bvt::tap(kNextX, kArrowY);
    f = faces();
    ASSERT_EQ(f.size(), 15u);  // the first page's cells are gone
    // 17 - 15 = 2 spells remain, so f[1] is the last live cell and f[2] the first blank one.
    EXPECT_EQ(std::count(f.begin(), f.end(), "green"), 2);
    EXPECT_EQ(f[0], "green");
    EXPECT_EQ(f[2], "blank");
    EXPECT_EQ(textCount("Spells"), 1);
    EXPECT_EQ(textCount("Exit"), 1);
    EXPECT_EQ(arrowAlphas(), (std::pair<float, float>{1.0f, 0.5f}));
    bvt::tap(kPrevX, kArrowY);
    f = faces();
    EXPECT_EQ(std::count(f.begin(), f.end(), "green"), 15);
  }
}

TEST_F(SpellListTest, OpensOnlyForTheSideToMoveAndOnce) {
  bvt::tap(480 - kHeroX, kHeroY);  // side 2's hero while side 1 moves
  EXPECT_EQ(G().inSpells, 0);
  EXPECT_FALSE(bvt::showsText("Spells"));
  bvt::tap(kHeroX, kHeroY);
  bvt::tap(kHeroX, kHeroY);  // again while open: still one list
  EXPECT_EQ(textCount("Spells"), 1);
  EXPECT_EQ(faces().size(), 15u);
  // Stacks take no touches while the list is open.
  bvt::advance(1000);
  // Column 1, row 2 holds side 1's own stack from SetUp(), so the open list is what keeps it from
  // being selected.
  bv::BattleTouch t;
  t.posx = 1;
  t.posy = 2;
  bv::ballTouch(t);
  EXPECT_EQ(G().selectedBall.a, 0);
  // Exit closes it and redraws the field.
  bvt::tap(390, 25);
  EXPECT_EQ(G().inSpells, 0);
  EXPECT_FALSE(bvt::showsText("Spells"));
}

TEST_F(SpellListTest, OpensOnlyLeftOrRightOfTheCentreLineForTheSideToMove) {
  struct {
    int side;
    float x;
    bool opens;
  } cases[] = {{1, 239, true}, {1, 240, false}, {1, 241, false},
               {2, 241, true}, {2, 240, false}, {2, 239, false}};
  // The line at 240 itself belongs to neither side. heroTouch() is called directly, so the result
  // depends on x and the side to move, not on hitting a mount.
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " at " + std::to_string(c.x));
    G().battle->side = c.side;
    // A row that opened the list leaves inSpells at 1, so it is reset before the field is drawn
    // again.
    G().inSpells = 0;
    bv::displayBattle();
    eng::Touch t;
    t.phase = eng::Phase::Ended;
    t.x = c.x;
    t.y = 160;
    bv::heroTouch(t);
    EXPECT_EQ(G().inSpells, c.opens ? 1 : 0);
    EXPECT_EQ(bvt::showsText("Spells"), c.opens);
  }
  // The page callback opens the list of the side to move, also for side 2.
  G().inSpells = 0;
  bv::displayBattle();
  // The last table row left side 2 to move, so this call opens the list for side 2.
  bv::heroTouchAlt();
  EXPECT_EQ(G().inSpells, 1);
  EXPECT_TRUE(bvt::showsText("Mana: 500"));
}

TEST_F(SpellListTest, ListDrawsOverTheFieldInItsLayers) {
  // Compares the object itself, not its text, and a text that was not found counts as not in the
  // layer.
  auto inLayer = [](int layer, const bvt::Shown* s) {
    if (!s) return false;
    for (const eng::Obj& o : G().img_array[layer])
      if (o == s->obj) return true;
    return false;
  };
  bvt::tap(kHeroX, kHeroY);
  EXPECT_TRUE(bvt::findImage("img/maps/forest.png"));  // the field stays under the list
  for (const char* s : {"Spells", "Mana: 500", "Exit", "Spell info"}) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(inLayer(1, bvt::findText(s)));
  }
  int arrows = 0;
  // valid() comes first so that path() is not asked of an object that is already gone.
  for (const eng::Obj& o : G().img_array[3]) arrows += o.valid() && o.path().ends_with("img/arrow.png");
  EXPECT_EQ(arrows, 2);
  const bv::SpellRecord& first = *bv::spell(1);
  bvt::press(cellPosX(1), cellPosY(1));
  EXPECT_TRUE(inLayer(2, bvt::findText(bv::spellInfoLine(first.turns, first.mana))));
  // Let go away from the cells, so no spell is chosen and the list stays open for the page turn.
  bvt::release(400, 300);
  // A page turn leaves the field, one list and two arrows.
  bvt::tap(kNextX, kArrowY);
  EXPECT_TRUE(bvt::findImage("img/maps/forest.png"));
  EXPECT_EQ(textCount("Spells"), 1);
  arrows = 0;
  // Counts every live object in the layer, not just arrows, so leftovers of the first page would
  // raise the number above 2.
  for (const eng::Obj& o : G().img_array[3]) arrows += o.valid();
  EXPECT_EQ(arrows, 2);
}

// Only Ended with a spell id while the list is open chooses. Began and Moved describe, and the
// other touches on an open list take the description down.
TEST_F(SpellListTest, SpellTouchByPhase) {
  const bv::SpellRecord& heal = *bv::spell(1);
  const std::string line = bv::spellInfoLine(heal.turns, heal.mana);
  struct {
    eng::Phase phase;
    int id;
    int inSpells;
    bool describes, chooses;
  } cases[] = {
      {eng::Phase::Began, 1, 1, true, false},     {eng::Phase::Moved, 1, 1, true, false},
      {eng::Phase::Cancelled, 1, 1, false, false}, {eng::Phase::Ended, 0, 1, false, false},
      {eng::Phase::Began, 0, 1, false, false},    {eng::Phase::Ended, 1, 0, false, false},
      {eng::Phase::Ended, 1, 1, false, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string((int)c.phase) + " id " + std::to_string(c.id));
    G().spellid = 0;
    G().wait = 0;
    bv::displayBattle();
    bvt::tap(kHeroX, kHeroY);
    bvt::press(cellPosX(1), cellPosY(1));  // a description is up
    ASSERT_TRUE(bvt::showsText(line));
    // Set after the list is on screen, so the row with 0 tests the flag alone: the touch must then
    // choose nothing.
    G().inSpells = c.inSpells;
    // Planted after the press, because a press on a cell already drops the selection; this way
    // spellTouch() has to clear it itself.
    G().selectedBall = bv::Selection{1, 2, {}, 0};
    eng::Touch t;
    t.phase = c.phase;
    bv::spellTouch(t, c.id);
    EXPECT_EQ(G().spellid, c.chooses ? 1 : 0);
    if (c.inSpells == 1) {
      EXPECT_EQ(G().selectedBall.a, 0);
      EXPECT_EQ(G().selectedBall.b, 0);
      EXPECT_EQ(bvt::showsText(line), c.describes);
    }
  }
}

TEST_F(SpellListTest, PressDescribesReleaseChoosesOnlyCastable) {
  // The test relies on the spell table here: spell 1 must cost at most 12 and spell 2 more than
  // 12.
  G().heroes_[0].mana = 12;  // Heal (first cell) affordable, the second cell not
  const bv::SpellRecord& second = *bv::spell(2);
  G().selectedBall = bv::Selection{1, 2, {}, 0};
  bvt::tap(kHeroX, kHeroY);
  EXPECT_EQ(faces()[0], "green");
  EXPECT_EQ(faces()[1], "red");
  const std::string line = bv::spellInfoLine(second.turns, second.mana);
  bvt::press(cellPosX(2), cellPosY(1));
  EXPECT_TRUE(bvt::showsText(line));
  EXPECT_EQ(G().selectedBall.a, 0);  // a stack selected before is dropped
  // Releasing on a spell that cannot be cast only removes its description; the list stays open for
  // another pick.
  bvt::release(cellPosX(2), cellPosY(1));
  EXPECT_FALSE(bvt::showsText(line));
  EXPECT_EQ(G().spellid, 0);
  EXPECT_EQ(G().inSpells, 1);
  // A castable spell: chosen, the screen clears and the field comes back 1 ms later.
  bvt::tap(cellPosX(1), cellPosY(1));
  EXPECT_EQ(G().spellid, 1);
  EXPECT_EQ(G().inSpells, 0);
  EXPECT_EQ(G().wait, 1);
  // Checked before the clock moves, since the redraw is due on the next millisecond and wait stays
  // 1 until then.
  EXPECT_TRUE(bvt::images().empty());
  bvt::advance(1);
  EXPECT_EQ(G().wait, 0);
  EXPECT_TRUE(bvt::findImage("img/maps/forest.png"));
  EXPECT_EQ(G().heroes_[0].mana, 12);  // nothing is paid before the cast
}

}  // namespace
