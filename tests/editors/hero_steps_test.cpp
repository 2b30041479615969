// The step-by-step hero screens, entered from the one-screen editor's
// country icons, ending in the same save.
#include "editors/hero_fixture.h"

namespace {

using bvt::EditorPlaces;
using bvt::heroRow;
using bvt::json;
using bv::G;

// Adds the walk through the step screens to the shared hero fixture. The order on the way is
// fixed: country icon, Accept on the attribute screen, a tap on the large mount picture, then the
// points screen.
class HeroStepsTest : public bvt::HeroEditorTest {
 protected:
  // From the editor's chosen country icon to the mount screen.
  void toMounts() {
    bvt::tap(EditorPlaces::kRowX, EditorPlaces::kCountryY);
    // An ASSERT in a helper leaves just the helper, so the calling test goes on after a failure
    // here and may report follow-up errors from the wrong screen.
    ASSERT_TRUE(bvt::showsText("Accept"));
    tapText("Accept");
  }
  // The large mount picture (the preview shows the same mount, smaller).
  const bvt::Shown* bigMount() {
    // The match is copied into found_ and the pointer leads to that copy, so it stays valid after
    // the loop over the drawn images. The next match overwrites it, so use one result before
    // asking for another.
    for (const auto& i : bvt::images())
      if (i.path.rfind("img/horses/", 0) == 0 && i.obj.xScale() > 2) return &(found_ = i);
    return nullptr;
  }
  const bvt::Shown* findMount(const std::string& path) { return bvt::findImage(path); }
  std::string pointsText() {
    for (const auto& t : bvt::texts())
      if (t.text.rfind("Points left: ", 0) == 0) return t.text;
    return "";
  }
  bvt::Shown found_{};
};

TEST_F(HeroStepsTest, StatsScreenCountsPointsLeftAndRefusesBelowTwenty) {
  openBrowser();
  tapText("New");
  toMounts();
  const bvt::Shown* m = bigMount();
  ASSERT_NE(m, nullptr);
  bvt::tap(m->x, m->y);
  // The counter is 25 minus the sum of the three stats: 25 - (5 + 5 + 5) = 10.
  ASSERT_EQ(pointsText(), "Points left: 10");  // the menu's {5, 5, 5}
  eng::Color red = topText("Points left: 10")->obj.fill();
  EXPECT_EQ(std::make_tuple(red.r, red.g, red.b), std::make_tuple(1.f, 0.f, 0.f));
  tapText("Accept");
  // A total of 15 is too low to save: Accept must write no file and leave the points screen
  // standing.
  EXPECT_FALSE(heroesFileExists());
  EXPECT_EQ(pointsText(), "Points left: 10");
  // Colour classes of the counter; at 25 every plus is dimmed.
  struct Step {
    int stat, taps;
    const char* text;
    eng::Color colour;
  };
  // The taps add up from {5, 5, 5}: att 10 leaves 5, def 7 leaves 3, int 6 leaves 2 and int 8
  // leaves 0. The fill goes from yellow at 5 and 3 to green at 2 and 0.
  const Step steps[] = {{0, 5, "Points left: 5", {1, 1, 0}},
                        {1, 2, "Points left: 3", {1, 1, 0}},
                        {2, 1, "Points left: 2", {0, 1, 0}},
                        {2, 2, "Points left: 0", {0, 1, 0}}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    for (int k = 0; k < s.taps; ++k) {
      // The stat rows lie at y 112, 160 and 208. The arrows are looked up again before each tap,
      // since the last tap changed the screen.
      auto a = arrowsAt(112 + 48 * s.stat);
      ASSERT_EQ(a.size(), 2u);
      bvt::tap(a[1].x, a[1].y);
    }
    ASSERT_EQ(pointsText(), s.text);
    eng::Color f = topText(s.text)->obj.fill();
    EXPECT_EQ(std::make_tuple(f.r, f.g, f.b), std::make_tuple(s.colour.r, s.colour.g, s.colour.b));
  }
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(arrowsAt(112 + 48 * i)[1].alpha, 0.5f);
  // A minus is dimmed at 3.
  G().hcc.stats = {19, 3, 3};
  // Stats written straight into the state need a redraw to show. Their sum is still 25, so the
  // Accept below may save.
  bv::heroCreator4();
  EXPECT_FLOAT_EQ(arrowsAt(112 + 48)[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(arrowsAt(112)[0].alpha, 1.0f);
  tapText("Accept");
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(storedHeroes(), json::array({heroRow("Name", countries()[0], 1, {}, 19, 3, 3)}));
}

TEST_F(HeroStepsTest, MountScreenStaysWithinTheMountsAndFallsBackToTheFirst) {
  openBrowser();
  tapText("New");
  toMounts();
  const int mounts = (int)bv::tables().horses.size();
  EXPECT_FLOAT_EQ(arrowsAt(180)[0].alpha, 0.5f);
  // Three taps more than there are mounts run into the dimmed arrow. The position counts from 0
  // and stops at mounts - 1, while the picture names count from 1.
  for (int k = 0; k < mounts + 3; ++k) {
    auto a = arrowsAt(180);
    bvt::tap(a[1].x, a[1].y);
  }
  EXPECT_EQ(G().hcc.pos, mounts - 1);
  EXPECT_FLOAT_EQ(arrowsAt(180)[1].alpha, 0.5f);
  ASSERT_NE(findMount("img/horses/" + std::to_string(mounts) + ".png"), nullptr);
  // A page value past the mounts shows mount 1.
  G().hcc.pos = mounts + 2;
  bv::heroCreator5();
  EXPECT_EQ(G().hcc.pos, 0);
  const bvt::Shown* m = bigMount();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->path, "img/horses/1.png");
  // The preview follows the browsed mount's drawing order (5 over the rider).
  G().hcc.pos = 4;
  bv::heroCreator5();
  auto parts = pictureOrder();
  ASSERT_GE(parts.size(), 2u);
  EXPECT_EQ(parts[0], "img/countries/" + countries()[0] + "/1.png");
  EXPECT_EQ(parts[1], "img/horses/5.png");
  // The redraw for position 4 changed the large picture, so it is looked up again; tapping it
  // stores position + 1, mount 5.
  m = bigMount();
  bvt::tap(m->x, m->y);
  EXPECT_EQ(G().hcc.horse, 5);
  EXPECT_TRUE(bvt::showsText("Points left: 10"));
}

TEST_F(HeroStepsTest, ATogglePutsTheChangedListBackInTheOneScreenEditor) {
  openBrowser();
  tapText("New");
  bvt::tap(EditorPlaces::kRowX, EditorPlaces::kCountryY);
  ASSERT_TRUE(bvt::showsText("Accept"));
  int toggles = 0;
  for (const auto& i : bvt::images()) toggles += i.path.rfind("img/attributes/", 0) == 0;
  EXPECT_EQ(toggles, 5);
  const bvt::Shown* fourth = bvt::findImage("img/attributes/4.png");
  ASSERT_NE(fourth, nullptr);
  bvt::tap(fourth->x, fourth->y - 1);
  EXPECT_TRUE(editorShown());
  // The list holds the number in the picture's name, and the toggle itself leads back to the
  // editor without Accept.
  EXPECT_EQ(G().hcc.attr, (std::vector<int>{4}));
}

TEST_F(HeroStepsTest, AnEditedHeroSavedThereKeepsItsNameAndIsReplaced) {
  const auto c = countries();
  const json A = heroRow("A", c[1], 2, {}, 10, 6, 6), Bo = heroRow("Bo", c[2], 3, {1}, 8, 8, 8),
             C = heroRow("C", c[3], 4, {}, 7, 7, 7);
  writeHeroes({A, Bo, C});
  openBrowser();
  // Browser positions count the built-in heroes first, so B() is A and B() + 1 is Bo.
  G().hcc.pos = B() + 1;
  bv::heroCreator0();
  tapText("Edit");
  toMounts();
  // Bo rides mount 3, yet the mount screen opens on mount 1, so one step to the right gives mount
  // 2.
  auto a = arrowsAt(180);
  bvt::tap(a[1].x, a[1].y);  // mount 2
  const bvt::Shown* m = bigMount();
  bvt::tap(m->x, m->y);
  EXPECT_EQ(pointsText(), "Points left: 1");
  tapText("Accept");
  EXPECT_TRUE(menuShown());
  // Saving an edited hero takes its old row out and appends the new one, so Bo ends up behind C.
  EXPECT_EQ(storedHeroes(), json::array({A, C, heroRow("Bo", c[2], 2, {1}, 8, 8, 8)}));
}

TEST_F(HeroStepsTest, CountryChoiceWindowsOverEveryCountry) {
  openBrowser();
  G().hcc.country = "";
  bv::heroCreator1();
  EXPECT_TRUE(bvt::showsText("Select your orbling"));
  EXPECT_FALSE(bvt::showsText("Current"));
  const auto& all = bv::tables().countries;
  const int n = (int)all.size();
  for (int k = 0; k < n; ++k) {
    auto a = arrowsAt(202);
    bvt::tap(a[1].x, a[1].y);
  }
  // The last window starts at n - 5 and still holds the last country, index n - 1; the taps left
  // over change nothing.
  EXPECT_EQ(G().hcc.pos, n - 5);
  EXPECT_FLOAT_EQ(arrowsAt(202)[1].alpha, 0.5f);
  const bvt::Shown* lastIcon = bvt::findImage("img/countries/" + all.back().first + "/1.png");
  ASSERT_NE(lastIcon, nullptr);
  bvt::tap(lastIcon->x, lastIcon->y);
  EXPECT_EQ(G().hcc.country, all.back().first);
  // The browser, the country windows and the mount screen share this position, so a choice must
  // reset it or the next screen would start from the country window's offset.
  EXPECT_EQ(G().hcc.pos, 0);
  EXPECT_TRUE(bvt::showsText("Accept"));
  bvt::back();
  bv::heroCreator1();
  EXPECT_FALSE(bvt::showsText("Current"));  // the menu's fresh record
  G().hcc.country = all.front().first;
  bv::heroCreator1();
  EXPECT_TRUE(bvt::showsText("Current"));
}

}  // namespace
