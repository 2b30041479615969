// Touch dispatch, keys and text-field editing.
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {
using enginetest::EngineTest;

// Puts objects into the engine's scene, injects touches, keys and text, and compares what the
// callbacks recorded with an expected sequence. Both fixtures append to a vector from their
// handlers, so order and repeats are checked as well as presence. A touch goes in alone through
// `dispatchTouch`, whose result tells whether it was stopped on its way down, or through `tap`,
// which delivers Began and then Ended. Tests that loop over several scenes clear both the scene
// and the record first.
eng::Touch touchAt(eng::Phase phase, float x, float y) {
  eng::Touch t;
  t.phase = phase;
  t.x = x;
  t.y = y;
  return t;
}

class InputTest : public EngineTest {
 protected:
  std::vector<std::string> got;
  // A square at the centre that records the touch and answers `takes`.
  eng::Obj square(const std::string& name, bool takes, float size = 40) {
    eng::Obj o = eng::newRect(size, size, 240, 160);
    // The handle is captured by value, so the handler can still compare ids after this function
    // has returned. At the default size the square covers 220..260 by 140..180.
    o.setHandler([this, name, takes, o](const eng::Touch& t) {
      EXPECT_EQ(t.target, o.id());
      got.push_back(name);
      return takes;
    });
    return o;
  }
};

TEST_F(InputTest, TopmostFirstStoppingAtTheFirstTaker) {
  square("bottom", true);
  square("middle", false);
  eng::newRect(40, 40, 240, 160);  // no handler: lets touches through
  square("top", false);
  // Later objects lie on top, so the order heard is the reverse of creation. Both "top" and
  // "middle" decline, which is what lets the touch get down to "bottom".
  EXPECT_TRUE(eng::dispatchTouch(touchAt(eng::Phase::Ended, 240, 160)));
  EXPECT_EQ(got, (std::vector<std::string>{"top", "middle", "bottom"}));
  got.clear();
  EXPECT_FALSE(eng::dispatchTouch(touchAt(eng::Phase::Ended, 300, 160))) << "nothing there";
  EXPECT_TRUE(got.empty());
}

TEST_F(InputTest, ACoverStopsTheTouchsWayDown) {
  // A taker at the bottom, then one object over it: what the taker hears.
  struct Case {
    const char* what;
    bool cover, handler;
    float alpha;
    std::vector<std::string> got;
  } cases[] = {
      {"a bare cover", true, false, 1, {}},
      {"a faint cover", true, false, 0.01f, {}},
      {"a cover whose handler declines", true, true, 1, {"over"}},
      {"a hidden cover", true, false, 0, {"bottom"}},
      {"a picture", false, false, 1, {"bottom"}},
      {"a declining handler", false, true, 1, {"over", "bottom"}},
  };
  for (const auto& c : cases) {
    eng::clearScene();
    got.clear();
    square("bottom", true);
    // At 60 wide the upper object covers the whole 40-wide taker, so no touch reaches the taker
    // past its edge.
    eng::Obj over = c.handler ? square("over", false, 60) : eng::newRect(60, 60, 240, 160);
    over.setCover(c.cover).setAlpha(c.alpha);
    // The result is true in every case, whether the cover stops the touch or the bottom square
    // takes it; only `got` tells the two apart.
    EXPECT_TRUE(eng::dispatchTouch(touchAt(eng::Phase::Began, 240, 160))) << c.what;
    EXPECT_EQ(got, c.got) << c.what;
    EXPECT_EQ(over.hasHandler(), c.handler) << c.what;
  }
  // Beside the cover the touch goes on as before.
  got.clear();
  // The scene of the last case still stands, its upper object spanning x 210..270. This one spans
  // 280..320, clear of it, and hears both halves of the tap.
  eng::newRect(40, 40, 300, 160).setHandler([this](const eng::Touch&) {
    got.push_back("beside");
    return true;
  });
  eng::tap(300, 160);
  EXPECT_EQ(got, (std::vector<std::string>{"beside", "beside"}));
}

TEST_F(InputTest, ToFrontChangesWhoIsOfferedFirst) {
  eng::Obj a = square("a", true);
  square("b", true);
  a.toFront();
  eng::tap(240, 160);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "a"}));
}

