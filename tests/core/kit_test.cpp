// The UI kit: hit boxes, buttons, arrow selectors, layers, timers, sound,
// vibration and text fields.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/core/state.h"
#include "support/harness.h"

using namespace bv;
using bvt::GameTest;

namespace {

using KitTest = GameTest;

struct BoxCase {
  float w, h, scale, px, py;
  bool inside;
};

TEST_F(KitTest, IsInObjectUsesOnScreenBoxShrunkBySixUnits) {
  // A box centred at (240, 160); its touch box is ceil(w/2) - 6 to each side.
  const BoxCase cases[] = {
      {100, 40, 1, 240, 160, true},    {100, 40, 1, 196, 160, false},  // left edge itself
      {100, 40, 1, 196.5f, 160, true}, {100, 40, 1, 284, 160, false},  // right edge itself
      {100, 40, 1, 283.5f, 160, true}, {100, 40, 1, 240, 146, false},  // top edge itself
      {100, 40, 1, 240, 173.5f, true}, {100, 40, 1, 240, 174, false},  // bottom edge itself
      {100, 40, 1, 200, 180, false},   // in the 6-unit border, inside the picture
      {101, 40, 1, 195.5f, 160, true}, // ceil(50.5) = 51: 45 to each side
      {101, 40, 1, 195, 160, false},
      {50, 20, 2, 283.5f, 160, true},  // scaled 2x: the on-screen size counts
      {50, 20, 2, 240, 174, false},
      {10, 10, 1, 240, 160, false},    // smaller than the border: nothing is inside
  };
  for (const BoxCase& c : cases) {
    eng::Obj r = displayNewRect(c.w, c.h, 240, 160);
    r.setScale(c.scale, c.scale);
    EXPECT_EQ(isInObject(r, c.px, c.py), c.inside)
        << c.w << "x" << c.h << " scale " << c.scale << " at " << c.px << "," << c.py;
  }
}

TEST_F(KitTest, ButtonFadesWhileHeldAndFiresOnReleaseInside) {
  int fired = 0;
  Button b = newButton(240, 160, "Go", 18, "any", [&] { ++fired; }, 150);
  EXPECT_EQ(b.label.text(), "Go");
  EXPECT_FLOAT_EQ(b.panel.contentWidth(), 150);
  EXPECT_FLOAT_EQ(b.panel.contentHeight(), 30);  // fontSize + 12
  G().menu = 1;
  G().inSpells = 1;

  bvt::press(240, 160);  // on the label: it does not block the panel
  bvt::advance(100);
  EXPECT_NEAR(b.panel.alpha(), 0.1, 1e-4);
  EXPECT_EQ(fired, 0);

  bvt::release(240, 160);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(G().menu, 0);
  EXPECT_EQ(G().inSpells, 0);
  EXPECT_FLOAT_EQ(b.panel.alpha(), 1);
}

TEST_F(KitTest, ButtonReleasedInItsBorderDoesNotFireAndFadesBack) {
  int fired = 0;
  Button b = newButton(240, 160, "Go", 18, "", [&] { ++fired; }, 150);
  bvt::press(240, 160);
  bvt::advance(100);
  ASSERT_NEAR(b.panel.alpha(), 0.1, 1e-4);
  // Moving into the border already fades back; releasing there does nothing.
  eng::injectTouch(eng::Phase::Moved, 240 + 72, 160);
  bvt::release(240 + 72, 160);
  bvt::advance(100);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(b.panel.alpha(), 1, 1e-4);
}

// Pressed, then dragged right off the panel (over nothing, or over another
// control that takes the touch): the button hears nothing there itself, yet
// fades back, and the release outside fires nothing.
TEST_F(KitTest, ButtonDraggedOffFadesBackWhereverTheFingerGoes) {
  struct Case {
    const char* where;
    float x, y;
    bool overOtherControl;
    bool releaseOnly;
  } cases[] = {{"moved then released over nothing", 420, 40, false, false},
               {"released over nothing without a move", 420, 40, false, true},
               {"moved then released over another control", 60, 280, true, false},
               {"released over another control", 60, 280, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    cleanImg();
    int fired = 0, other = 0;
    Button b = newButton(240, 160, "Go", 18, "", [&] { ++fired; }, 150);
    if (c.overOtherControl)
      displayNewRect(60, 40, 60, 280).setHandler([&](const eng::Touch&) {
        ++other;
        return true;
      });
    bvt::press(240, 160);
    bvt::advance(100);
    ASSERT_NEAR(b.panel.alpha(), 0.1, 1e-4);
    if (!c.releaseOnly) {
      eng::injectTouch(eng::Phase::Moved, c.x, c.y);
      bvt::advance(100);
      EXPECT_NEAR(b.panel.alpha(), 1, 1e-4) << "fades back while the finger is off";
    }
    bvt::release(c.x, c.y);
    bvt::advance(100);
    EXPECT_NEAR(b.panel.alpha(), 1, 1e-4);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(other > 0, c.overOtherControl);
    // Pressed again afterwards, it still works as before.
    bvt::tap(240, 160);
    EXPECT_EQ(fired, 1);
  }
}

TEST_F(KitTest, ButtonPanelAlphaFollowsEachPhase) {
  // 150 x 30 at (240, 160): x 240 + 70 lies in the 6-unit border.
  struct Case {
    eng::Phase phase;
    float x;
    float alpha;
    int fired;
  };
  const Case cases[] = {
      {eng::Phase::Began, 240, 0.1f, 0},  {eng::Phase::Moved, 250, 0.1f, 0},
      {eng::Phase::Began, 310, 1, 0},     {eng::Phase::Moved, 310, 1, 0},
      {eng::Phase::Ended, 310, 1, 0},     {eng::Phase::Ended, 240, 1, 1},
      // A touch the system takes away must not leave the button looking held.
      {eng::Phase::Cancelled, 240, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << static_cast<int>(c.phase) << " at x " << c.x);
    cleanImg();
    int fired = 0;
    Button b = newButton(240, 160, "Go", 18, "", [&] { ++fired; }, 150);
    b.panel.setAlpha(0.5f);
    eng::injectTouch(c.phase, c.x, 160);
    bvt::advance(100);
    EXPECT_NEAR(b.panel.alpha(), c.alpha, 1e-4);
    EXPECT_EQ(fired, c.fired);
  }
}

TEST_F(KitTest, PanelsCoverTheControlsTheyAreDrawnOver) {
  // A live control under the whole screen, then one panel of the kit over its
  // middle: a tap on the panel never reaches the control, a tap beside it does.
  struct Case {
    const char* what;
    std::function<void()> draw;
  } cases[] = {
      {"a panel", [] { gui(200, 100, 240, 160, "Title", 1); }},
      {"a plate", [] { panelPicture(200, 100, 240, 160, 2); }},
      {"a faint notice in a high layer", [] { gui(200, 100, 240, 160, "", 1, 64).setAlpha(0.1f); }},
      {"a button without an action", [] { newButton(240, 160, "Label", 18, "", nullptr, 200, 100); }},
  };
  for (const Case& c : cases) {
    cleanImg();
    int below = 0;
    displayNewRect(480, 320, 240, 160).setHandler([&](const eng::Touch& t) {
      if (t.phase == eng::Phase::Ended) ++below;
      return true;
    });
    c.draw();
    displayNewText("over the panel", 240, 160, "", 14);  // a text lets the touch on to the panel
    bvt::tap(240, 160);
    bvt::tap(200, 130);
    EXPECT_EQ(below, 0) << c.what;
    bvt::tap(240, 260);
    EXPECT_EQ(below, 1) << c.what;
  }
  // A button without an action still acts on nothing itself, and what is
  // drawn on a panel takes its touches.
  Button b = newButton(240, 60, "Label", 18, "", nullptr);
  EXPECT_FALSE(b.panel.hasHandler());
  int icon = 0;
  iconButton("img/exit.png", 240, 160, [&] { ++icon; });
  bvt::tap(240, 160);
  EXPECT_EQ(icon, 1);
}

struct ArrowCase {
  int value, max;
  bool decDimmed, incDimmed;
};

TEST_F(KitTest, ArrowsDimAtTheirBounds) {
  const ArrowCase cases[] = {
      {0, 3, true, false}, {3, 3, false, true}, {1, 3, false, false},
      {0, 0, true, true},  {0, -2, true, true}, {5, 3, false, true},
  };
  for (const ArrowCase& c : cases) {
    cleanImg();
    G().arrows[7] = c.value;
    displayArrows(200, 100, 2, [] {}, 7, c.max, eng::Color{1, 0, 0});
    const auto& layer = G().img_array[3];
    ASSERT_EQ(layer.size(), 2u);
    const eng::Obj& dec = layer[0];
    const eng::Obj& inc = layer[1];
    SCOPED_TRACE(testing::Message() << "value " << c.value << " max " << c.max);
    EXPECT_EQ(dec.path(), "img/arrow.png");
    EXPECT_FLOAT_EQ(dec.x(), 200 - 72);
    EXPECT_FLOAT_EQ(inc.x(), 200 + 72);
    EXPECT_FLOAT_EQ(inc.xScale(), -1);  // the picture points left: mirrored
    // A live arrow takes the tint, a dimmed one is grey.
    const eng::Color red{1, 0, 0};
    EXPECT_EQ(dec.fill(), c.decDimmed ? kDimmedArrow : red);
    EXPECT_EQ(inc.fill(), c.incDimmed ? kDimmedArrow : red);
    EXPECT_FLOAT_EQ(dec.alpha(), c.decDimmed ? 0.5f : 1.0f);
    EXPECT_EQ(dec.hasHandler(), !c.decDimmed);
    EXPECT_FLOAT_EQ(inc.alpha(), c.incDimmed ? 0.5f : 1.0f);
    EXPECT_EQ(inc.hasHandler(), !c.incDimmed);
  }
}

// A screen that shows a selector and redraws itself on every step.
struct Selector {
  int slot, max, redraws = 0;
  void draw() {
    cleanImg(3);
    displayArrows(240, 200, 1, [this] {
      ++redraws;
      draw();
    }, slot, max);
  }
};

TEST_F(KitTest, ArrowReleaseStepsItsSlotAndRedraws) {
  Selector s{5, 2};
  s.draw();
  bvt::press(240 + 36, 200);
  EXPECT_EQ(G().arrows[5], 0);  // only a release steps
  bvt::release(240 + 36, 200);
  EXPECT_EQ(G().arrows[5], 1);
  bvt::tap(240 + 36, 200);
  EXPECT_EQ(G().arrows[5], 2);
  bvt::tap(240 + 36, 200);  // now dimmed at max: no more steps
  EXPECT_EQ(G().arrows[5], 2);
  bvt::tap(240 - 36, 200);
  EXPECT_EQ(G().arrows[5], 1);
  EXPECT_EQ(s.redraws, 3);
}

TEST_F(KitTest, ArrowsWithoutRedrawAreInertAndFarSlotsGrowTheList) {
  G().arrows[3] = 1;
  displayArrows(240, 200, 1, nullptr, 3, 5);
  for (const eng::Obj& a : G().img_array[3]) EXPECT_FALSE(a.hasHandler());
  bvt::tap(240 + 36, 200);
  bvt::tap(240 - 36, 200);
  EXPECT_EQ(G().arrows[3], 1);

  cleanImg();
  Selector far{300, 4};
  far.draw();
  ASSERT_GT(G().arrows.size(), 300u);
  bvt::tap(240 + 36, 200);
  EXPECT_EQ(G().arrows[300], 1);
}

TEST_F(KitTest, ArrowHandlerVariantsOfTheHeroEditor) {
  G().hcc = HeroDraft{};
  int redraws = 0;
  auto redraw = [&] { ++redraws; };
  eng::Touch up;
  up.phase = eng::Phase::Ended;
  eng::Obj stat = displayNewImage("img/arrow.png", 10, 10);
  stat.setNum("n", 1).setNum("v", 2);
  arrow(up, stat, redraw);
  EXPECT_EQ(G().hcc.stats[1], 6);
  eng::Obj browse = displayNewImage("img/arrow.png", 10, 10);
  browse.setNum("n", -1);
  arrow(up, browse, redraw);
  EXPECT_EQ(G().hcc.pos, -1);  // no bounds: the redraw decides the dimming
  EXPECT_EQ(redraws, 2);
}

TEST_F(KitTest, CleanImgOfOneLayerLeavesTheOthers) {
  eng::Obj a = displayNewRect(10, 10, 10, 10);
  eng::Obj b = displayNewText("x", 10, 10, "", 12, 4);
  eng::Obj c = displayNewImage("img/arrow.png", 10, 10, 4);
  eng::Obj d = displayNewRect(10, 10, 10, 10, 64);
  G().testMode = true;
  cleanImg(4);
  EXPECT_FALSE(b.valid());
  EXPECT_FALSE(c.valid());
  EXPECT_TRUE(a.valid());
  EXPECT_TRUE(d.valid());
  EXPECT_TRUE(G().img_array[4].empty());
  EXPECT_EQ(G().img_array[1].size(), 1u);
  ASSERT_FALSE(eng::logLines().empty());
  EXPECT_EQ(eng::logLines().back(), ">> Cleaned... 2 objects left in 64 scenes");

  cleanImg();
  EXPECT_FALSE(a.valid());
  EXPECT_FALSE(d.valid());
  for (int l = 1; l <= 64; ++l) EXPECT_TRUE(G().img_array[l].empty()) << "layer " << l;
  EXPECT_EQ(eng::logLines().back(), ">> Cleaned... 0 objects left in 64 scenes");
}

TEST_F(KitTest, CancelTimersTwiceOrAfterFiringChangesNothingMore) {
  int group1 = 0, group2 = 0, late = 0;
  doTimer(100, [&] { ++group1; });
  doTimer(150, [&] { ++group1; }, 1);
  doTimer(100, [&] { ++group2; }, 2);
  cancelTimers(1);
  cancelTimers(1);
  EXPECT_TRUE(G().timer_array[1].empty());  // cancelled handles leave the list
  bvt::advance(200);
  EXPECT_EQ(group1, 0);
  EXPECT_EQ(group2, 1);

  doTimer(50, [&] { ++late; });
  doTimer(500, [&] { ++group2; }, 2);
  EXPECT_EQ(G().timer_array[2].size(), 1u);  // the fired one left with the next
  bvt::advance(60);
  cancelTimers(1);
  cancelTimers(2);
  bvt::advance(1000);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(group2, 1);
}

TEST_F(KitTest, PlaySoundFollowsTheStoredSettingsNotMemory) {
  struct Case {
    const char* stored;  // nullptr: no file
    double inMemory;
    bool plays;
  };
  const Case cases[] = {
      {R"({"Music":1,"Sounds":0,"Vibrations":1,"Tutorial":26})", 1, false},
      {R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})", 0, true},
      {R"({"Music":1})", 1, false},  // no Sounds key
      {"not json", 1, false},
      {nullptr, 1, false},
  };
  for (const Case& c : cases) {
    eng::clearPlayedSounds();
    // Stored as the game stores it: each save is a new file.
    if (c.stored) ASSERT_TRUE(eng::writeFile("cfg", c.stored));
    else std::remove(bvt::docPath("cfg").c_str());
    G().config["Sounds"] = c.inMemory;
    playSound("m_buff.wav");
    playSound("swish-1.wav");
    std::vector<std::string> want;
    if (c.plays) want = {"sounds/m_buff.wav", "sounds/swish-1.wav"};
    EXPECT_EQ(eng::playedSounds(), want) << (c.stored ? c.stored : "(no file)");
  }
}

TEST_F(KitTest, VibrateFollowsTheRecordInMemory) {
  struct Case {
    std::optional<double> value;
    int vibrations;
  };
  const Case cases[] = {{1, 1}, {0, 0}, {std::nullopt, 0}};
  for (const Case& c : cases) {
    G().config.clear();
    if (c.value) G().config["Vibrations"] = *c.value;
    int before = eng::vibrationCount();
    vibrate();
    EXPECT_EQ(eng::vibrationCount() - before, c.vibrations);
  }
}

TEST_F(KitTest, TextsShowNumbersInPlainDecimalAndPanelsCarryTheirTitle) {
  EXPECT_EQ(displayNewText(3.0, 10, 10, "", 12).text(), "3");
  EXPECT_EQ(displayNewText(12.4, 10, 10, "", 12).text(), "12.4");
  EXPECT_EQ(displayNewText(-0.5, 10, 10, "", 12, 5).text(), "-0.5");
  EXPECT_EQ(G().img_array[1].size(), 2u);
  EXPECT_EQ(G().img_array[5].size(), 1u);

  cleanImg();
  eng::Obj p = gui(200, 100, 240, 160, "Title", 2, 7);
  EXPECT_EQ(p.path(), "img/gui_320x160_2.png");
  EXPECT_FLOAT_EQ(p.contentWidth(), 200);
  EXPECT_FLOAT_EQ(p.contentHeight(), 100);
  const bvt::Shown* t = bvt::findText("Title");
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->y, 160 - 50 + 14);
  EXPECT_FLOAT_EQ(t->obj.textSize(), 22);
  EXPECT_EQ(G().img_array[7].size(), 2u);  // the panel and its title
}

