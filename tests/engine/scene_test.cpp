// Display objects: handles after removal, draw order, sizes of pictures and
// texts, and the plain number form.
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {
using enginetest::EngineTest;
using SceneTest = EngineTest;

// Builds small scenes through object handles and checks what the handles, the draw list, the
// measured sizes and the log report afterwards. ids() reduces a draw list to plain ids, so that a
// whole order is compared in one expectation. Counts such as liveCount() being 0 hold only because
// a test starts with an empty scene. Frames rendered here only show that odd content gets through
// the renderer; no pixels are read.
std::vector<uint32_t> ids(const std::vector<eng::Obj>& v) {
  std::vector<uint32_t> out;
  for (const auto& o : v) out.push_back(o.id());
  return out;
}

TEST_F(SceneTest, RemovedHandlesAreInert) {
  eng::Obj r = eng::newRect(10, 10, 5, 5);
  r.setNum("hp", 3).setStr("name", "x");
  // A second handle to the same object: the removal through r must be noticed here too.
  eng::Obj copy = r;
  r.remove();
  EXPECT_FALSE(copy.valid());
  // Every write is a no-op and every read a default.
  copy.setX(50).setY(60).setAlpha(0.5f).setScale(2, 2).setRotation(30).setFill(1, 0, 0);
  copy.setSize(100, 100).setText("t").setNum("hp", 9).setHandler([](const eng::Touch&) { return true; });
  copy.toFront();
  copy.remove();
  EXPECT_EQ(copy.x(), 0);
  EXPECT_EQ(copy.alpha(), 1);
  // The caller's fallback comes back, neither the 3 stored while the object lived nor the 9
  // written after its removal.
  EXPECT_EQ(copy.num("hp", -1), -1);
  EXPECT_EQ(copy.str("name"), "");
  EXPECT_FALSE(copy.hasHandler());
  EXPECT_EQ(eng::liveCount(), 0u);
  EXPECT_TRUE(eng::drawList().empty());

  // Ids are never reused, so an old handle never reaches a new object.
  eng::Obj fresh = eng::newRect(1, 1, 0, 0);
  EXPECT_NE(fresh.id(), copy.id());
  EXPECT_FALSE(copy.valid());
  EXPECT_FALSE(eng::Obj().valid());
}

TEST_F(SceneTest, DrawListFollowsCreationAndToFront) {
  eng::Obj a = eng::newRect(1, 1, 0, 0), b = eng::newText("b", 0, 0, 10), c = eng::newRect(1, 1, 0, 0);
  EXPECT_EQ(ids(eng::drawList()), (std::vector<uint32_t>{a.id(), b.id(), c.id()}));
  a.toFront();
  EXPECT_EQ(ids(eng::drawList()), (std::vector<uint32_t>{b.id(), c.id(), a.id()}));
  b.remove();
  // The order is c, a once b is gone; d joins at the end, then c moves behind it: a, d, c.
  eng::Obj d = eng::newRect(1, 1, 0, 0);
  c.toFront();
  EXPECT_EQ(ids(eng::drawList()), (std::vector<uint32_t>{a.id(), d.id(), c.id()}));
  eng::clearScene();
  EXPECT_EQ(eng::liveCount(), 0u);
  EXPECT_FALSE(a.valid());
}

TEST_F(SceneTest, ManyRemovalsWithoutDrawingDoNotPileUp) {
  for (int i = 0; i < 5000; ++i) eng::newRect(1, 1, 0, 0).remove();
  eng::Obj keep = eng::newRect(1, 1, 0, 0);
  EXPECT_EQ(eng::liveCount(), 1u);
  EXPECT_EQ(ids(eng::drawList()), (std::vector<uint32_t>{keep.id()}));
}

TEST_F(SceneTest, SizesScalesAndMirroring) {
  eng::Obj img = eng::newImage("img/block.png", 100, 50);
  EXPECT_EQ(img.width(), 20);
  EXPECT_EQ(img.height(), 10);
  img.setXScale(-2);
  EXPECT_EQ(img.contentWidth(), 40);
  // The block is 20 x 10, so the scales become 10 / 20 = 0.5, with the minus sign kept, and 30 /
  // 10 = 3. The box below holds half sizes: 5 and 15.
  img.setSize(10, 30);
  EXPECT_FLOAT_EQ(img.xScale(), -0.5f) << "setSize keeps the mirror";
  EXPECT_FLOAT_EQ(img.yScale(), 3);
  eng::Box b = eng::boxOf(img);
  EXPECT_FLOAT_EQ(b.hw, 5);
  EXPECT_FLOAT_EQ(b.hh, 15);
  EXPECT_EQ(img.path(), "img/block.png");
  EXPECT_EQ(img.fill().r, 1);
}

TEST_F(SceneTest, MissingImageIsAnEmptyPlaceholderLoggedOnce) {
  eng::Obj a = eng::newImage("img/nothing_here.png", 10, 10);
  eng::Obj b = eng::newImage("img/nothing_here.png", 20, 10);
  EXPECT_TRUE(a.valid());
  EXPECT_EQ(a.width(), 0);
  EXPECT_EQ(b.height(), 0);
  int lines = 0;
  // Adds 1 for each line naming the file, so a second message for b would make 2.
  for (const auto& l : eng::logLines()) lines += l.find("nothing_here.png") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(eng::renderFrame());
}

TEST_F(SceneTest, TextBlocksAreMeasured) {
  eng::Obj one = eng::newText("Fast Battle", 0, 0, 20);
  eng::Obj two = eng::newText("Fast Battle\nFast Battle", 0, 0, 20, eng::Align::Center);
  eng::Obj big = eng::newText("Fast Battle", 0, 0, 40);
  EXPECT_GT(one.width(), 40);
  EXPECT_GT(one.height(), 10);
  // A block is as wide as its widest line, so repeating the line adds height only.
  EXPECT_NEAR(two.width(), one.width(), 0.5f);
  EXPECT_GT(two.height(), 1.6f * one.height());
  EXPECT_NEAR(big.width(), 2 * one.width(), 0.1f * one.width());
  float w = 0, h = 0;
  eng::measureText("Fast Battle", 20, &w, &h);
  EXPECT_FLOAT_EQ(w, one.width());
  one.setText("Fast");
  EXPECT_LT(one.width(), two.width());
  EXPECT_EQ(one.text(), "Fast");
}

TEST_F(SceneTest, HostileTextDoesNotCrash) {
  // Bytes that are not valid UTF-8: two that never occur in it, a lead byte followed by a plain
  // character, and two sequences cut short, the last by the end of the string.
  std::string bad = "ok\xff\xfe\xc3(\xe2\x82 end\xf0\x9f\x98";
  eng::Obj a = eng::newText(bad, 240, 160, 14);
  eng::Obj b = eng::newText(std::string(10000, 'W'), 240, 160, 30);
  eng::Obj c = eng::newText(std::string(3000, '\n'), 240, 160, 12);
  eng::Obj d = eng::newText("", 240, 160, 12);
  EXPECT_GT(a.width(), 0);
  EXPECT_GT(b.width(), 1000);
  EXPECT_EQ(d.width(), 0);
  EXPECT_TRUE(eng::renderFrame());
  (void)c;
}

TEST(NumText, PlainDecimalForm) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {3, "3"}, {12.4, "12.4"}, {-2, "-2"}, {0.8, "0.8"}, {0, "0"}, {-0.0, "0"},
      {1.1 * 50, "55"}, {0.1 + 0.2, "0.3"}, {1234567, "1234567"}, {2.5e-3, "0.0025"},
  };
  // As doubles, 1.1 * 50 is 55.00000000000001 and 0.1 + 0.2 is 0.30000000000000004, so such tails
  // must be rounded away. Negative zero loses its sign, and neither 1234567 nor 0.0025 may use an
  // exponent.
  for (const auto& c : cases) EXPECT_EQ(eng::numText(c.v), c.text) << c.v;
}

}  // namespace