TEST_F(InputTest, AlphaDecidesWhoTakesTouches) {
  struct Case {
    float alpha;
    bool offered;
  } cases[] = {{1, true}, {0.01f, true}, {0, false}};
  for (const auto& c : cases) {
    eng::clearScene();
    got.clear();
    square("s", true).setAlpha(c.alpha);
    EXPECT_EQ(eng::dispatchTouch(touchAt(eng::Phase::Began, 250, 170)), c.offered) << c.alpha;
  }
}

TEST_F(InputTest, HitBoxFollowsScaleAndEdges) {
  eng::Obj o = square("s", true, 20);  // 230..250 x 150..170
  // The width becomes 20 * 3 = 60 about the centre, and the negative sign must not empty the box.
  // The height keeps its 20, so y = 170 is on the edge and still hits while 171 misses.
  o.setXScale(-3);                     // 210..270
  struct Case {
    float x, y;
    bool hit;
  } cases[] = {{265, 160, true}, {271, 160, false}, {240, 170, true}, {240, 171, false}};
  for (const auto& c : cases)
    EXPECT_EQ(eng::dispatchTouch(touchAt(eng::Phase::Ended, c.x, c.y)), c.hit) << c.x << "," << c.y;
}

TEST_F(InputTest, SnapshotSkipsRemovedAndNewObjects) {
  eng::Obj low = square("low", true);
  eng::Obj top = eng::newRect(40, 40, 240, 160);
  top.setHandler([&](const eng::Touch&) {
    got.push_back("top");
    low.remove();
    // Created during dispatch: never offered this touch.
    eng::Obj added = eng::newRect(40, 40, 240, 160);
    added.setHandler([&](const eng::Touch&) {
      got.push_back("added");
      return true;
    });
    return false;
  });
  // Both `low` and `added` would have taken the touch, so false shows that neither was offered it.
  EXPECT_FALSE(eng::dispatchTouch(touchAt(eng::Phase::Ended, 240, 160)));
  EXPECT_EQ(got, (std::vector<std::string>{"top"}));
}

TEST_F(InputTest, HandlerMayReplaceOrRemoveItself) {
  eng::Obj o = eng::newRect(40, 40, 240, 160);
  int calls = 0;
  o.setHandler([&](const eng::Touch&) {
    ++calls;
    // This replaces the handler while it is running. The captures are used again on the next line,
    // so the running callable has to outlive its replacement.
    o.setHandler([](const eng::Touch&) { return true; });
    o.remove();
    return true;
  });
  eng::tap(240, 160);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(o.valid());
}

TEST_F(InputTest, TouchesCarryTheClockTime) {
  eng::Obj o = eng::newRect(40, 40, 240, 160);
  std::vector<int64_t> times;
  std::vector<eng::Phase> phases;
  o.setHandler([&](const eng::Touch& t) {
    times.push_back(t.time);
    phases.push_back(t.phase);
    return true;
  });
  eng::advance(1234);
  eng::tap(240, 160);
  // Both halves of the tap carry the same time, because only `advance` moves the clock here.
  EXPECT_EQ(times, (std::vector<int64_t>{1234, 1234}));
  EXPECT_EQ(phases, (std::vector<eng::Phase>{eng::Phase::Began, eng::Phase::Ended}));
}

TEST_F(InputTest, KeysReachTheListener) {
  std::vector<std::string> keys;
  eng::setKeyListener([&](const eng::KeyEvent& k) {
    keys.push_back(k.name + (k.phase == eng::KeyPhase::Down ? "+" : "-"));
  });
  eng::injectKey("back", eng::KeyPhase::Down);
  eng::injectKey("back", eng::KeyPhase::Up);
  eng::injectKey("Backspace", eng::KeyPhase::Down);  // no field edited: an ordinary key
  EXPECT_EQ(keys, (std::vector<std::string>{"back+", "back-", "Backspace+"}));
  // The listener holds a reference to the local `keys`, so it must be taken off before the test
  // returns.
  eng::setKeyListener(nullptr);
}

