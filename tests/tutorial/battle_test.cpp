// The tutorial's battle: what its view lets the player touch at each step,
// when the battle's hooks belong to it, dead ends and the end of the battle.
#include <set>

#include "battle/battle_fixture.h"
#include "game/tutorial/overlay.h"
#include "tutorial/tutorial_fixture.h"

namespace {

using namespace bvt;
using Cells = std::set<std::pair<int, int>>;  // {column, row}

// A pictured field as the tutorial's own battle at a step, holding the
// battle's hooks as its start does.
void tutorialField(const std::vector<std::string>& rows, int step) {
  buildField(rows, FieldOptions{.controller = {0, 1}});
  bv::G().battle->tutorial = true;
  bv::takeBattleHooks();
  bv::G().tutorialStep = step;
}

// Stacks and shades whose touch the view listens to.
Cells touchableStacks() {
  Cells out;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c)
      if (const auto& s = bv::G().battle->cell(r, c); s && s->area.hasHandler()) out.insert({c, r});
  return out;
}
Cells touchableShades() {
  Cells out;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c)
      if (bv::G().sh[r - 1][c - 1].hasHandler()) out.insert({c, r});
  return out;
}

class TutorialBattleTest : public BattleTest {};

const std::vector<std::string> kField = {"P1:12 . . . . . . p1:4 . . p1:12",
                                         ".     . . P1:3 . . P1:9 p1:7 . . p1:9",
                                         "P1:2  . . . . . . p1:5 . . p1:2"};

