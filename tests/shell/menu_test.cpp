// Start-up, the splash, the welcome question, the main menu with its toggles,
// news panel and reset, and the back key.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/services.h"
#include "game/core/basic.h"
#include "game/core/menu_route.h"
#include "game/shell/menu.h"
#include "game/core/state.h"
#include "support/harness.h"

using namespace bv;
using bvt::GameTest;
using nlohmann::json;

namespace {

// The line breaks belong to the text: the question is looked up by this whole string, so a change
// of wording or wrapping in the game has to be made here too.
const char* const kWelcome =
    "Welcome to \nBrimvale!\n\nDo you want into tutorial?\n(You can go back to it by "
    "touching\ndark question mark in menu)";
const char* const kDisclaimer =
    "This game is RNG based, as it\nmeant to be. Don't take it too serious!\n\nThis game is "
    "not intended\nto offend anyone.";
// Listed from top to bottom, because the tests work out a button's place from its index: row i is
// centred at y = 84 + 40 * i. "Fast Battle" (i = 2) is therefore tapped at y 164 and "Credits!" (i
// = 5) at y 284.
const char* const kButtons[] = {"Campaign",   "Play Scenario", "Fast Battle",
                                "Map Editor", "Hero Editor",   "Credits!"};
// Tutorial 26 is the value that "Noes" stores. A test that writes this record before startGame
// gets the full menu at once instead of the welcome question.
const char* const kDoneCfg = R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})";

class MenuTest : public GameTest {
 protected:
  // Reads the document back from disk, not G().config, so it proves that a change was saved.
  // Content that is not JSON makes json::parse throw, which fails the test.
  json storedCfg() { return json::parse(bvt::readDoc("cfg")); }
  // Both halves are needed. G().menu may be 1 while the welcome question is up, as
  // WelcomeQuestionResetsNothing arranges, so the flag alone does not prove that the buttons are
  // drawn.
  bool fullMenuShown() {
    for (const char* b : kButtons)
      if (!bvt::showsText(b)) return false;
    return G().menu == 1;
  }
  bool welcomeShown() {
    return bvt::showsText(kWelcome) && bvt::showsText("Noes") && bvt::showsText("Yes");
  }
  // Which splash stage is on screen (0: none).
  int splashStage() {
    // Stages overlap on screen, since the next picture already lies beneath the current one. The
    // checks therefore run from the topmost piece down: popup_2.png is present in stage 1 as well,
    // and the disclaimer in stage 2 as well, so testing either of them first would report a stage
    // too far.
    bool studio = bvt::findImage("popup_1.jpg") != nullptr;
    bool logo = bvt::findImage("popup_2.png") != nullptr;
    bool words = bvt::showsText(kDisclaimer);
    if (studio) return 1;
    if (logo && words) return 2;
    if (words) return 3;
    return 0;
  }
};

TEST_F(MenuTest, FirstStartWritesDefaultsAndTheSplashEndsInTheWelcomeQuestion) {
  // With false the splash is left running, so the test can walk through it. The tests that pass
  // true find the question or the menu up straight away.
  startGame(false);
  EXPECT_EQ(storedCfg(), json::parse(R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":0})"));
  EXPECT_EQ(splashStage(), 1);
  for (const auto& o : G().img_array[62]) EXPECT_TRUE(o.valid());
  EXPECT_EQ(G().img_array[62].size(), 3u);
  // The probes sit 10 ms either side of each change: 1990 and 2010 around 2000, 5490 and 5510
  // around 5500, 10990 and 11010 around 11000. Each advance adds to the ones before it, so
  // altering one shifts all the later probes.
  bvt::advance(1990);
  EXPECT_EQ(splashStage(), 1);
  bvt::advance(20);  // 2010
  EXPECT_EQ(splashStage(), 2);
  bvt::advance(3480);  // 5490
  EXPECT_EQ(splashStage(), 2);
  bvt::advance(20);  // 5510
  EXPECT_EQ(splashStage(), 3);
  bvt::advance(5480);  // 10990
  EXPECT_EQ(splashStage(), 3);
  EXPECT_FALSE(welcomeShown());
  bvt::advance(20);  // 11010
  EXPECT_EQ(splashStage(), 0);
  EXPECT_TRUE(welcomeShown());
  EXPECT_EQ(G().menu, 0);  // the welcome question is not the menu
}

TEST_F(MenuTest, ReleasesSkipEachSplashStage) {
  startGame(false);
  // The whole run of skips ends 1180 ms after the start, before even the first timed change at
  // 2000, so each new stage seen here must come from a release.
  bvt::advance(100);
  bvt::press(240, 160);
  bvt::advance(300);
  EXPECT_EQ(splashStage(), 1);  // a press alone does not skip
  bvt::release(240, 160);
  bvt::advance(260);
  EXPECT_EQ(splashStage(), 2);
  bvt::tap(240, 160);
  bvt::advance(260);
  EXPECT_EQ(splashStage(), 3);
  bvt::tap(240, 160);
  bvt::advance(260);
  EXPECT_TRUE(welcomeShown());
  // 20 seconds is longer than the unskipped splash of 11 seconds, so a fade that survived a skip
  // would have come due by now.
  bvt::advance(20000);  // nothing left over from the skipped fades
  EXPECT_TRUE(welcomeShown());
  EXPECT_EQ(eng::pendingCount(), 0u);
}

