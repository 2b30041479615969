// The whole tutorial played by touches only, from the welcome question to
// the menu with the hint over "Credits!", and a second run in one process.
#include <nlohmann/json.hpp>

#include "game/scenario/scenario.h"
#include "tutorial/tutorial_fixture.h"

namespace {

using namespace bvt;

// The box around several objects.
eng::Box unionBox(const std::vector<eng::Obj>& objs) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const eng::Obj& o : objs) {
    eng::Box b = eng::boxOf(o);
    x0 = std::min(x0, b.cx - b.hw), x1 = std::max(x1, b.cx + b.hw);
    y0 = std::min(y0, b.cy - b.hh), y1 = std::max(y1, b.cy + b.hh);
  }
  return {(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2};
}
eng::Box region(float x0, float y0, float x1, float y1) {
  return {(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2};
}
bool within(float x, float y, const eng::Box& b) {
  return std::fabs(x - b.cx) <= b.hw && std::fabs(y - b.cy) <= b.hh;
}
// Shown pictures and texts near a height, by picture path or text.
std::vector<eng::Obj> shownAtY(const std::string& what, float y) {
  std::vector<eng::Obj> out;
  for (const Shown& s : images())
    if (s.path == what && std::fabs(s.y - y) < 2) out.push_back(s.obj);
  for (const Shown& s : texts())
    if (s.text == what && std::fabs(s.y - y) < 2) out.push_back(s.obj);
  return out;
}
eng::Box of(const std::vector<eng::Obj>& objs) {
  EXPECT_FALSE(objs.empty());
  return objs.empty() ? region(0, 0, 0, 0) : unionBox(objs);
}
std::optional<eng::Obj> findTextStarting(const std::string& prefix) {
  for (const Shown& s : texts())
    if (s.text.rfind(prefix, 0) == 0) return s.obj;
  return std::nullopt;
}
eng::Box stackArea(int col, int row) {
  const auto& s = bv::G().battle->cell(row, col);
  EXPECT_TRUE(s.has_value()) << "no stack at " << col << "," << row;
  return s ? eng::boxOf(s->area) : region(0, 0, 0, 0);
}

bool overlap(const eng::Box& a, const eng::Box& b) {
  return std::fabs(a.cx - b.cx) < a.hw + b.hw && std::fabs(a.cy - b.cy) < a.hh + b.hh;
}

// What the lesson drawn at step v is about, as the screen shows it.
eng::Box named(int v) {
  const bv::SetupLayout& l = bv::setupLayout();
  switch (v) {
    case 0: return of(shownAtY("One-tier", l.typeY));
    case 1: return of(shownAtY("Human", l.controllerY));
    case 2: return of(shownAtY("img/arrow.png", l.countryY));
    case 3: return of(shownAtY("img/arrow.png", l.tierY));
    case 4: {  // both hero pickers with their stat plates
      std::vector<eng::Obj> pickers = shownAtY("img/arrow.png", l.heroY[0]);
      for (const eng::Obj& o : shownAtY("img/arrow.png", l.heroY[1])) pickers.push_back(o);
      for (int side = 0; side < 2; ++side)
        for (const eng::Obj& o : shownAtY("img/gui_320x160_2.png", l.heroY[side] + l.statsDy)) pickers.push_back(o);
      return of(pickers);
    }
    case 5: {  // the left hero's stat plate
      std::vector<eng::Obj> plate;
      for (const eng::Obj& o : shownAtY("img/gui_320x160_2.png", l.heroY[0] + l.statsDy))
        if (o.x() < 240) plate.push_back(o);
      return of(plate);
    }
    case 6: return of(shownAtY("img/accept.png", l.iconY));
    case 19: return of(shownAtY("img/accept.png", 300));
    case 7: return stackArea(1, 1);
    case 8: return stackArea(4, 2);
    case 9: return of(shownAtY("img/shade.png", bv::cellY(2)));  // checked for column 8 below
    case 10: {  // the left hero
      std::vector<eng::Obj> hero;
      for (const eng::Obj& o : shownAtY("img/countries/britainball/1.png", 105))
        if (o.x() < 240) hero.push_back(o);
      return of(hero);
    }
    case 11: {
      auto mana = findTextStarting("Mana: ");
      EXPECT_TRUE(mana.has_value());
      return mana ? eng::boxOf(*mana) : region(0, 0, 0, 0);
    }
    case 12: return of(shownAtY("Acurated", bv::spellCellY(1)));
    case 13:
    case 14:
    case 15: return stackArea(7, 2);
    case 16: return of(shownAtY(bv::G().maps[0].name, 20));
    case 17: return of(shownAtY(bv::G().tutPtC[0] ? "Easy (CPU) 1" : "Player 1", 110));
    case 18: return of(shownAtY("img/arrow.png", 110));
    case 20: {  // the map's text, which tells its mode
      std::vector<eng::Obj> text;
      for (const Shown& t : texts())
        if (std::fabs(t.y - bv::kSelTextY) < 2) text.push_back(t.obj);
      return of(text);
    }
    case 25: return of(shownAtY("Credits!", 284));
    default: return region(0, 0, 480, 320);
  }
}

// The lesson's panel: 15 wider and higher than its text.
eng::Box lessonPanel() {
  eng::Box b = eng::boxOf(lesson());
  return {b.cx, b.cy, b.hw + 7.5f, b.hh + 7.5f};
}

// What a lesson over the battle must leave in sight: every stack and both
// heroes.
std::vector<eng::Box> battleField() {
  std::vector<eng::Box> out;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c)
      if (const auto& s = bv::G().battle->cell(r, c)) out.push_back(eng::boxOf(s->area));
  for (const Shown& s : images())
    if (s.y < 170 &&
        (s.path.rfind("img/horses/", 0) == 0 || s.path.rfind("img/countries/", 0) == 0))
      out.push_back(eng::boxOf(s.obj));
  return out;
}

