// Input the tutorial must take without harm: the back key at every step,
// with "Yes" or "Noes" after it, and touches on everything a lesson is not
// about.
#include <nlohmann/json.hpp>

#include "tutorial/tutorial_fixture.h"

namespace {

using namespace bvt;

const char* const kWelcomeStart = "Welcome to \nBrimvale!";

// Looks for both answers as well as the opening words, so a question drawn without "Noes" or "Yes"
// counts as not shown.
bool welcomeShown() {
  for (const Shown& t : texts())
    if (t.text.rfind(kWelcomeStart, 0) == 0) return showsText("Noes") && showsText("Yes");
  return false;
}
// Layer 64 is where the lesson overlay is drawn; the screens under it use the lower layers.
bool overlayShown() { return !bv::G().img_array[64].empty(); }
// Reads the settings file, not the config in memory, so it tells what was really saved. A file
// that is not JSON makes the parse throw and the test fail.
int storedFlag() { return nlohmann::json::parse(readDoc("cfg"))["Tutorial"]; }

// What a touch that changes nothing leaves as it was.
struct Snapshot {
  // sa and sb are the column and row of the selected stack. The order of the fields matters, since
  // snapshot() fills them by position.
  int step, spellid, inSpells, wait, sa, sb;
  std::vector<int> arrows, ptc;
  std::vector<std::string> cells;
  bool operator==(const Snapshot&) const = default;
};
// GoogleTest finds this by its name and argument type and uses it to print both sides of a failed
// comparison.
void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << "step " << s.step << " spell " << s.spellid << " list " << s.inSpells << " wait " << s.wait
      << " selected " << s.sa << "," << s.sb << " cells";
  for (const auto& c : s.cells) *os << " " << c;
}
Snapshot snapshot() {
  const auto& g = bv::G();
  Snapshot s{g.tutorialStep, g.spellid, g.inSpells, g.wait, g.selectedBall.a, g.selectedBall.b,
             g.arrows, g.tutPtC, {}};
  // The setup lessons have no battle, and then the list of cells stays empty. Empty cells are
  // skipped, so a stack that moves, dies or changes its count alters the list.
  if (g.battle)
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 11; ++c)
        if (const auto& x = g.battle->cell(r, c))
          s.cells.push_back(std::to_string(c) + "," + std::to_string(r) + ":" + x->country +
                            std::to_string(x->count) + "/" + std::to_string(x->side));
  return s;
}

using Points = std::vector<std::pair<float, float>>;
// Takes {column, row}, the other way round from the battle's own cell(row, column).
Points cells(std::initializer_list<std::pair<int, int>> cr) {
  Points out;
  for (auto [c, r] : cr) out.emplace_back(bv::cellX(c), bv::cellY(r));
  return out;
}
// Every selector arrow on screen.
Points arrows() {
  Points out;
  for (const Shown& s : images())
    if (s.path == "img/arrow.png") out.emplace_back(s.x, s.y);
  return out;
}

class TutorialInput : public TutorialTest {
 protected:
  // Taps that the current lesson is not about: none of them changes
  // anything. A point under a touchable highlight is left out.
  void tapsChangeNothing(const Points& points) {
    SCOPED_TRACE("at step " + std::to_string(step()));
    // Read once before the taps. It stays right for the whole list because no tap may change the
    // lesson; the first one that does is reported below.
    auto h = highlight();
    for (auto [x, y] : points) {
      // A touch here would rightly lead to the next lesson, so it proves nothing about stray taps.
      if (h && h->obj.hasHandler() && inside(x, y, h->obj)) continue;
      // Taken before the wait, so the second that passes ahead of the tap must change nothing
      // either. The 50 ms after the tap let a slightly delayed reaction show.
      Snapshot before = snapshot();
      advance(1000);
      tap(x, y);
      advance(50);
      EXPECT_EQ(snapshot(), before) << "a tap at " << x << "," << y;
    }
  }
  void yes() { tap(360, 285); }
  void noes() { tap(120, 285); }
};

}  // namespace