// What the splash shows, back to front.
std::vector<std::string> splashPieces() {
  std::vector<std::string> out;
  for (const eng::Obj& o : eng::drawList()) {
    if (o.kind() == eng::Kind::Rect) {
      // A rectangle counts as the full screen when it is centred at 240,160 and measures 480x320.
      // A different place or size is reported as "small", which makes the list comparison fail
      // with a readable difference.
      bool full = o.x() == 240 && o.y() == 160 && o.contentWidth() == 480 &&
                  o.contentHeight() == 320;
      out.push_back(std::string(o.fill().r == 1 ? "white" : "black") +
                    (full ? " screen" : " small"));
    } else if (o.kind() == eng::Kind::Text) {
      // The disclaimer gets its short name only with the exact text, size and place. Otherwise its
      // text is listed in full, so a wrong font size fails the comparison too.
      out.push_back(o.text() == kDisclaimer && o.textSize() == 24 && o.x() == 240 && o.y() == 160
                        ? "disclaimer"
                        : "text " + o.text());
    } else {
      out.push_back(o.path());
    }
  }
  return out;
}

TEST_F(MenuTest, SplashStagesDrawInLayer62AndFadeUnderOneTag) {
  using V = std::vector<std::string>;
  // Each time is 100 ms into a stage. The lists run back to front, so the last entry is what the
  // player sees: at 100 ms popup_1.jpg covers popup_2.png, and at 2100 ms popup_2.png and its
  // white screen still cover the disclaimer.
  const std::pair<int64_t, V> stages[] = {
      {100, V{"white screen", "popup_2.png", "popup_1.jpg"}},
      {2100, V{"black screen", "disclaimer", "white screen", "popup_2.png"}},
      {5600, V{"black screen", "disclaimer"}},
  };
  for (const auto& [at, pieces] : stages) {
    SCOPED_TRACE(testing::Message() << at << " ms");
    // Each pass starts the game again inside one test. Timers, drawn objects and state of the
    // previous pass have to go first, or drawList() and pendingCount() would include them.
    eng::resetScheduler();
    eng::clearScene();
    bv::resetGameState();
    startGame(false);
    bvt::advance(at);
    EXPECT_EQ(splashPieces(), pieces);
    // Equal counts tie the layer to the scene: a splash piece drawn outside layer 62 would make
    // the draw list longer than the layer.
    EXPECT_EQ(G().img_array[62].size(), eng::drawList().size());
    // Every pending step of the splash is a "popup" fade.
    eng::cancelTag("popup");
    EXPECT_EQ(eng::pendingCount(), 0u);
  }
}

TEST_F(MenuTest, ASkipCancelsTheRunningFadesAndTakes250Ms) {
  struct Case {
    int64_t at;
    int from, to;  // splash stages; 0 when the question follows
  };
  // Each stage is released once early and once 200 ms before its timed end. The late cases prove
  // the cancelling: after a release at 1800 the check at 2040 still expects stage 1, although the
  // running fade would have changed it at 2000.
  const Case cases[] = {{100, 1, 2},  {1800, 1, 2},  {2100, 2, 3},
                        {5300, 2, 3}, {5600, 3, 0}, {10800, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "release at " << c.at << " ms");
    eng::resetScheduler();
    eng::clearScene();
    bv::resetGameState();
    startGame(false);
    bvt::advance(c.at);
    ASSERT_EQ(splashStage(), c.from);
    bvt::tap(240, 160);
    // 240 ms and then 260 ms after the release bracket the 250 ms that a skip takes.
    bvt::advance(240);
    EXPECT_EQ(splashStage(), c.from);
    bvt::advance(20);
    EXPECT_EQ(splashStage(), c.to);
    EXPECT_EQ(welcomeShown(), c.to == 0);
  }
}

TEST_F(MenuTest, BackKeysDuringTheSplashLeaveOnlyTheMenu) {
  // Two moments for each of the three stages, one early and one late, so the back key meets fades
  // at different points of their run.
  const int64_t when[] = {100, 1800, 2600, 5300, 6000, 10800};
  for (int64_t t : when) {
    SCOPED_TRACE(testing::Message() << "back at " << t << " ms");
    eng::resetScheduler();
    eng::clearScene();
    bv::resetGameState();
    // Without a stored record each pass is a first start, which leads to the welcome question that
    // the loop below expects.
    std::remove(bvt::docPath("cfg").c_str());
    startGame(false);
    bvt::advance(t);
    for (int i = 0; i < 5; ++i) bvt::back();
    // No stage may come back at any moment, not merely be over at the end.
    for (int step = 0; step < 120; ++step) {
      ASSERT_EQ(splashStage(), 0) << "at " << t + step * 100 << " ms";
      ASSERT_TRUE(welcomeShown());
      ASSERT_TRUE(G().img_array[62].empty());
      bvt::advance(100);
    }
  }
}