// What a lesson over the spell list must leave in sight: the mana, the
// spells and the strip that describes them.
std::vector<eng::Box> spellList() {
  std::vector<eng::Box> out = {region(240 - 210, 246, 240 + 210, 312)};
  if (auto mana = findTextStarting("Mana: ")) out.push_back(eng::boxOf(*mana));
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 5; ++i) out.push_back({bv::spellCellX(i), bv::spellCellY(j), 36, 21});
  return out;
}

void expectLessonClearOf(const std::vector<eng::Box>& boxes) {
  const eng::Box panel = lessonPanel();
  for (const eng::Box& b : boxes)
    EXPECT_FALSE(overlap(panel, b)) << lesson().text() << "\ncovers " << b.cx << "," << b.cy << " (panel " << panel.cx
                                    << "," << panel.cy << " " << 2 * panel.hw << "x" << 2 * panel.hh << ")";
}

class TutorialRun : public TutorialTest {
 protected:
  // The overlay of the lesson drawn at step v: the value after it, the text
  // size, and the frame's centre on what the lesson is about.
  void checkLesson(int v, int valueAfter) {
    SCOPED_TRACE("lesson of step " + std::to_string(v));
    EXPECT_EQ(step(), valueAfter);
    if (v >= 21 && v <= 24) {
      EXPECT_TRUE(findImage("img/tutorial/tutorial_" + std::to_string(v - 20) + ".png"));
      return;
    }
    eng::Obj text = lesson();
    ASSERT_TRUE(text.valid());
    EXPECT_EQ(text.textSize(), v == 5 ? 16 : 20);
    auto h = highlight();
    ASSERT_TRUE(h.has_value());
    EXPECT_TRUE(within(h->x, h->y, named(v))) << "frame at " << h->x << "," << h->y;
    if (v == 9) {
      EXPECT_FLOAT_EQ(h->x, bv::cellX(8));
    }
    // The lesson stands on the screen, clear of what it is about.
    const eng::Box panel = lessonPanel();
    EXPECT_TRUE(within(panel.cx - panel.hw, panel.cy - panel.hh, region(0, 0, 480, 320)) &&
                within(panel.cx + panel.hw, panel.cy + panel.hh, region(0, 0, 480, 320)));
    expectLessonClearOf({named(v)});
    if (v == 11 || v == 12) expectLessonClearOf(spellList());
    if ((v >= 7 && v <= 10) || (v >= 13 && v <= 15)) expectLessonClearOf(battleField());
  }

  nlohmann::json storedCfg() { return nlohmann::json::parse(readDoc("cfg")); }
};

}  // namespace