TEST_F(KitTest, TextFieldStoresItsTextOnlyWhenEditingEnds) {
  eng::Obj f = displayNewTextField(240, 100, 200, 30, "Hero", 7, 2);
  EXPECT_EQ(G().img_array[2].size(), 1u);
  EXPECT_FLOAT_EQ(f.textSize(), 12);  // 0.4 of the field's height
  ASSERT_FALSE(eng::logLines().empty());
  EXPECT_EQ(eng::logLines().back(), "Hero");
  eng::beginEditing(f);
  eng::injectText("X");
  EXPECT_EQ(G().textFields[7], "");  // edits alone are not stored
  // A touch elsewhere ends the editing first, so the typed text is kept.
  bvt::tap(240, 300);
  EXPECT_EQ(G().textFields[7], eng::fieldText(f));
  EXPECT_NE(G().textFields[7], "");
  cleanImg(2);
  EXPECT_FALSE(f.valid());
}

// True when s is well-formed UTF-8 (no stray, overlong or cut sequences).
bool wellFormedUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (more < 0 || (more == 1 && c < 0xC2) || i + more >= s.size()) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += more + 1;
  }
  return true;
}

TEST_F(KitTest, LongOrBrokenTextInAFieldIsStoredSafely) {
  const std::string cases[] = {
      std::string(10000, 'a'),
      std::string("ab\xff\xfe\xc3(\xe2\x82 end\xf0\x9f"),
      [] {
        std::string s;
        for (int i = 0; i < 10000; ++i) s += "\xc3\xa9";  // 10,000 two-byte letters
        return s;
      }(),
  };
  for (const std::string& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size() << " bytes");
    cleanImg();
    G().textFields[9] = "";
    eng::Obj f = displayNewTextField(240, 100, 200, 30, c, 9);
    EXPECT_TRUE(wellFormedUtf8(eng::fieldText(f)));
    eng::beginEditing(f);
    eng::injectText(c);
    bvt::advance(16);
    EXPECT_TRUE(eng::renderFrame());
    eng::injectSubmit();
    const std::string& kept = G().textFields[9];
    EXPECT_FALSE(kept.empty());
    EXPECT_TRUE(wellFormedUtf8(kept));
    EXPECT_LE(kept.size(), 1024u);  // a name, not a document
  }
}

