// The credits on the virtual clock: the rows climb in, recycle below the last
// one without end, open their links, and leave nothing behind on the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/core/state.h"
#include "game/credits/credits.h"
#include "credits/fixture.h"
#include "support/harness.h"

using namespace bv;

namespace {

const char* const kDoneCfg = R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})";
// The night sky with its half-transparent panel, one picture.
const char* const kSky = "composed/credits_sky.png";

class CreditsTest : public bvt::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    bvt::writeDoc("cfg", kDoneCfg);
    startGame(true);
    bvt::tap(95, 284);  // "Credits!"
    for (int i = 1; i <= 8; ++i) names_.push_back(nameOf(i));
    noteWhatTheCreditsDraw();
  }
  static eng::Obj picture(int row) { return G().creditPicture[row]; }
  static eng::Obj panel(int row) { return G().creditPanel[row]; }
  // The row's name: its layer's text of size 14.
  static std::string nameOf(int row) {
    for (const eng::Obj& o : G().img_array[row])
      if (o.kind() == eng::Kind::Text && o.textSize() == 14) return o.text();
    return "";
  }
  static bool panelVisible(int row) {
    eng::Box b = eng::boxOf(panel(row));
    return b.cy - b.hh < eng::kLogicalH && b.cy + b.hh > 0;
  }
  // What the credits drew: the rows' texts and pictures and the background.
  void noteWhatTheCreditsDraw() {
    for (int l = 1; l <= 8; ++l)
      for (const eng::Obj& o : G().img_array[l])
        (o.kind() == eng::Kind::Text ? texts_ : paths_).insert(o.kind() == eng::Kind::Text ? o.text() : o.path());
    paths_.insert(kSky);
  }
  // Objects of the credits in the draw list (the link panels by their size).
  size_t creditsObjects() const {
    size_t n = 0;
    for (const eng::Obj& o : eng::drawList()) {
      bool panel = o.kind() == eng::Kind::Image && o.contentWidth() == 440 && o.contentHeight() == 72;
      if (panel || (o.kind() == eng::Kind::Text ? texts_.count(o.text()) : paths_.count(o.path())))
        ++n;
    }
    return n;
  }
  // Rows in climbing order (1 first, 8 last, wrapping), 96 apart.
  void expectSpacing() {
    for (int i = 1; i <= 8; ++i) {
      int prev = i == 1 ? 8 : i - 1;
      float gap = std::fmod(picture(i).y() - picture(prev).y() + 768.0f, 768.0f);
      EXPECT_NEAR(gap, 96, 0.5) << "row " << i;
    }
  }
  std::vector<std::string> names_;
  std::set<std::string> texts_, paths_;
};

TEST_F(CreditsTest, RowsClimbInFromBelowAtFortyUnitsASecond) {
  EXPECT_EQ(G().incredits, 1);
  EXPECT_EQ(G().menu, 0);
  ASSERT_NE(bvt::findImage(kSky), nullptr);
  EXPECT_EQ(G().img_array[63].size(), 1u);  // the background
  EXPECT_EQ(G().img_array[64].size(), 8u);  // the rows' link panels
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(picture(i).y(), 320 + 96 * i);
    EXPECT_FLOAT_EQ(picture(i).x(), 64);
    EXPECT_FLOAT_EQ(picture(i).xScale(), 2);
    EXPECT_FALSE(names_[i - 1].empty());
    EXPECT_FALSE(panelVisible(i));
  }
  EXPECT_EQ(std::set<std::string>(names_.begin(), names_.end()).size(), 8u);
  bvt::expectEveryPictureDrawn();
  bvt::advance(1490);
  EXPECT_FALSE(panelVisible(1));
  bvt::advance(20);  // 1.51 s: the first panel's top edge comes in
  EXPECT_TRUE(panelVisible(1));
  EXPECT_FALSE(panelVisible(2));
  EXPECT_NEAR(picture(1).y(), 416 - 40 * 1.51, 0.01);
  // The parts of a row move together.
  const eng::Obj* name = nullptr;
  for (const eng::Obj& o : G().img_array[1])
    if (o.text() == names_[0]) name = &o;
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(name->y(), picture(1).y() - 24, 0.01);
  EXPECT_NEAR(panel(1).y(), picture(1).y(), 0.01);
}

TEST_F(CreditsTest, TheFirstRowRecyclesBelowTheLastAfterTwelveSeconds) {
  eng::Obj first = picture(1);
  size_t objects = creditsObjects();
  EXPECT_EQ(objects, eng::drawList().size());
  bvt::advance(11990);
  EXPECT_EQ(picture(1), first);
  EXPECT_NEAR(first.y(), -63.6, 0.01);
  bvt::advance(20);  // 12.01 s
  EXPECT_FALSE(first.valid());
  EXPECT_NEAR(picture(8).y(), 1088 - 40 * 12.01, 0.01);
  EXPECT_NEAR(picture(1).y() - picture(8).y(), 96, 0.01);
  EXPECT_EQ(nameOf(1), names_[0]);
  EXPECT_EQ(creditsObjects(), objects);
  bvt::advance(2400);  // row 2 follows, below row 1
  EXPECT_NEAR(picture(2).y() - picture(1).y(), 96, 0.01);
  expectSpacing();
}