class FieldTest : public EngineTest {
 protected:
  std::vector<std::string> events;
  eng::Obj field(float y, const std::string& text = "") {
    return eng::newTextField(240, y, 200, 30, text, [this](const eng::FieldEvent& e) {
      // Indexed by the numeric value of the phase, so the names must stay in the order of that
      // enum.
      static const char* names[] = {"began", "editing", "ended", "submitted"};
      events.push_back(std::string(names[int(e.phase)]) + ":" + e.text);
    });
  }
};

TEST_F(FieldTest, TapTypeAndOutsideTouchStoresTheText) {
  eng::Obj name = field(100, "Ann");
  bool behindGotIt = false;
  eng::Obj button = eng::newRect(60, 30, 240, 250);
  button.setHandler([&](const eng::Touch& t) {
    if (t.phase == eng::Phase::Began) {
      // By the time the button hears the touch, the field has let go.
      behindGotIt = !eng::editingField().valid() && events.back() == "ended:Ann\xc3\xa9!";
    }
    return true;
  });
  eng::tap(240, 100);
  EXPECT_EQ(eng::editingField(), name);
  eng::injectText("\xc3\xa9");
  eng::injectText("!");
  // The field spans y 85..115 and the button 235..265, so this tap is outside the first and inside
  // the second.
  eng::tap(240, 250);
  EXPECT_TRUE(behindGotIt);
  EXPECT_EQ(events, (std::vector<std::string>{"began:Ann", "editing:Ann\xc3\xa9", "editing:Ann\xc3\xa9!",
                                              "ended:Ann\xc3\xa9!"}));
  EXPECT_EQ(eng::fieldText(name), "Ann\xc3\xa9!");
}

TEST_F(FieldTest, BackspaceRemovesWholeCharactersAndReturnSubmits) {
  eng::Obj f = field(100, "a\xc3\xa9");
  eng::beginEditing(f);
  eng::injectKey("Backspace", eng::KeyPhase::Down);
  EXPECT_EQ(eng::fieldText(f), "a");
  eng::injectKey("Backspace", eng::KeyPhase::Down);
  // Still reports an "editing:" event although nothing changed, hence the two empty ones in a row
  // below.
  eng::injectKey("Backspace", eng::KeyPhase::Down);  // empty: stays empty
  EXPECT_EQ(eng::fieldText(f), "");
  eng::injectText("Bo");
  // Return reports "submitted" before "ended", and it also ends the editing.
  eng::injectKey("Return", eng::KeyPhase::Down);
  EXPECT_EQ(events, (std::vector<std::string>{"began:a\xc3\xa9", "editing:a", "editing:", "editing:",
                                              "editing:Bo", "submitted:Bo", "ended:Bo"}));
  EXPECT_FALSE(eng::editingField().valid());
}

TEST_F(FieldTest, ContentIsCappedAndValidUtf8) {
  eng::Obj f = field(100);
  eng::beginEditing(f);
  // The byte 0xff can't occur in UTF-8 and is stored as a single "?".
  eng::injectText("ok\xff");
  EXPECT_EQ(eng::fieldText(f), "ok?");
  // Offers 600 bytes after the 3 already there. 84 characters fit, 3 + 84 * 3 = 255, as one more
  // would make 258 and pass the limit of 256.
  for (int i = 0; i < 200; ++i) eng::injectText("\xe2\x82\xac");  // 3 bytes each
  std::string s = eng::fieldText(f);
  EXPECT_LE(s.size(), 256u);
  EXPECT_GT(s.size(), 250u);
  EXPECT_EQ((s.size() - 3) % 3, 0u) << "never cut inside a character";
}

TEST_F(FieldTest, SwitchingFieldsAndRemovingTheEditedOne) {
  eng::Obj a = field(100, "a"), b = field(200, "b");
  eng::tap(240, 100);
  // Tapping the second field ends the first before the second begins, so "ended:a" comes ahead of
  // "began:b".
  eng::tap(240, 200);
  EXPECT_EQ(eng::editingField(), b);
  eng::injectText("!");
  b.remove();  // the typed text is handed over before the field goes
  EXPECT_FALSE(eng::editingField().valid());
  EXPECT_EQ(events, (std::vector<std::string>{"began:a", "ended:a", "began:b", "editing:b!", "ended:b!"}));
  eng::injectText("lost");  // nothing edited: ignored
  EXPECT_EQ(eng::fieldText(a), "a");
}

}  // namespace