TEST_F(KitTest, BodyPictureCarriesItsOverlaysOnTheBallAtItsScale) {
  struct Case {
    float scale;
    std::vector<int> attr;
  };
  const Case cases[] = {{1, {}}, {2, {4}}, {0.5f, {1, 3, 231346}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    cleanImg();
    eng::Obj body = drawBodyPicture("polandball", c.attr, 64, 100, c.scale, 7);
    ASSERT_EQ(G().img_array[7].size(), 1 + c.attr.size());
    EXPECT_EQ(G().img_array[7].front(), body);
    EXPECT_EQ(body.path(), "img/countries/polandball/1.png");
    EXPECT_FLOAT_EQ(body.contentWidth(), 32 * c.scale);
    EXPECT_FLOAT_EQ(body.x(), 64);
    EXPECT_FLOAT_EQ(body.y(), 100);
    for (size_t k = 0; k < c.attr.size(); ++k) {
      const eng::Obj& o = G().img_array[7][k + 1];
      EXPECT_EQ(o.path(), "img/attributes/" + std::to_string(c.attr[k]) + ".png");
      EXPECT_FLOAT_EQ(o.contentWidth(), 40 * c.scale);
      EXPECT_FLOAT_EQ(o.x(), 64);
      EXPECT_FLOAT_EQ(o.y(), 100 + 1.5f * c.scale);  // the ball's centre
    }
  }
}

}  // namespace