TEST_F(MenuTest, NoesMarksTheTutorialDoneAndShowsTheFullMenu) {
  startGame(true);
  ASSERT_TRUE(welcomeShown());
  // This is the centre of the left button, "Noes". "Yes" is its mirror at 360,285.
  bvt::tap(120, 285);
  EXPECT_EQ(storedCfg()["Tutorial"], 26);
  EXPECT_EQ(G().config["Tutorial"], 26);
  EXPECT_TRUE(fullMenuShown());
  EXPECT_FALSE(bvt::showsText(kWelcome));
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    const bvt::Shown* b = bvt::findText(kButtons[i]);
    ASSERT_NE(b, nullptr) << kButtons[i];
    EXPECT_FLOAT_EQ(b->x, 95);
    EXPECT_FLOAT_EQ(b->y, 84 + 40 * i);
  }
  // Both belong to Campaign: the label is drawn twice in the same place, in black and then in
  // white over it.
  int soon = 0;
  for (const auto& t : bvt::texts()) soon += t.text == "[SOON]";
  EXPECT_EQ(soon, 2);
  EXPECT_NEAR(bvt::findText("Campaign")->alpha, 0.3, 1e-4);
  const bvt::Shown* version = bvt::findText("Version: " + eng::settings().version);
  ASSERT_NE(version, nullptr);
  // x is the centre of the text, so the right edge is x plus half the width. It has to fall at
  // 470, ten units inside the 480 wide screen.
  EXPECT_NEAR(version->x + version->obj.contentWidth() / 2, 470, 0.01);
  EXPECT_FLOAT_EQ(version->y, 314);
  ASSERT_TRUE(bvt::showsText("[Current features are subject to change]"));
  EXPECT_FLOAT_EQ(bvt::findText("[Current features are subject to change]")->x, 95);
  EXPECT_EQ(G().img_array[18].size(), 4u);  // three toggles and the question mark
  // The next start skips the question.
  bv::resetGameState();
  // No record is written here, so the full menu can only come from the Tutorial value that the tap
  // saved.
  startGame(true);
  EXPECT_TRUE(fullMenuShown());
}

// Pictures of one layer with the given path, in the order they were drawn.
std::vector<eng::Obj> picturesIn(int layer, const std::string& path) {
  // The path must match in full, folder included, unlike the bare names such as "sound_on.png"
  // that other tests give to bvt::findImage.
  std::vector<eng::Obj> out;
  for (const eng::Obj& o : G().img_array[layer])
    if (o.kind() == eng::Kind::Image && o.path() == path) out.push_back(o);
  return out;
}

// Position in the draw list (back to front); -1 when not drawn.
int drawIndex(const eng::Obj& o) {
  // A larger index is nearer the viewer, so "a stands over b" is written as drawIndex(a) >
  // drawIndex(b).
  std::vector<eng::Obj> list = eng::drawList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == o) return static_cast<int>(i);
  return -1;
}

// x and y are the centre. A width of 0 means that the size is not compared, and h is then ignored
// as well; the backgrounds and icons use this.
struct Pic {
  const char* path;
  float x, y, w, h, alpha;
};

void expectPictures(int layer, const std::vector<Pic>& want) {
  for (const Pic& p : want) {
    SCOPED_TRACE(testing::Message() << p.path << " at " << p.x << "," << p.y << " " << p.w
                                    << "x" << p.h << " in layer " << layer);
    // One picture has to match in place, size and alpha together. The same path occurs many times
    // in a layer with other geometry, so a mismatch is no failure until all have been tried.
    // Additional pictures go unnoticed, as does the order.
    bool found = false;
    for (const eng::Obj& o : picturesIn(layer, p.path))
      found |= std::abs(o.x() - p.x) < 1e-3 && std::abs(o.y() - p.y) < 1e-3 &&
               (p.w == 0 || (std::abs(o.contentWidth() - p.w) < 1e-3 &&
                             std::abs(o.contentHeight() - p.h) < 1e-3)) &&
               std::abs(o.alpha() - p.alpha) < 1e-4;
    EXPECT_TRUE(found);
  }
}