TEST_F(TutorialInput, TapsOnWhatTheLessonIsNotAboutChangeNothing) {
  startTutorialRun();
  const Points buttons{{112, 20}, {368, 20}};
  for (int v = 1; v <= 7; ++v) {
    // Gathered anew for each lesson, as the arrows on screen can differ from one to the next.
    Points p = arrows();
    p.insert(p.end(), buttons.begin(), buttons.end());
    tapsChangeNothing(p);
    tapHighlight();
  }
  // The right side's hero, which takes no touches at any step of the battle.
  const Points heroes{{408, 130}, {412, 105}};
  // After each action of the battle, taps beside what the next one needs.
  std::vector<Points> wrong(15);
  // wrong[i] is tapped once action i of the script has run. This first list serves twice: before
  // any action, at step 7, and again after action 0, at step 8.
  wrong[0] = cells({{11, 1}, {11, 2}, {11, 3}, {1, 2}, {2, 2}, {3, 3}});  // before: enemies at step 7
  wrong[2] = cells({{11, 2}, {11, 3}, {8, 1}, {1, 2}, {5, 2}, {3, 3}});
  wrong[4] = cells({{1, 2}, {1, 3}, {11, 2}, {11, 3}, {6, 3}});
  wrong[6] = cells({{1, 2}, {1, 3}, {7, 2}, {11, 2}, {4, 1}});
  wrong[7] = {{390, 25}, {204, 52}, {276, 52}};  // the list's "Exit" and its page arrows
  // Step 12 wants the spell in column 4 of row 1. The other 14 cells of the list go in here and
  // must do nothing.
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 5; ++i)
      if (i != 4 || j != 1) wrong[8].emplace_back(bv::spellCellX(i), bv::spellCellY(j));
  wrong[8].emplace_back(390, 25);
  wrong[9] = cells({{1, 2}, {1, 3}, {11, 2}, {11, 3}, {6, 2}});
  wrong[11] = cells({{1, 2}, {1, 3}, {11, 2}, {11, 3}, {6, 2}});
  wrong[14] = cells({{1, 2}, {1, 3}, {7, 2}, {11, 2}, {11, 3}});
  // An empty list marks a moment at which nothing is tapped, so the heroes are added only to lists
  // that already have points. Adding them to all would also tap after actions such as 1 and 5,
  // while the battle is still moving.
  for (Points& w : wrong)
    if (!w.empty()) w.insert(w.end(), heroes.begin(), heroes.end());
  tapsChangeNothing(wrong[0]);
  auto script = battleScript();
  for (size_t i = 0; i < script.size(); ++i) {
    SCOPED_TRACE(script[i].what);
    script[i].run();
    ASSERT_EQ(step(), kBattleSteps[i]);
    // the battle's highlights take no touches of their own
    if (auto h = highlight(); h && step() <= 14) {
      EXPECT_FALSE(h->obj.hasHandler());
    }
    if (!wrong[i].empty()) tapsChangeNothing(wrong[i]);
  }
  for (int v = 16; v <= 20; ++v) {
    // The tap comes first here: it draws lesson v and leaves the step at v + 1, so the stray taps
    // meet lessons 16 to 20.
    tapHighlight();
    Points p = arrows();
    p.insert(p.end(), {{80, 110}, {80, 150}, {40, 300}, {440, 300}});
    tapsChangeNothing(p);
  }
  EXPECT_EQ(bv::G().tutPtC[0], 1) << "only step 18 switched row 1";
}