// Texts from data shrink to fit their box; what cannot fit even at the
// smallest size is cut, so nothing larger than the box is ever drawn.
TEST_F(KitTest, FittedTextsShrinkAndAreCutOnlyWhenTheyMust) {
  std::string lines;
  for (int i = 0; i < 6000; ++i) lines += "line " + std::to_string(i) + "\n";
  struct Case {
    const char* what;
    std::string text;
    bool shrinks, cut;
  } cases[] = {
      {"short", "Hello", false, false},
      {"a long line", std::string(40, 'W'), true, false},
      {"a 60 kB line", std::string(60000, 'L'), true, true},
      {"6000 lines", lines, true, true},
      {"empty", "", false, false},
      {"accents", "\xc3\xa9t\xc3\xa9 " + std::string(300, 'e') + "\xc3\xa9", true, true},
      {"Cyrillic", [] {
         std::string s;
         for (int i = 0; i < 60; ++i) s += "Карта Война ";
         return s;
       }(), true, true},
      {"ideographs and Latin", [] {
         std::string s;
         for (int i = 0; i < 80; ++i) s += "地图map";
         return s;
       }(), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bv::cleanImg();
    eng::Obj t = bv::displayFittedText(c.text, 240, 160, 20, 400, 200, 64);
    EXPECT_LE(t.contentWidth(), 400.5f);
    EXPECT_LE(t.contentHeight(), 200.5f);
    EXPECT_EQ(t.textSize() < 20, c.shrinks);
    EXPECT_GE(t.textSize(), 8.0f);
    EXPECT_EQ(t.text() != c.text, c.cut);
    EXPECT_LE(t.text().size(), 4000u);
    if (c.cut && c.text.find('\n') == std::string::npos) {
      EXPECT_EQ(t.text().substr(t.text().size() - 3), "...");
    }
    // Cut on character boundaries: every lead byte has its continuation.
    const std::string& out = t.text();
    for (size_t i = 0; i < out.size();) {
      unsigned char b = out[i];
      size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
      ASSERT_LE(i + len, out.size());
      for (size_t k = 1; k < len; ++k) ASSERT_EQ((unsigned char)out[i + k] >> 6, 2u);
      i += len;
    }
  }
}