TEST_F(MenuTest, WelcomeQuestionIsDrawnInPlace) {
  startGame(true);
  const char* panel = "img/gui_320x160_1.png";
  const char* plate = "img/gui_320x160_2.png";
  expectPictures(1, {{"img/background/menu_4.png", 240, 160, 0, 0, 1},
                     {panel, 240, 160, 480, 320, 0.4f},
                     {panel, 240, 160, 400, 200, 1},
                     {plate, 120, 285, 160, 40, 1},
                     {panel, 120, 285, 160, 40, 1},
                     {plate, 360, 285, 160, 40, 1},
                     {panel, 360, 285, 160, 40, 1}});
  const bvt::Shown* q = bvt::findText(kWelcome);
  ASSERT_NE(q, nullptr);
  EXPECT_FLOAT_EQ(q->x, 240);
  EXPECT_FLOAT_EQ(q->y, 160);
  EXPECT_FLOAT_EQ(q->obj.textSize(), 22);
  for (const char* b : {"Noes", "Yes"}) EXPECT_FLOAT_EQ(bvt::findText(b)->obj.textSize(), 22);
  // The question stands over its panel; nothing of the full menu is there.
  EXPECT_GT(drawIndex(q->obj), drawIndex(picturesIn(1, panel)[1]));
  // Layer 18 holds the toggles and the question mark of the full menu, so it has to stay empty
  // here.
  EXPECT_TRUE(G().img_array[18].empty());
  EXPECT_FALSE(bvt::showsText("Version: " + eng::settings().version));
}

TEST_F(MenuTest, FullMenuDrawsEveryPieceInPlace) {
  bvt::writeDoc("cfg", kDoneCfg);
  startGame(true);
  expectPictures(1, {{"img/background/menu_4.png", 240, 160, 0, 0, 1},
                     {"img/gui_320x160_1.png", 240, 160, 480, 320, 0.4f}});
  expectPictures(18, {{"img/options/music_on.png", 36, 40, 0, 0, 1},
                      {"img/options/sound_on.png", 72, 40, 0, 0, 1},
                      {"img/options/vibrations_on.png", 108, 40, 0, 0, 1},
                      {"img/q_mark.png", 144, 40, 0, 0, 1}});
  for (int i = 0; i < 6; ++i) {
    float y = 84.0f + 40 * i;
    // Each button is a pair of pictures with the same geometry. Campaign, at i = 0, differs by its
    // panel alpha of 0.9.
    expectPictures(1, {{"img/gui_320x160_2.png", 95, y, 150, 30, 1},
                       {"img/gui_320x160_1.png", 95, y, 150, 30, i == 0 ? 0.9f : 1.0f}});
    EXPECT_FLOAT_EQ(bvt::findText(kButtons[i])->obj.textSize(), 18) << kButtons[i];
  }
  // The greyed Campaign: tinted panel, faint label, then "[SOON]" in black
  // (19) and white (18) over it.
  eng::Obj campPanel;
  // The six button panels share path and size, so Campaign's is picked by its row, y 84.
  for (const eng::Obj& o : picturesIn(1, "img/gui_320x160_1.png"))
    if (o.y() == 84) campPanel = o;
  ASSERT_TRUE(campPanel.valid());
  EXPECT_FLOAT_EQ(campPanel.fill().r, 0.6f);
  EXPECT_FLOAT_EQ(campPanel.fill().g, 0.6f);
  EXPECT_FLOAT_EQ(campPanel.fill().b, 0.6f);
  std::vector<eng::Obj> soon;
  for (const auto& t : bvt::texts())
    if (t.text == "[SOON]") soon.push_back(t.obj);
  ASSERT_EQ(soon.size(), 2u);
  EXPECT_FLOAT_EQ(soon[0].textSize(), 19);
  // Colour channels run from 0 to 1, so a sum of 0 means black and a sum of 3 means white.
  EXPECT_FLOAT_EQ(soon[0].fill().r + soon[0].fill().g + soon[0].fill().b, 0);
  EXPECT_FLOAT_EQ(soon[1].textSize(), 18);
  EXPECT_FLOAT_EQ(soon[1].fill().r + soon[1].fill().g + soon[1].fill().b, 3);
  for (const eng::Obj& s : soon) {
    EXPECT_FLOAT_EQ(s.x(), 95);
    EXPECT_FLOAT_EQ(s.y(), 84);
  }
  EXPECT_LT(drawIndex(bvt::findText("Campaign")->obj), drawIndex(soon[0]));
  EXPECT_LT(drawIndex(soon[0]), drawIndex(soon[1]));
  EXPECT_FLOAT_EQ(bvt::findText("[Current features are subject to change]")->obj.textSize(), 9);
  EXPECT_FLOAT_EQ(bvt::findText("Version: " + eng::settings().version)->obj.textSize(), 9);
}

TEST_F(MenuTest, VersionLineEndsTenUnitsFromTheRightWhateverItsLength) {
  bvt::writeDoc("cfg", kDoneCfg);
  // A very short and a long version give different text widths. A line placed at a fixed centre
  // would miss the 470 edge for at least one of them.
  for (const char* v : {"1", "2.13.0-beta build 4471"}) {
    SCOPED_TRACE(v);
    eng::settings().version = v;
    bv::resetGameState();
    startGame(true);
    const bvt::Shown* line = bvt::findText(std::string("Version: ") + v);
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->x + line->obj.contentWidth() / 2, 470, 0.01);
    EXPECT_FLOAT_EQ(line->y, 314);
  }
}