TEST_F(TutorialInput, BackKeyAtTheLessonsOutsideTheBattleThenYesGoesOn) {
  startTutorialRun();
  // The back key leaves the step at v. "Yes" then draws lesson v, and drawing it moves the step to
  // v + 1, so the loop goes through the lessons without touching a highlight.
  for (int v = 1; v <= 6; ++v) {
    SCOPED_TRACE(v);
    back();
    EXPECT_TRUE(welcomeShown());
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(step(), v);
    yes();
    EXPECT_EQ(step(), v + 1);
    EXPECT_TRUE(highlight().has_value());
  }
  tapHighlight();
  playBattle();
  ASSERT_EQ(step(), 16);
  for (int v = 16; v <= 25; ++v) {
    SCOPED_TRACE(v);
    back();
    EXPECT_TRUE(welcomeShown());
    yes();
    EXPECT_EQ(step(), v + 1);
  }
  EXPECT_EQ(storedFlag(), 26);
  back();  // the tutorial is done: the full menu
  EXPECT_FALSE(welcomeShown());
  EXPECT_TRUE(showsText("Credits!"));
  EXPECT_FALSE(overlayShown());
}

TEST_F(TutorialInput, BackKeyInTheBattleThenYesResumesOrStartsItAgain) {
  // "Yes" resumes the battle only where the game was waiting for the person. Before the first
  // touch, during a move or strike, in the computer's turn or just after the spell, it starts
  // again from step 7. The last case resumes at step 15, whose lesson sets 16 as it is drawn.
  struct Case {
    const char* what;
    size_t actions;  // of the battle script before the back key
    int moreMs;      // then this much time
    int after;       // the step after "Yes"
    bool sameBattle;
  } cases[] = {
      {"before the first touch", 0, 0, 7, false},
      {"while the unit moves", 2, 100, 7, false},
      {"in the computer's turn", 2, 1000, 7, false},
      {"at the person's turn of step 8", 3, 0, 8, true},
      {"after the move beside the enemy", 5, 0, 9, true},
      {"while the strike plays", 6, 200, 7, false},
      {"at the hero lesson", 7, 0, 10, true},
      {"in the half second after the spell", 11, 100, 7, false},
      {"at the last attack lesson", 13, 0, 16, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives each case a fresh game, since the cases share one test body.
    TearDown();
    SetUp();
    runToTheBattle();
    // The 3000 is how long the press of step 11 is held, which needs at least two seconds. The
    // other two numbers are the range of script actions, the end left out.
    playBattle(3000, 0, c.actions);
    advance(c.moreMs);
    back();
    EXPECT_TRUE(welcomeShown());
    EXPECT_FALSE(overlayShown());
    advance(5000);  // nothing left behind acts
    EXPECT_TRUE(welcomeShown());
    yes();
    EXPECT_EQ(step(), c.after);
    // Tells a resumed battle from a new one: starting again adds two heroes to the two already
    // there.
    EXPECT_EQ(bv::G().heroes_.size(), c.sameBattle ? 2u : 4u);
    EXPECT_TRUE(lesson().valid());
    if (c.after == 7) {
      // a fresh battle goes on as the first did
      EXPECT_EQ(playBattle(), kBattleSteps);
    }
  }
}

// Which of the battle's hook points are filled, in the table's order.
std::vector<bool> hooksFilled() {
  const bv::BattleHooks& h = bv::battleHooks();
  return {bool(h.stackTouched), bool(h.moveMade),   bool(h.personToMove), bool(h.computerToMove),
          bool(h.statusCast),   bool(h.turnPassed), bool(h.battleOver)};
}

TEST_F(TutorialInput, TheBattlesHooksAreTheTutorialsOnlyWhileItsBattleRuns) {
  const std::vector<bool> all(7, true), none(7, false);
  startTutorialRun();
  EXPECT_EQ(hooksFilled(), none) << "the setup lessons";
  for (int i = 0; i < 7; ++i) tapHighlight();
  EXPECT_EQ(hooksFilled(), all) << "its battle";
  // Three actions end at the person's turn of step 8, a point from which "Yes" resumes the same
  // battle.
  playBattle(3000, 0, 3);
  back();
  EXPECT_EQ(hooksFilled(), none) << "the main menu lets them go";
  yes();
  ASSERT_EQ(step(), 8);
  EXPECT_EQ(hooksFilled(), all) << "the resumed battle takes them again";
  playBattle(3000, 3);
  ASSERT_EQ(step(), 16);
  // The hooks are checked after this tap because it is what leaves the battle for the scenario
  // screens.
  tapHighlight();
  EXPECT_EQ(hooksFilled(), none) << "the scenario lessons";
}

TEST_F(TutorialInput, TheSpellListLessonsStayOverTheQuestionAndNoesEndsTheTutorial) {
  // Eight actions end on step 11 and nine on step 12, both with the spell list open.
  for (size_t actions : {8u, 9u}) {
    SCOPED_TRACE(actions);
    TearDown();
    SetUp();
    runToTheBattle();
    playBattle(3000, 0, actions);
    const int v = step();
    back();
    yes();
    EXPECT_EQ(step(), v);
    EXPECT_TRUE(welcomeShown());
    EXPECT_TRUE(lesson().valid()) << "the step's overlay over the question";
    noes();
    EXPECT_FALSE(welcomeShown());
    EXPECT_TRUE(showsText("Credits!"));
    EXPECT_EQ(storedFlag(), 26);
  }
}

TEST_F(TutorialInput, NoesInTheBattleThenAFastBattleHasNoHints) {
  runToTheBattle();
  playBattle(3000, 0, 1);
  ASSERT_EQ(step(), 8);
  back();
  noes();
  ASSERT_TRUE(showsText("Fast Battle"));
  tap(95, 164);                                    // "Fast Battle"
  tap(bv::setupColumnX(2) + 72, 92);               // side 2: "AI (Easy)"
  tap(458, 22);                                    // accept
  ASSERT_TRUE(bv::battleLive());
  EXPECT_FALSE(bv::G().battle->tutorial);
  EXPECT_FALSE(bv::tutorialActive());
  // The person plays its first stack forward each turn; no hint ever shows.
  for (int turn = 0; turn < 3 && bv::battleLive(); ++turn) {
    tapCell(1, 1 + turn);
    tapCell(2, 1 + turn);
    // Looks 32 times a turn, every 250 ms, so a hint that comes up during a move or the computer's
    // turn and goes again is noticed too.
    for (int ms = 0; ms < 8000; ms += 250) {
      advance(250);
      EXPECT_FALSE(overlayShown());
    }
  }
  // The step still lies in the range of the tutorial's battle, so it is not the step that keeps
  // the hints away here, but the battle not being the tutorial's own.
  EXPECT_EQ(step(), 8);
}

TEST_F(TutorialInput, TheLastLessonEndsOnTheMenuWhateverTheSettingsFile) {
  struct Case {
    const char* what;
    bool lockFolder;
  } cases[] = {{"a settings file without the flag", false}, {"a folder that cannot be written", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    startTutorialRun();
    bv::G().config.erase("Tutorial");
    writeDoc("cfg", R"({"Music":1})");
    if (c.lockFolder) {  // documents "folder" that is a file: every save fails
      writeDoc("blocked", "");
      eng::setDocumentsDir(docPath("blocked"));
    }
    // Step 25 is the last lesson; drawing it sets the flag to 26 and tries to save it.
    bv::G().tutorialStep = 25;
    bv::startTutorial();
    EXPECT_TRUE(showsText("Credits!"));
    EXPECT_TRUE(highlight().has_value());
    EXPECT_EQ(bv::G().config["Tutorial"], 26);
    EXPECT_EQ(step(), 26);
    tapHighlight();
    EXPECT_TRUE(showsText("Credits!"));
    EXPECT_FALSE(highlight().has_value());
    // Compares two truths: the file holds 26 exactly when the folder could be written. In the
    // blocked case only the config in memory has it, and the lesson must end on the menu all the
    // same.
    EXPECT_EQ(readDoc("cfg").find("26") != std::string::npos, !c.lockFolder);
  }
}
