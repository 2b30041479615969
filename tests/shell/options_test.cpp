// The archived options screen: values change in memory, only "Save" stores
// them, and the stored file is what the sound effects follow.
#include "game/core/basic.h"
#include "game/shell/menu.h"
#include "game/core/storage.h"
#include "support/harness.h"

namespace {

using bv::json;

// Row a of the screen: the selector's value line is at y 64 + 64 (a - 1),
// its arrows 36 units to either side of x 240.
float rowY(int a) { return 64.f + 64.f * (a - 1); }
constexpr float kDown = 204, kUp = 276;

constexpr const char* kCfg = R"({"Music":1,"Sounds":1,"Tutorial":26,"Vibrations":1})";

class OptionsTest : public bvt::GameTest {
 protected:
  void open(const char* cfg = kCfg) {
    bvt::writeDoc("cfg", cfg);
    startGame();
    bv::options();
  }
};

TEST_F(OptionsTest, ListsEveryKeyInItsRow) {
  open();
  const char* names[] = {"Music", "Sounds", "Vibrations", "Tutorial"};
  for (int a = 1; a <= 4; ++a) {
    const bvt::Shown* t = bvt::findText(names[a - 1]);
    ASSERT_NE(t, nullptr) << names[a - 1];
    EXPECT_EQ(t->y, 38 + 64 * (a - 1));
  }
  EXPECT_TRUE(bvt::showsText("On"));
  EXPECT_TRUE(bvt::showsText("Again!"));
  EXPECT_TRUE(bvt::showsText("Exit"));
  EXPECT_TRUE(bvt::showsText("Save"));
  const bvt::Shown* background = bvt::findImage("img/menu_4.png");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->x, 240);
  EXPECT_EQ(background->y, 160);
}

TEST_F(OptionsTest, RaisingSoundsAndSavingTurnsSoundEffectsOff) {
  open();
  bvt::tap(kUp, rowY(2));
  EXPECT_EQ(bv::G().config["Sounds"], 2);
  EXPECT_TRUE(bvt::showsText("2"));
  // Not saved yet: the stored file still says 1 and sounds play.
  bv::playSound("click.wav");
  EXPECT_EQ(eng::playedSounds().size(), 1u);

  bvt::tap(368, 290);  // "Save"
  EXPECT_EQ(bv::loadTable("cfg").value()["Sounds"], 2);
  EXPECT_TRUE(bvt::showsText("Save"));  // the screen is drawn again
  eng::clearPlayedSounds();
  bv::playSound("click.wav");
  EXPECT_TRUE(eng::playedSounds().empty());
}

TEST_F(OptionsTest, ExitKeepsChangesInMemoryWithoutWritingTheFile) {
  open();
  bvt::tap(kDown, rowY(3));  // Vibrations 1 -> 0
  EXPECT_TRUE(bvt::showsText("Off"));
  bvt::tap(kDown, rowY(3));  // dimmed at 0: no change
  EXPECT_EQ(bv::G().config["Vibrations"], 0);

  bvt::tap(112, 290);  // "Exit"
  EXPECT_TRUE(bvt::showsText("Fast Battle"));
  EXPECT_EQ(bvt::readDoc("cfg"), kCfg);
  EXPECT_EQ(bv::G().config["Vibrations"], 0);
  int before = eng::vibrationCount();
  bv::vibrate();
  EXPECT_EQ(eng::vibrationCount(), before);
}

TEST_F(OptionsTest, MusicStopsAtTenAndAgainRestartsTheTutorial) {
  open();
  for (int i = 0; i < 12; ++i) bvt::tap(kUp, rowY(1));
  EXPECT_EQ(bv::G().config["Music"], 10);
  bv::G().tutorialStep = 7;
  bvt::tap(240, rowY(4));  // "Again!"
  EXPECT_EQ(bv::G().tutorialStep, 0);
  auto stored = bv::loadTable("cfg").value();
  EXPECT_EQ(stored["Tutorial"], 0);
  EXPECT_EQ(stored["Music"], 10);  // the whole record in memory is stored
  EXPECT_TRUE(bvt::showsText("Noes"));
}

TEST_F(OptionsTest, ARowWhoseSelectorDidNotMoveKeepsItsValue) {
  open(R"({"Music":1,"Sounds":0.5,"Vibrations":1e300,"Tutorial":26})");
  bvt::tap(kUp, rowY(1));  // Music 1 -> 2
  EXPECT_EQ(bv::G().config["Music"], 2);
  EXPECT_EQ(bv::G().config["Sounds"], 0.5);
  EXPECT_EQ(bv::G().config["Vibrations"], 1e300);
  EXPECT_EQ(bv::G().config["Tutorial"], 26);
}

TEST_F(OptionsTest, ShowsOnlyTheKeysTheStoredRecordHas) {
  open(R"({"Sounds":1,"Tutorial":26})");
  EXPECT_FALSE(bvt::showsText("Music"));
  const bvt::Shown* sounds = bvt::findText("Sounds");
  ASSERT_NE(sounds, nullptr);
  EXPECT_EQ(sounds->y, 38);
  const bvt::Shown* tutorial = bvt::findText("Tutorial");
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->y, 38 + 64);
}

}  // namespace