TEST_F(CreditsTest, TenCyclesKeepEightRowsPlusTheBackground) {
  bvt::advance(5000);
  size_t objects = creditsObjects(), pending = eng::pendingCount(), drawn = eng::drawList().size();
  for (int step = 0; step < 192; ++step) bvt::advance(1000);  // ten cycles of 19.2 s
  EXPECT_EQ(creditsObjects(), objects);
  EXPECT_EQ(eng::drawList().size(), drawn);
  EXPECT_EQ(eng::pendingCount(), pending);
  EXPECT_EQ(G().img_array[64].size(), 8u);
  EXPECT_EQ(G().img_array[63].size(), 1u);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(nameOf(i), names_[i - 1]);
  expectSpacing();
  // The whole list climbed exactly ten cycles: row 1 is where it was.
  EXPECT_NEAR(picture(1).y(), 416 - 40 * 5.0, 0.01);
}

TEST_F(CreditsTest, EveryPartOfARowOpensItsLinkOnRelease) {
  bvt::advance(9000);  // row 2 around y 152
  const auto& links = eng::openedLinks();
  float y = picture(2).y();
  struct Spot {
    const char* what;
    float x, y;
  };
  const Spot spots[] = {{"description", 288, y + 8},  {"name", 288, y - 24},
                        {"picture", 64, y},           {"overlay", 64, y - 20},
                        {"panel's empty right", 440, y + 20}};
  std::string link;
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.what);
    size_t before = links.size();
    bvt::tap(s.x, s.y);
    ASSERT_EQ(links.size(), before + 1);
    if (link.empty()) link = links.back();
    EXPECT_EQ(links.back(), link);
  }
  EXPECT_EQ(link.rfind("https://brimvale.example/", 0), 0u) << link;
  // Each row has its own page: the rows pass one spot 2.4 s apart.
  std::set<std::string> pages;
  float spot = picture(3).y() + 8;
  for (int i = 1; i <= 8; ++i) {
    bvt::advance(2400);
    bvt::tap(288, spot);
    pages.insert(links.back());
  }
  EXPECT_EQ(pages.size(), 8u);
  // Nothing opens between the rows or from the background.
  size_t before = links.size();
  bvt::tap(288, picture(3).y() + 48);
  EXPECT_EQ(links.size(), before);
}

TEST_F(CreditsTest, TouchStormsOpenOneLinkPerRelease) {
  bvt::advance(9000);
  const auto& links = eng::openedLinks();
  float y = picture(2).y();
  size_t before = links.size();
  for (int k = 0; k < 50; ++k) {
    bvt::press(200 + k, y);
    eng::injectTouch(eng::Phase::Moved, 300 - k, y + 5);
    eng::injectTouch(eng::Phase::Cancelled, 300 - k, y + 5);
  }
  EXPECT_EQ(links.size(), before);
  for (int k = 0; k < 30; ++k) bvt::release(100 + 10 * k, y);
  EXPECT_EQ(links.size(), before + 30);
}

// Back at any moment, also right at a row's recycle: the menu, nothing of
// the credits, and nothing that still arrives changes it.
TEST_F(CreditsTest, TheBackKeyLeavesNoCreditsBehindAtAnyMoment) {
  const int64_t moments[] = {0, 1500, 11999, 12000, 12001, 14400, 40000};
  for (int64_t at : moments) {
    SCOPED_TRACE(at);
    eng::resetScheduler();
    eng::clearScene();
    resetGameState();
    startGame(true);
    bvt::tap(95, 284);
    bvt::advance(at);
    eng::Obj old = picture(1);
    bvt::back();
    EXPECT_EQ(G().incredits, 0);
    EXPECT_EQ(G().menu, 1);
    EXPECT_TRUE(bvt::showsText("Credits!"));
    EXPECT_EQ(creditsObjects(), 0u);
    size_t drawn = eng::drawList().size();
    redoCredits(old);  // a recycle that still arrives
    redoCredits(picture(2));
    bvt::advance(60000);
    EXPECT_EQ(eng::drawList().size(), drawn);
    EXPECT_EQ(creditsObjects(), 0u);
    EXPECT_EQ(eng::pendingCount(), 0u);
  }
}

TEST_F(CreditsTest, EnteringAgainAtOnceStartsOneFreshList) {
  bvt::advance(7000);
  size_t fresh = 0;
  {
    credits();
    fresh = creditsObjects();
    credits();  // twice in a row
  }
  EXPECT_EQ(creditsObjects(), fresh);
  bvt::back();
  bvt::tap(95, 284);  // and again from the menu at once
  EXPECT_EQ(creditsObjects(), fresh);
  for (int i = 1; i <= 8; ++i) EXPECT_FLOAT_EQ(picture(i).y(), 320 + 96 * i);
  bvt::advance(30000);
  EXPECT_EQ(creditsObjects(), fresh);
  EXPECT_EQ(G().img_array[64].size(), 8u);
  expectSpacing();
}

}  // namespace