TEST_F(MenuTest, FullMenuResetsBattleAndScreenStateButKeepsTheRest) {
  bvt::writeDoc("cfg", kDoneCfg);
  // The reference is taken before startGame and read after it, so the test relies on the menu
  // resetting fields inside the same GameState object.
  GameState& g = G();
  g.heroes_.push_back(FastBattleHero{});
  // Each field gets a value other than its reset value, or the checks below would pass without any
  // reset.
  g.wait = 1;
  g.inSpells = 1;
  g.selectedBall.a = 3;
  g.spellid = 4;
  g.inside = 2;
  g.count = 5;
  g.maxcount = 9;
  g.choose = {1, 1, 4, 4, 1, 1};
  g.hcc.name = "Bob";
  g.hcc.stats = {9, 9, 9};
  g.arrows[10] = 3;
  g.tutorialStep = 7;
  g.textFields[3] = "kept";
  g.incredits = 1;
  startGame(true);
  EXPECT_FALSE(g.battle.has_value());
  EXPECT_TRUE(g.heroes_.empty());
  // The six values set above add up to 22, and a total of 0 is expected once all of them are
  // cleared.
  EXPECT_EQ(g.wait + g.inSpells + g.spellid + g.inside + g.count + g.maxcount, 0);
  EXPECT_EQ(g.selectedBall.a, 0);
  EXPECT_EQ(g.choose, (std::array<int, 6>{0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(g.hcc.name, "Name");
  EXPECT_EQ(g.hcc.stats, (std::array<int, 3>{5, 5, 5}));
  // The full menu also changes the length: arrows has 129 entries afterwards, while the welcome
  // question leaves it at 65.
  EXPECT_EQ(g.arrows, std::vector<int>(129, 0));
  EXPECT_EQ(g.incredits, 0);
  EXPECT_EQ(g.tutorialStep, 7);
  EXPECT_EQ(g.textFields[3], "kept");
  EXPECT_FALSE(g.heroes.empty());  // the catalogue was rebuilt
}

TEST_F(MenuTest, WelcomeQuestionResetsNothing) {
  G().wait = 1;
  G().arrows[10] = 3;
  // The flag is set by hand to show that the question neither sets nor clears it; the full menu
  // would leave 1 here as well, but would reset the other fields.
  G().menu = 1;
  G().incredits = 1;
  startGame(true);
  ASSERT_TRUE(welcomeShown());
  EXPECT_EQ(G().wait, 1);
  EXPECT_EQ(G().menu, 1);
  EXPECT_EQ(G().incredits, 1);
  EXPECT_EQ(G().arrows.size(), 65u);
  EXPECT_EQ(G().arrows[10], 3);
  // A battle is present in the starting state, and the full menu is what removes it.
  EXPECT_TRUE(G().battle.has_value());
}

TEST_F(MenuTest, QuestionMarkBringsTheWelcomeQuestionBack) {
  bvt::writeDoc("cfg", kDoneCfg);
  startGame(true);
  // A step other than 0 is needed to see that the question mark rewinds the lesson as well as the
  // stored Tutorial value.
  G().tutorialStep = 12;
  bvt::press(144, 40);
  EXPECT_TRUE(fullMenuShown());  // acts on the release only
  bvt::release(144, 40);
  EXPECT_TRUE(welcomeShown());
  EXPECT_EQ(storedCfg()["Tutorial"], 0);
  EXPECT_EQ(G().tutorialStep, 0);
  // "Yes" starts the tutorial from its first lesson; the back key leaves it
  // with the flag kept, so the question comes back.
  bvt::tap(360, 285);
  EXPECT_TRUE(bvt::showsText("One-tier"));
  EXPECT_EQ(G().tutorialStep, 1);
  bvt::back();
  EXPECT_TRUE(welcomeShown());
}

TEST_F(MenuTest, TogglesFlipSaveAndRedraw) {
  struct Toggle {
    float x;
    const char* key;
    const char* on;
    const char* off;
  };
  const Toggle toggles[] = {
      {36, "Music", "img/options/music_on.png", "img/options/music_off.png"},
      {72, "Sounds", "img/options/sound_on.png", "img/options/sound_off.png"},
      {108, "Vibrations", "img/options/vibrations_on.png", "img/options/vibrations_off.png"},
  };
  bvt::writeDoc("cfg", kDoneCfg);
  startGame(true);
  for (const Toggle& t : toggles) {
    SCOPED_TRACE(t.key);
    ASSERT_NE(bvt::findImage(t.on), nullptr);
    // Two taps bring each switch from 1 to 0 and back. The state is checked after each tap on disk
    // and on screen, where the old picture must be gone rather than covered.
    bvt::tap(t.x, 40);
    EXPECT_EQ(storedCfg()[t.key], 0);
    EXPECT_NE(bvt::findImage(t.off), nullptr);
    EXPECT_EQ(bvt::findImage(t.on), nullptr);
    EXPECT_EQ(G().menu, 1);  // not a kit button
    bvt::tap(t.x, 40);
    EXPECT_EQ(storedCfg()[t.key], 1);
    EXPECT_NE(bvt::findImage(t.on), nullptr);
  }
  // After all the pairs of taps the record equals the starting one, so no toggle touched another
  // key or Tutorial.
  EXPECT_EQ(storedCfg(), json::parse(kDoneCfg));
}

TEST_F(MenuTest, CampaignOnlyRedrawsTheMenu) {
  bvt::writeDoc("cfg", kDoneCfg);
  startGame(true);
  // The file is compared as raw text, so even a rewrite that only changed its formatting would be
  // noticed.
  std::string cfgBefore = bvt::readDoc("cfg");
  SettingsRecord configBefore = G().config;
  std::vector<std::string> before;
  for (const auto& t : bvt::texts()) before.push_back(t.text);
  bvt::tap(95, 84);
  std::vector<std::string> after;
  for (const auto& t : bvt::texts()) after.push_back(t.text);
  EXPECT_EQ(after, before);
  EXPECT_EQ(bvt::readDoc("cfg"), cfgBefore);
  EXPECT_EQ(G().config, configBefore);
  EXPECT_TRUE(fullMenuShown());
}

TEST_F(MenuTest, BackKeyRedrawsWhateverTheMenuShows) {
  startGame(true);
  int fired = 0;
  // The timer is due at 500 ms, and the back key comes before any time passes. The 1000 ms that
  // follow would have fired it had it not been cancelled.
  doTimer(500, [&] { ++fired; });
  bvt::back();
  bvt::advance(1000);
  EXPECT_EQ(fired, 0);  // the battle computer's group is cancelled
  EXPECT_TRUE(welcomeShown());
  bvt::tap(120, 285);
  bvt::back();
  EXPECT_TRUE(fullMenuShown());
}

TEST_F(MenuTest, FastBattleLeavesTheMenuAndTheBackKeyReturns) {
  bvt::writeDoc("cfg", kDoneCfg);
  startGame(true);
  bvt::tap(95, 164);
  EXPECT_EQ(G().menu, 0);
  EXPECT_FALSE(bvt::showsText("Play Scenario"));
  // Dirtied on the battle screen, so that the zero checked after the back key proves that the menu
  // resets again on return, not just at start-up.
  G().arrows[5] = 1;
  bvt::back();
  EXPECT_TRUE(fullMenuShown());
  EXPECT_EQ(G().arrows[5], 0);
  EXPECT_FALSE(G().battle.has_value());
}

TEST_F(MenuTest, CreditsLeaveTheMenuAndTheBackKeyReturns) {
  bvt::writeDoc("cfg", kDoneCfg);
  startGame(true);
  G().choose = {1, 2, 5, 4, 5, 6};
  bvt::tap(95, 284);
  EXPECT_EQ(G().menu, 0);
  EXPECT_EQ(G().incredits, 1);
  EXPECT_FALSE(bvt::showsText("Play Scenario"));
  EXPECT_NE(bvt::findImage("composed/credits_sky.png"), nullptr);
  // Gives the credits five seconds to run, so the back key has to end a screen that is already
  // under way.
  bvt::advance(5000);
  bvt::back();
  EXPECT_TRUE(fullMenuShown());
  EXPECT_EQ(G().incredits, 0);
  EXPECT_EQ(G().choose, (std::array<int, 6>{0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(bvt::findImage("composed/credits_sky.png"), nullptr);
}

TEST_F(MenuTest, HeroEditorOpensTheHeroBrowserAndTheBackKeyReturns) {
  bvt::writeDoc("cfg", kDoneCfg);
  startGame(true);
  const bvt::Shown* b = bvt::findText("Hero Editor");
  ASSERT_NE(b, nullptr);
  // The tap goes to the place where the label was found, so this test does not depend on the row
  // spacing.
  bvt::tap(b->x, b->y);
  EXPECT_EQ(G().menu, 0);
  EXPECT_TRUE(bvt::showsText("Hero Creator"));
  EXPECT_NE(bvt::findImage("img/background/menu_3.png"), nullptr);
  bvt::back();
  EXPECT_TRUE(fullMenuShown());
}

// The two toggle fields matter only when fullMenu is true. When rewrittenAsDefaults is false, the
// file must keep exactly the bytes in content.
struct CfgCase {
  const char* name;
  std::string content;
  bool fullMenu;              // else the welcome question on defaults
  bool musicOn, soundOn;      // toggles shown on the full menu
  bool rewrittenAsDefaults;
};

TEST_F(MenuTest, UnreadableOrOddSettingsStillStartTheGame) {
  // About ten million opening braces: large, and nested one level deeper with every character.
  const std::string big(10 * 1024 * 1024, '{');
  // Content that is not a JSON object, or that holds a text where a number belongs, is replaced by
  // the defaults, and their Tutorial 0 brings the question. An object with keys missing is kept:
  // absent toggles show as off, and an absent Tutorial still gives the full menu, so "{}" opens it
  // with music and sound off.
  const CfgCase cases[] = {
      {"empty file", "", false, true, true, true},
      {"binary", std::string("\x00\xff\xfe\x01garbage", 11), false, true, true, true},
      {"10 MB", big, false, true, true, true},
      {"an array", "[1,2,3]", false, true, true, true},
      {"a text value", R"({"Music":"loud","Tutorial":26})", false, true, true, true},
      {"extra key", R"({"Music":1,"Sounds":0,"Vibrations":1,"Tutorial":26,"Extra":5})", true,
       true, false, false},
      {"missing Tutorial and Sounds", R"({"Music":1})", true, true, false, false},
      {"empty record", "{}", true, false, false, false},
  };
  for (const CfgCase& c : cases) {
    SCOPED_TRACE(c.name);
    eng::resetScheduler();
    eng::clearScene();
    bv::resetGameState();
    bvt::writeDoc("cfg", c.content);
    startGame(true);
    if (!c.fullMenu) {
      EXPECT_TRUE(welcomeShown());
      EXPECT_EQ(G().config["Tutorial"], 0);
    } else {
      EXPECT_TRUE(fullMenuShown());
      EXPECT_EQ(bvt::findImage(c.musicOn ? "music_on.png" : "music_off.png") != nullptr, true);
      EXPECT_EQ(bvt::findImage(c.soundOn ? "sound_on.png" : "sound_off.png") != nullptr, true);
    }
    if (c.rewrittenAsDefaults)
      EXPECT_EQ(storedCfg(),
                json::parse(R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":0})"));
    else
      EXPECT_EQ(bvt::readDoc("cfg"), c.content);  // a readable record is left alone
  }
}

TEST_F(MenuTest, AbsentToggleStoresZeroFirstThenOne) {
  bvt::writeDoc("cfg", R"({"Tutorial":26})");
  startGame(true);
  ASSERT_NE(bvt::findImage("sound_off.png"), nullptr);
  // The absent key already shows as off, and the first tap stores 0, so the picture stays the
  // same. The second tap finds a stored 0 and turns it to 1.
  bvt::tap(72, 40);
  EXPECT_EQ(storedCfg()["Sounds"], 0);
  EXPECT_NE(bvt::findImage("sound_off.png"), nullptr);
  bvt::tap(72, 40);
  EXPECT_EQ(storedCfg()["Sounds"], 1);
  EXPECT_NE(bvt::findImage("sound_on.png"), nullptr);
}

TEST_F(MenuTest, UnwritableDocumentsFolderStillStarts) {
  bvt::writeDoc("not-a-folder", "x");
  // The documents folder is set to a plain file, so no document can be created beneath it.
  eng::setDocumentsDir(bvt::docPath("not-a-folder"));
  startGame(false);
  bvt::advance(12000);
  ASSERT_TRUE(welcomeShown());
  bvt::tap(120, 285);
  EXPECT_TRUE(fullMenuShown());
  EXPECT_EQ(G().config["Tutorial"], 26);  // kept in memory though not saved
}

TEST_F(MenuTest, MissingArtStillRunsTheSplashAndTheMenu) {
  // The asset folder exists but is empty, so no picture can be loaded from it. The splash must
  // still keep its times, with the question up at 11010 ms.
  std::filesystem::create_directory(bvt::docPath("no-art"));
  eng::setAssetDir(bvt::docPath("no-art"));
  startGame(false);
  EXPECT_TRUE(eng::renderFrame());
  bvt::advance(11010);
  EXPECT_TRUE(welcomeShown());
  EXPECT_TRUE(eng::renderFrame());
  bvt::back();
  // Called directly, it has the same outcome as "Noes": 26 is stored and the full menu is drawn.
  endTutorial();
  EXPECT_TRUE(fullMenuShown());
  EXPECT_TRUE(eng::renderFrame());
  EXPECT_EQ(storedCfg()["Tutorial"], 26);
}

TEST_F(MenuTest, NewsPanelOnlyForAStoredAnnouncement) {
  bvt::writeDoc("cfg", kDoneCfg);
  startGame(true);
  EXPECT_FALSE(bvt::showsText("Announcing:"));
  EXPECT_TRUE(G().img_array[64].empty());

  struct Case {
    const char* record;
    bool shown;
    bool opens;
  };
  // A record holds text, link, x, y and alpha. A y of 0 or an empty text hides the panel. The
  // file: link still shows its panel, but a tap on it opens nothing.
  const Case cases[] = {
      {R"(["Hello","https://example.org/news",240,60,0.8])", true, true},
      {R"(["Hello","file:///etc/passwd",240,60,0.8])", true, false},
      {R"(["Hello","https://example.org/news",240,0,0.8])", false, false},
      {R"(["","https://example.org/news",240,60,0.8])", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    eng::clearScene();
    bv::resetGameState();
    bvt::writeDoc("short", c.record);
    startGame(true);
    EXPECT_EQ(bvt::showsText("Announcing:"), c.shown);
    if (!c.shown) {
      EXPECT_TRUE(G().img_array[64].empty());
      continue;
    }
    const bvt::Shown* hello = bvt::findText("Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_FLOAT_EQ(hello->x, 240);
    EXPECT_FLOAT_EQ(hello->y, 60);
    EXPECT_FLOAT_EQ(bvt::findText("Announcing:")->y, 20);
    bool panelAt08 = false;
    for (const auto& o : G().img_array[64])
      panelAt08 |= o.path() == "img/gui_320x160_1.png" && std::abs(o.alpha() - 0.8f) < 1e-4;
    EXPECT_TRUE(panelAt08);
    // The text's panel is 1.15 x 1.25 of the text, the label's 1.25 x 1.25 of
    // the label; both texts stand over their panels; all of it in layer 64.
    const bvt::Shown* label = bvt::findText("Announcing:");
    EXPECT_FLOAT_EQ(label->x, 240);
    EXPECT_FLOAT_EQ(label->obj.textSize(), 20);
    EXPECT_FLOAT_EQ(hello->obj.textSize(), 20);
    EXPECT_FLOAT_EQ(label->obj.fill().r, 1);
    EXPECT_FLOAT_EQ(label->obj.fill().g, 1);
    EXPECT_FLOAT_EQ(label->obj.fill().b, 0);
    // The announcement's panel is expected first and the label's second; the order checks below
    // pair them by these indexes.
    std::vector<eng::Obj> panels = picturesIn(64, "img/gui_320x160_1.png");
    ASSERT_EQ(panels.size(), 2u);
    expectPictures(64, {{"img/gui_320x160_1.png", 240, 60, hello->obj.contentWidth() * 1.15f,
                         hello->obj.contentHeight() * 1.25f, 0.8f},
                        {"img/gui_320x160_1.png", 240, 20, label->obj.contentWidth() * 1.25f,
                         label->obj.contentHeight() * 1.25f, 1}});
    EXPECT_GT(drawIndex(hello->obj), drawIndex(panels[0]));
    EXPECT_GT(drawIndex(label->obj), drawIndex(panels[1]));
    for (const eng::Obj& o : {hello->obj, label->obj, panels[0], panels[1]})
      EXPECT_TRUE(isInArray(o, G().img_array[64]));
    // The list of opened links grows from case to case, so the count before the tap is subtracted.
    size_t links = eng::openedLinks().size();
    bvt::tap(240, 60);  // on the text: it lets the touch through to its panel
    EXPECT_EQ(eng::openedLinks().size() - links, c.opens ? 1u : 0u);
    if (c.opens) {
      EXPECT_EQ(eng::openedLinks().back(), "https://example.org/news");
    }
  }
}

// A player's file set aside is said once, at the first full menu after it,
// in one line naming where it was kept.
TEST_F(MenuTest, AFileSetAsideIsSaidOnceOnTheNextFullMenu) {
  auto notices = [] {
    std::vector<std::string> out;
    // rfind with start position 0 can match only at the beginning, so this is a "starts with"
    // test.
    for (const auto& t : bvt::texts())
      if (t.text.rfind("Unreadable data", 0) == 0) out.push_back(t.text);
    return out;
  };
  // Both documents break off in the middle of a string, so neither can be parsed.
  bvt::writeDoc("heroes", R"([{"name":"Tru)");
  bvt::writeDoc("maps", R"([["Mine","d)");
  startGame(true);
  ASSERT_TRUE(welcomeShown());  // the question says nothing of it
  EXPECT_TRUE(notices().empty());
  bvt::tap(120, 285);  // "Noes"
  ASSERT_TRUE(fullMenuShown());
  // Two files set aside before the same menu share one line. The number counts separately for each
  // document: maps goes on to maps.bad-2 below, and heroes to heroes.bad-2 after that.
  EXPECT_EQ(notices(), std::vector<std::string>{"Unreadable data was kept as heroes.bad-1, maps.bad-1"});
  EXPECT_EQ(bvt::readDoc("heroes.bad-1"), R"([{"name":"Tru)");
  menuDs();
  EXPECT_TRUE(fullMenuShown());
  EXPECT_TRUE(notices().empty());
  // A later one is said on its own.
  bvt::writeDoc("maps", "[");
  // Drawing the full menu reads the player's files again, so a file damaged while the game runs is
  // noticed here without a restart.
  menuDs();
  EXPECT_EQ(notices(), std::vector<std::string>{"Unreadable data was kept as maps.bad-2"});
  menuDs();
  EXPECT_TRUE(notices().empty());
  // The back key draws the menu at its press and again at its release: the
  // line its press showed stays.
  bvt::writeDoc("heroes", "[");
  bvt::back();
  EXPECT_EQ(notices(), std::vector<std::string>{"Unreadable data was kept as heroes.bad-2"});
  menuDs();
  EXPECT_TRUE(notices().empty());
}

}  // namespace