TEST_F(TutorialRun, WholeRunByTouchesOnly) {
  startTutorialRun();
  for (int v = 0; v <= 6; ++v) {
    checkLesson(v, v + 1);
    tapHighlight();
  }
  checkLesson(7, 7);
  const int size1 = battle().cell(1, 1)->count;

  tapCell(1, 1);  // the hook shows the move lesson
  EXPECT_EQ(step(), 8);
  EXPECT_TRUE(lesson().text().find("lit cell") != std::string::npos);
  expectLessonClearOf(battleField());
  tapCell(4, 2);
  for (int ms = 0; ms < 5000 && bv::G().battle->side != 2; ms += 100) advance(100);
  EXPECT_TRUE(lesson().text().find("computer") != std::string::npos);  // its note
  expectLessonClearOf(battleField());
  computerTurn();
  checkLesson(8, 8);
  EXPECT_TRUE(hasStack(8, 1, 2)) << "the computer's first move lands on (1, 8)";
  EXPECT_EQ(battle().cell(2, 4)->count, size1);

  tapCell(4, 2);
  EXPECT_EQ(step(), 9);
  expectLessonClearOf(battleField());  // the engage lesson again
  tapCell(7, 2);
  advance(1000);
  checkLesson(9, 9);
  auto e = enemiesNextTo(7, 2, 8, 8);
  ASSERT_FALSE(e.empty());
  tapCell(e[0].first, e[0].second);
  computerTurn();
  checkLesson(10, 10);

  advance(1000);
  tap(kHeroBodyX, kHeroBodyY);
  checkLesson(11, 11);
  press(bv::spellCellX(1), bv::spellCellY(1));
  advance(3000);
  release(bv::spellCellX(1), bv::spellCellY(1));
  checkLesson(12, 12);
  tap(bv::spellCellX(4), bv::spellCellY(1));
  checkLesson(13, 13);
  EXPECT_EQ(bv::G().spellid, 4);

  tapCell(7, 2);  // the spell on the own unit
  EXPECT_EQ(step(), 14);
  EXPECT_TRUE(battle().cell(2, 7)->has(4));
  computerTurn();
  checkLesson(14, 15);
  tapCell(7, 2);
  e = enemiesNextTo(7, 2, 7, 8);
  ASSERT_FALSE(e.empty());
  tapCell(e[0].first, e[0].second);
  computerTurn();
  checkLesson(15, 16);
  EXPECT_FALSE(bv::tutorialActive());

  for (int v = 16; v <= 24; ++v) {
    tapHighlight();
    checkLesson(v, v + 1);
  }
  tapHighlight();
  checkLesson(25, 26);
  EXPECT_EQ(storedCfg()["Tutorial"], 26);
  EXPECT_FALSE(bv::G().battle.has_value()) << "the full menu's reset";
  tapHighlight();
  EXPECT_EQ(step(), 26);
  EXPECT_FALSE(highlight().has_value());
  EXPECT_TRUE(showsText("Credits!"));
}

TEST_F(TutorialRun, ASecondRunKeepsTheFirstPressAndTheComputerRow) {
  runToTheBattle();
  playBattle();
  for (int i = 16; i <= 26; ++i) tapHighlight();
  ASSERT_EQ(step(), 26);

  // The question mark, "Yes", and straight through to the spell list.
  tap(144, 40);
  tap(360, 285);
  ASSERT_EQ(step(), 1);
  for (int i = 0; i < 7; ++i) tapHighlight();
  // A quick tap at step 11 is enough now: the first press was long ago.
  EXPECT_EQ(playBattle(0), kBattleSteps);
  tapHighlight();  // step 16
  EXPECT_TRUE(showsText("Easy (CPU) 1"));
  EXPECT_FALSE(showsText("Player 1"));
}

TEST_F(TutorialRun, StepElevenWantsTwoSecondsFromTheFirstPress) {
  struct Case {
    int holdMs;
    int after;
  } cases[] = {{200, 11}, {3000, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holdMs);
    TearDown();
    SetUp();
    runToTheBattle();
    std::vector<int> seen = playBattle(c.holdMs, 0, 9);
    ASSERT_EQ(seen[7], 11);
    EXPECT_EQ(seen[8], c.after);
    EXPECT_TRUE(showsText("Heal")) << "the list stays";
  }
}

// Whatever the game's own rolls were, the tutorial's battle is the same one;
// from the scenario lessons on, the game's rolls go on as they would have.
TEST_F(TutorialRun, TheBattleRollsFromItsOwnSeedAndTheGamesRollsComeBack) {
  struct Run {
    std::vector<std::string> field;
    int after;
  };
  auto run = [&](uint64_t gameSeed) {
    TearDown();
    SetUp();
    eng::seedRandom(gameSeed);
    runToTheBattle();
    Run r;
    for (int row = 1; row <= 3; ++row)
      for (int col : {1, 11})
        r.field.push_back(std::to_string(battle().cell(row, col)->count));
    r.field.push_back(battle().ground);
    EXPECT_EQ(playBattle(), kBattleSteps);
    tapHighlight();  // the scenario lessons
    r.after = eng::rnd(0, 1 << 30);
    return r;
  };
  Run a = run(1), b = run(2);
  EXPECT_EQ(a.field, b.field);
  EXPECT_NE(a.after, b.after);
}