TEST_F(TutorialBattleTest, EachStepLetsOnlyItsStacksAndCellsTakeTouches) {
  struct Case {
    int step;
    Cells stacks, shades;
    bool hero;
  } cases[] = {
      {7, {{1, 1}, {4, 2}}, {{4, 2}, {7, 2}}, false},
      {8, {{1, 1}, {4, 2}}, {{4, 2}, {7, 2}}, false},
      {9, {{8, 1}, {8, 2}, {8, 3}}, {}, false},
      {10, {}, {}, true},
      {13, {{7, 2}}, {}, false},
      {14, {{7, 2}, {8, 1}, {8, 2}, {8, 3}}, {}, false},
      {15, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    tutorialField(kField, c.step);
    bv::G().heroes_[1].hid = 6;  // a hero whose country has a facing-left folder
    bv::displayBattleTUT();
    EXPECT_EQ(touchableStacks(), c.stacks);
    EXPECT_EQ(touchableShades(), c.shades);
    // the left hero (mount and body) only at step 10, the right one never
    auto heroTakes = [](const std::string& path, float x) {
      for (const Shown& s : images())
        if (s.path == path && s.x == x) return s.obj.hasHandler();
      return false;
    };
    const bv::HeroType& left = bv::G().heroes[0];
    const bv::HeroType& right = bv::G().heroes[5];
    EXPECT_EQ(heroTakes("img/horses/" + std::to_string(left.horse) + ".png", 72), c.hero);
    EXPECT_EQ(heroTakes("img/countries/" + left.country + "/1.png", 68), c.hero);
    EXPECT_FALSE(heroTakes("img/horses/" + std::to_string(right.horse) + ".png", 408));
    // side 2's hero body comes from its own folder; no skip, no autoplay
    ASSERT_NE(bv::leftFolder(right.country), right.country);
    EXPECT_TRUE(findImage("img/countries/" + right.country + "/1.png"));
    EXPECT_FALSE(findImage("img/skip_x2.png"));
    EXPECT_FALSE(findImage("img/autoplay.png"));
  }
}

TEST_F(TutorialBattleTest, TheChosenSpellShowsAnInertCancelIcon) {
  tutorialField(kField, 13);
  bv::G().spellid = 4;
  bv::displayBattleTUT();
  const Shown* cancel = findImage("img/exit.png");
  ASSERT_TRUE(cancel);
  EXPECT_FALSE(cancel->obj.hasHandler());
  EXPECT_EQ(cancel->x, 20);
}

TEST_F(TutorialBattleTest, HooksActOnlyInTheTutorialsOwnBattleUpToStep15) {
  struct Case {
    const char* what;
    int step;
    bool tutorialBattle;
    bool active;
  } cases[] = {
      {"step 7 of the tutorial's battle", 7, true, true},
      {"step 15 of it", 15, true, true},
      {"step 16: the scenario lessons", 16, true, false},
      {"step 6: still the setup lessons", 6, true, false},
      {"another battle at step 9", 9, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tutorialField(kField, c.step);
    bv::G().battle->tutorial = c.tutorialBattle;
    EXPECT_EQ(bv::tutorialActive(), c.active);
  }
  // A stack touch in a fast battle at step 7 leaves the step and draws no hint.
  tutorialField(kField, 7);
  bv::G().battle->tutorial = false;
  bv::displayBattle();
  tapCell(1, 1);
  EXPECT_EQ(bv::G().selectedBall.a, 1);
  EXPECT_EQ(bv::G().tutorialStep, 7);
  EXPECT_TRUE(bv::G().img_array[64].empty());
}

TEST_F(TutorialBattleTest, AStepWithNothingToActOnEndsWithTheClosingLesson) {
  struct Case {
    const char* what;
    int step;
    std::vector<std::string> field;
    int selCol = 0, selRow = 0;  // the stack that has just moved
  } cases[] = {
      {"9: no enemy in column 8 beside the moved unit",
       9,
       {"P1:12 . . . . . . . . . p1:12", ". . . . . . P1:9 . . . p1:9", ". . . . . . . . . . p1:2"},
       7,
       2},
      {"13: no own unit on (2, 7)",
       13,
       {"P1:12 . . . . . . . . . p1:12", ". . . . . . . P1:9 . . p1:9", ". . . . . . . . . . p1:2"}},
      {"14: no own unit beside an enemy in columns 7 and 8",
       14,
       {"P1:12 . . . . . P1:9 . . . p1:12", ". . . . . . . . . . p1:9", ". . . . . . . p1:2 . . ."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tutorialField(c.field, c.step);
    if (c.selCol) {
      bv::G().selectedBall.a = c.selCol;
      bv::G().selectedBall.b = c.selRow;
      bv::G().afterMove = 1;
    }
    bv::startTutorial();
    EXPECT_EQ(bv::G().tutorialStep, 16);
    EXPECT_TRUE(lesson().text().find("basic tutorial ends") != std::string::npos);
    EXPECT_TRUE(touchableStacks().empty());
    tapHighlight();
    EXPECT_TRUE(findImage("img/background/menu_5.png")) << "on to the scenario lessons";
  }
}

TEST_F(TutorialBattleTest, TheBattleEndingEarlyGivesTheClosingLessonNotAResult) {
  tutorialField({"P1:12 . . . . . . . . . .", ". . . . . . P1:9 p1:1 . . .", ". . . . . . . . . . ."}, 14);
  bv::displayBattleTUT();
  bv::G().tutorialStep = 15;
  tapCell(7, 2);
  eng::scriptRandom({1, 9, 1});  // sound, damage, a hit
  tapCell(8, 2);
  advance(2000);
  EXPECT_EQ(bv::G().tutorialStep, 16);
  EXPECT_TRUE(lesson().text().find("basic tutorial ends") != std::string::npos);
  EXPECT_FALSE(findImage("img/background/end_1.png"));
  EXPECT_TRUE(bv::battleLive());
}

}  // namespace

// The tutorial played with rolls that make it go wrong: the computer's two
// strikes fell the unit that the last lesson needs.
TEST_F(TutorialTest, AScriptedDeadEndGetsTheClosingLesson) {
  runToTheBattle();
  ASSERT_EQ(playBattle(3000, 0, 5).back(), 9);
  // the person's strike misses; each of the computer's hits for the most
  eng::scriptRandom({1, 0, 10, 1, 9, 1, 1, 9, 1});
  playBattle(3000, 5, 12);  // up to the computer's turn after the spell
  EXPECT_FALSE(hasStack(7, 2, 1));
  EXPECT_EQ(step(), 16);
  EXPECT_TRUE(lesson().text().find("basic tutorial ends") != std::string::npos);
}
