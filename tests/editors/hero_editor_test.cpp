// The one-screen editor and the saves it makes through the real file.
#include <functional>

#include "editors/hero_fixture.h"

namespace {

using bvt::EditorPlaces;
using bvt::heroRow;
using bvt::json;
using bv::G;

// Plays the hero editor as a player would, by tapping what is drawn, and then compares the screen,
// the state in G() and the stored heroes file with what should follow. The catalogue holds the
// built-in heroes first, so B() is both their count and the position of the player's first hero.
// The path runs from the menu to the browser, from there to the editor by "New" or "Edit", and by
// "Save" or "Exit" back to the menu. Arrows come in pairs, with the minus or back arrow at index 0
// and the plus or forward arrow at index 1.
class HeroEditorScreenTest : public bvt::HeroEditorTest {
 public:
  // The assertion ends only this helper when it fails, so a calling test still runs on.
  void openNew() {
    openBrowser();
    tapText("New");
    ASSERT_TRUE(editorShown());
  }
  // pos has to be a player's row, B() or higher, because built-in rows show no "Edit". The browser
  // is redrawn after pos is set so that the button belongs to that row. Public, since the save
  // cases call it through a HeroEditorScreenTest reference, where protected access would not
  // compile.
  void openEdit(int pos) {
    G().hcc.pos = pos;
    bv::heroCreator0();
    tapText("Edit");
    ASSERT_TRUE(editorShown());
  }
};

TEST_F(HeroEditorScreenTest, StatSelectorsKeepTheTotalAtMost25) {
  openNew();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(statText(i), "3");
  raiseStats(10, 10, 3);
  // The total is 23 here, so two taps reach 25 and the other three must do nothing.
  for (int k = 0; k < 5; ++k) tapStatPlus(2);
  EXPECT_EQ(statText(2), "5");  // att 10 and def 10 stop int at 5
  for (int i = 0; i < 3; ++i) {
    auto a = arrowsAt(statY(i));
    EXPECT_FLOAT_EQ(a[1].alpha, 0.5f) << "plus of stat " << i << " at a total of 25";
    EXPECT_FLOAT_EQ(a[0].alpha, 1.0f);
  }
  // A minus frees a point for every stat.
  auto a = arrowsAt(statY(0));
  bvt::tap(a[0].x, a[0].y);
  EXPECT_EQ(statText(0), "9");
  // The total is now 24, so each stat could take the free point, not only the one that gave it up.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(arrowsAt(statY(i))[1].alpha, 1.0f);
}

TEST_F(HeroEditorScreenTest, CountryIconsOpenTheStepScreensWithTheirOwnCountry) {
  const auto c = countries();
  openNew();
  // First country: no previous icon.
  int bodies = 0;
  // rfind with position 0 matches only at the start, so this counts paths that begin with the
  // folder.
  for (const auto& i : bvt::images()) bodies += i.path.rfind("img/countries/", 0) == 0;
  EXPECT_EQ(bodies, 2 + 3 + 1);  // two icons, three toggles, the preview
  std::vector<bvt::Shown> a;
  for (int k = 0; k < 3; ++k) {
    // The arrows are looked up again before each tap, so it goes to the arrow on screen at that
    // moment. Three taps lead from c[0] to c[3].
    a = arrowsAt(EditorPlaces::kCountryY);
    bvt::tap(a[1].x, a[1].y);
  }
  EXPECT_EQ(G().hcc.country, c[3]);
  const bvt::Shown* prev = bvt::findImage("img/countries/" + c[2] + "/1.png");
  ASSERT_NE(prev, nullptr);
  EXPECT_FLOAT_EQ(prev->alpha, 0.35f);
  bvt::tap(prev->x, prev->y);
  EXPECT_TRUE(bvt::showsText("Accept"));
  EXPECT_EQ(G().hcc.country, c[2]);
  EXPECT_NE(bvt::findImage("img/countries/" + c[2] + "/1.png"), nullptr);
  // The step screen must show the country of the tapped icon, not the one that was selected before
  // the tap.
  EXPECT_EQ(bvt::findImage("img/countries/" + c[3] + "/1.png"), nullptr);
}

TEST_F(HeroEditorScreenTest, TogglesMarkTheChosenOverlaysAndThePagesMove) {
  openNew();
  auto toggle = [&](int i) {  // i-th toggle of the page, 0-based
    // The middle toggle sits at kRowX and its neighbours 42 to either side, so i = 0 gives kRowX -
    // 42.
    return EditorPlaces::kRowX + 42 * (i - 1);
  };
  bvt::tap(toggle(1), EditorPlaces::kAttrY);  // id 2
  bvt::tap(toggle(0), EditorPlaces::kAttrY);  // id 1
  // The list keeps the order of the taps and is not sorted; the preview check below depends on
  // that.
  EXPECT_EQ(G().hcc.attr, (std::vector<int>{2, 1}));
  EXPECT_EQ(bvt::countImages("img/exit.png"), 2);
  EXPECT_FLOAT_EQ(bvt::findImage("img/exit.png")->alpha, 0.8f);
  // The mark lies between the body and the overlay.
  std::vector<std::string> order;
  // Body, mark and overlay of a toggle share one centre, so a small distance picks out that
  // toggle's images, and their order in the list gives the layering.
  for (const auto& i : bvt::images())
    if (std::abs(i.x - toggle(1)) < 0.5f && std::abs(i.y - EditorPlaces::kAttrY) < 2) order.push_back(i.path);
  EXPECT_EQ(order, (std::vector<std::string>{"img/countries/" + countries()[0] + "/1.png", "img/exit.png",
                                             "img/attributes/2.png"}));
  // The preview wears them in the order chosen.
  auto parts = pictureOrder();
  EXPECT_EQ(std::vector<std::string>(parts.end() - 2, parts.end()),
            (std::vector<std::string>{"img/attributes/2.png", "img/attributes/1.png"}));
  // A second tap takes the overlay off again. This also clears id 2 from the preview, where it
  // would upset the check for its absence below.
  bvt::tap(toggle(1), EditorPlaces::kAttrY);
  EXPECT_EQ(G().hcc.attr, (std::vector<int>{1}));
  // Pages 0 to 2 show ids 1-3 up to 3-5.
  for (int k = 0; k < 4; ++k) {
    auto a = arrowsAt(EditorPlaces::kAttrY);
    bvt::tap(a[1].x, a[1].y);
  }
  EXPECT_EQ(G().arrows[21], 2);
  EXPECT_NE(bvt::findImage("img/attributes/5.png"), nullptr);
  // Id 2 is gone because page 2 starts at id 3. Id 1 could not be used for this check, as the
  // preview still wears it.
  EXPECT_EQ(bvt::findImage("img/attributes/2.png"), nullptr);
  EXPECT_FLOAT_EQ(arrowsAt(EditorPlaces::kAttrY)[1].alpha, 0.5f);
  // The mount selector runs 1 to 7 and shows the mount at 0.65.
  for (int k = 0; k < 9; ++k) {
    auto a = arrowsAt(EditorPlaces::kHorseY);
    bvt::tap(a[1].x, a[1].y);
  }
  const bvt::Shown* horse = bvt::findImage("img/horses/7.png");
  ASSERT_NE(horse, nullptr);
  EXPECT_FLOAT_EQ(horse->obj.xScale(), 0.65f);
}

// One save scenario: the file before, what the player does, the file after.
struct SaveCase {
  const char* name;
  std::vector<json> before;
  std::function<void(HeroEditorScreenTest&)> play;
  // An empty vector would mean something else: a file that holds an empty list.
  std::optional<std::vector<json>> after;  // nothing: no file written
};

TEST_F(HeroEditorScreenTest, SavesThroughTheRealFile) {
  const auto c = countries();
  const json A = heroRow("A", c[4], 2, {1}, 10, 6, 6), Bo = heroRow("Bo", c[5], 3, {}, 8, 8, 8),
             C = heroRow("C", c[6], 4, {3, 2}, 7, 7, 7);
  // A new hero with only the attack raised: the first country, mount 1 and no overlays are what
  // "New" starts with.
  const json fresh14 = heroRow("NoName", c[0], 1, {}, 14, 3, 3);
  const SaveCase cases[] = {
      {"(3, 3, 3) stores nothing", {},
       [](HeroEditorScreenTest& t) {
         t.tapText("New");
         t.tapText("Save");
         EXPECT_TRUE(t.editorShown());
       },
       std::nullopt},
      {"att 14 stores NoName 14/3/3", {},
       [](HeroEditorScreenTest& t) {
         t.tapText("New");
         t.raiseStats(14, 3, 3);
         t.tapText("Save");
         EXPECT_TRUE(t.menuShown());
       },
       std::vector<json>{fresh14}},
      {"editing the second of three moves it to the end", {A, Bo, C},
       [](HeroEditorScreenTest& t) {
         t.openEdit(t.B() + 1);
         // Shows that the editor loaded Bo's row before anything is changed. Its total is 24, so
         // the one plus that follows just fits under 25.
         EXPECT_EQ(t.statText(0), "8");
         t.tapStatPlus(0);
         t.tapText("Save");
       },
       std::vector<json>{A, C, heroRow("NoName", c[5], 3, {}, 9, 8, 8)}},
      {"Edit, Exit, New, Save adds and deletes none", {A},
       [](HeroEditorScreenTest& t) {
         t.openEdit(t.B());
         // Leaving by "Exit" must forget the row being edited. If its position were kept, the save
         // below would replace A instead of adding a hero.
         t.tapText("Exit");
         t.tapText("Hero Editor");
         t.tapText("New");
         t.raiseStats(14, 3, 3);
         t.tapText("Save");
       },
       std::vector<json>{A, fresh14}},
      {"deleting the last player's hero shows the first built-in", {A, Bo},
       [](HeroEditorScreenTest& t) {
         // Bo is the last row, so after the delete no hero is left at this position and the
         // browser falls back to 0.
         G().hcc.pos = t.B() + 1;
         bv::heroCreator0();
         t.tapText("Delete");
         t.tapText("Yes");
         // The delete is deferred after "Yes", so time has to pass before its result can be
         // checked.
         bvt::advance(5);
         EXPECT_EQ(G().hcc.pos, 0);
         EXPECT_FALSE(bvt::showsText("Edit"));
       },
       std::vector<json>{A}},
      {"a double tap on Save stores one hero", {},
       [](HeroEditorScreenTest& t) {
         t.tapText("New");
         t.raiseStats(14, 3, 3);
         const bvt::Shown* save = bvt::findText("Save");
         bvt::tap(save->x, save->y);
         bvt::tap(save->x, save->y);
       },
       std::vector<json>{fresh14}},
  };
  for (const SaveCase& sc : cases) {
    SCOPED_TRACE(sc.name);
    // Each case starts from nothing: pending deferred work, scene, file and state are all cleared.
    // Otherwise the file one case leaves behind would be the starting point of the next.
    eng::resetScheduler();
    eng::clearScene();
    std::filesystem::remove(bvt::docPath("heroes"));
    bv::resetGameState();
    // With no rows before, no file is written at all; the case that stores nothing needs that to
    // tell a missing file from an empty one.
    if (!sc.before.empty()) writeHeroes(sc.before);
    openBrowser();
    sc.play(*this);
    if (!sc.after) {
      EXPECT_FALSE(heroesFileExists());
      continue;
    }
    json stored = storedHeroes();
    EXPECT_EQ(stored, json(*sc.after));
    // No built-in row ever reaches the file; the catalogue agrees with it.
    for (const auto& row : stored)
      for (const auto& h : bv::tables().heroes__) EXPECT_NE(row, bv::toJson(h));
    // Must hold before the loop below, which indexes the catalogue at B() + i.
    ASSERT_EQ(G().heroes.size(), (size_t)B() + stored.size());
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(bv::toJson(G().heroes[B() + i]), stored[i]);
    // And so does the catalogue the next menu builds: each row once.
    bvt::back();
    // A menu that appended the file's rows to the old catalogue would fail this size check.
    ASSERT_EQ(G().heroes.size(), (size_t)B() + stored.size());
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(bv::toJson(G().heroes[B() + i]), stored[i]);
  }
}

TEST_F(HeroEditorScreenTest, EditBringsAHandEditedRowIntoTheEditorsRanges) {
  std::string longName(10000, 'n');
  // The first row breaks each rule at once: an unknown country, mount 9, overlays that are out of
  // range or doubled, and stats of 99, 99 and 0. The second has stats and a mount of 0 and no attr
  // field at all.
  writeHeroes({{{"name", longName}, {"country", "atlantisball"}, {"horse", 9}, {"attr", {7, 2, 2, 231345}},
                {"att", 99}, {"def", 99}, {"int", 0}},
               {{"name", "Zero"}, {"country", countries()[3]}, {"horse", 0}, {"att", 0}, {"def", 0}, {"int", 0}}});
  openBrowser();
  for (int pos : {B(), B() + 1}) {
    SCOPED_TRACE(pos);
    openEdit(pos);
    int total = 0;
    for (int i = 0; i < 3; ++i) {
      int v = std::stoi(statText(i));
      EXPECT_GE(v, 3);
      total += v;
    }
    EXPECT_LE(total, 25);
    EXPECT_GE(G().arrows[24], 0);
    EXPECT_LE(G().arrows[24], 6);
    EXPECT_TRUE(bv::isInArray(G().hcc.country, countries()));
    for (int a : G().hcc.attr) {
      EXPECT_GE(a, 1);
      EXPECT_LE(a, 5);
    }
    EXPECT_TRUE(eng::renderFrame());
    // Nothing is saved, so the file keeps its odd rows and the next round opens them as written.
    tapText("Exit");
    tapText("Hero Editor");
  }
  openEdit(B());
  EXPECT_EQ(G().hcc.country, countries()[0]);  // unknown country: the first
  // From {7, 2, 2, 231345} the ids outside 1 to 5 are dropped and the repeated 2 is kept once.
  EXPECT_EQ(G().hcc.attr, (std::vector<int>{2}));
}

}  // namespace
