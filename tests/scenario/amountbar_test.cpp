// The amount bar and the unit purchase: the bar's fill and knob, a finger
// along and past the bar, the steps at both ends, the refusals in their
// order, one message at a time, where bought units go, and all-or-nothing.
#include <map>

#include "castle_fixture.h"

namespace {

using bv::G;
using bvt::stack;

constexpr float kControlsY = 186;
// Plus shares x = 316 with the right end of the bar, and minus shares 164 with its left part, so
// the y of a tap decides whether it steps the amount or sets it.
constexpr float kMinusX = 164, kPlusX = 316, kAcceptX = 240, kCancelX = 300, kCancelY = 202;

class AmountBarTest : public bvt::CastleTest {
 protected:
  // The bar of a tier after its dwelling card, with buyable for sale.
  void openBar(int tier, int buyable) {
    // The building list and the stock are set before open(), which draws the screen from them and
    // waits out the one-second guard. Tiers count from 1, buyable from 0. The amount is not reset
    // here: G().count carries over from whatever came before.
    city().buildings = {"m", "1", "2", "3", "4", "5"};
    city().buyable[tier - 1] = buyable;
    open();
    tapBuilding(std::to_string(tier));
    bvt::tap(310, 268);  // "Buy!"
  }
  static int dark() { return bvt::countImages("img/bar/dark.png"); }
  static const bvt::Shown* knob() { return bvt::findImage("img/bar/dot.png"); }
  static std::vector<std::string> refusals() {
    std::vector<std::string> out;
    // Layer 63 holds a refusal's text together with its backing, so only Text objects are
    // collected. Two strings in the result would mean two messages on screen at once.
    for (const eng::Obj& o : G().img_array[63])
      if (o.kind() == eng::Kind::Text) out.push_back(o.text());
    return out;
  }
};

TEST_F(AmountBarTest, TheFillFollowsTheFinger) {
  struct Case {
    float x;
    int count, dark;
  };
  openBar(1, 8);
  ASSERT_TRUE(bvt::showsText("Amount: 0"));
  EXPECT_EQ(bvt::countImages("img/bar/light.png"), 40);
  // The dark part is count * 20 / 8 rounded down: 4 gives 10, 1 gives 2 (from 2.5), 3 gives 7
  // (from 7.5) and 8 gives the full 20.
  for (const Case& c : {Case{234, 4, 10}, Case{164, 1, 2}, Case{316, 8, 20}, Case{200, 3, 7}}) {
    bvt::tap(c.x, bv::kBarY);
    EXPECT_EQ(G().count, c.count) << c.x;
    EXPECT_TRUE(bvt::showsText("Amount: " + std::to_string(c.count))) << c.x;
    EXPECT_EQ(dark(), c.dark) << c.x;
    ASSERT_NE(knob(), nullptr);
    // The knob's place is computed from the rounded fill, not from the finger, so it moves in
    // whole segments.
    EXPECT_FLOAT_EQ(knob()->x, bv::segmentX(c.dark) + 4);
    EXPECT_FLOAT_EQ(knob()->obj.xScale(), 2);
  }
  EXPECT_EQ(bv::barAmount(234, 8), 4);
  EXPECT_EQ(bv::barAmount(144, 8), 0);
  EXPECT_EQ(bv::barAmount(100, 8), -1);  // clamped by the bar
  EXPECT_EQ(bv::darkSegments(4, 8), 10);
}

TEST_F(AmountBarTest, AFingerAlongAndPastBothEnds) {
  openBar(2, 6);
  bvt::press(170, bv::kBarY);
  for (float x : {200.f, 260.f, 318.f, 330.f, 420.f}) eng::injectTouch(eng::Phase::Moved, x, bv::kBarY);
  EXPECT_EQ(G().count, 6);
  EXPECT_EQ(dark(), 20);
  // On the way back the amount stops at 1, even with the finger at x = 40. The 0 of a freshly
  // opened bar is not what a drag to the left ends on.
  for (float x : {250.f, 161.f, 150.f, 40.f}) eng::injectTouch(eng::Phase::Moved, x, bv::kBarY);
  EXPECT_EQ(G().count, 1);
  bvt::release(40, bv::kBarY);
  EXPECT_EQ(G().count, 1);
  EXPECT_TRUE(bvt::showsText("Amount: 1"));
}

TEST_F(AmountBarTest, StepsStopAtBothEnds) {
  openBar(3, 2);
  bvt::tap(kMinusX, kControlsY);
  EXPECT_EQ(G().count, 0);
  // Two units are for sale, so the third plus must change nothing. One step back then halves the
  // fill: 1 * 20 / 2 = 10.
  for (int i = 0; i < 3; ++i) bvt::tap(kPlusX, kControlsY);
  EXPECT_EQ(G().count, 2);
  EXPECT_EQ(dark(), 20);
  bvt::tap(kMinusX, kControlsY);
  EXPECT_EQ(G().count, 1);
  EXPECT_EQ(dark(), 10);
}

TEST_F(AmountBarTest, NothingForSale) {
  openBar(5, 0);
  EXPECT_TRUE(bvt::showsText("Amount: 0"));
  // With a maximum of 0 neither the right end of the bar nor plus may raise the amount. There is
  // no share to draw either, so no segment is dark and the knob is absent.
  bvt::tap(316, bv::kBarY);
  bvt::tap(kPlusX, kControlsY);
  EXPECT_EQ(G().count, 0);
  EXPECT_EQ(dark(), 0);
  EXPECT_EQ(knob(), nullptr);
  bvt::tap(kAcceptX, kControlsY);
  EXPECT_EQ(refusals(), (std::vector<std::string>{"Select more units to buy."}));
}

TEST_F(AmountBarTest, RefusalsInTheirOrderOneAtATime) {
  struct Case {
    int money, minerals, count;
    const char* message;
  };
  // Tier 4 costs 600 gold and 5 minerals a unit.
  const Case cases[] = {
      {1199, 9, 2, "Not enough monies and minerals."},
      {1199, 10, 2, "Not enough monies."},
      {1200, 9, 2, "Not enough minerals."},
      {0, 0, 0, "Select more units to buy."},
  };
  // Two units cost 1200 gold and 10 minerals, so 1199 and 9 are each short by one. The last case
  // has no money at all, yet an amount of 0 must be answered with the request to select units, not
  // with a complaint about money.
  for (const Case& c : cases) {
    build(bvt::smallMap());
    player().money = c.money;
    player().minerals = c.minerals;
    openBar(4, 3);
    // openBar takes no amount, so it is written directly and countBar draws the bar again with it.
    G().count = c.count;
    bv::countBar(1, 4);
    const bv::Army garrison = city().army;
    // The second refusal must replace the first: layer 63 then holds one text and one backing
    // instead of four objects.
    for (int i = 0; i < 2; ++i) bvt::tap(kAcceptX, kControlsY);
    EXPECT_EQ(refusals(), (std::vector<std::string>{c.message})) << c.message;
    EXPECT_EQ(G().img_array[63].size(), 2u) << c.message;
    const bvt::Shown* m = bvt::findText(c.message);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->y, 64);
    EXPECT_FLOAT_EQ(m->obj.textSize(), 16);
    EXPECT_FLOAT_EQ(G().img_array[63][1].alpha(), 0.8f);
    // The bar stays with its amount; nothing was paid.
    EXPECT_TRUE(bvt::showsText("Amount: " + std::to_string(c.count))) << c.message;
    EXPECT_EQ(G().count, c.count);
    EXPECT_EQ(player().money, c.money);
    EXPECT_EQ(player().minerals, c.minerals);
    EXPECT_EQ(city().army, garrison);
  }
}

TEST_F(AmountBarTest, WhereBoughtUnitsGo) {
  struct Case {
    const char* name;
    std::map<int, bv::ArmySlot> garrison;
    int slot;  // where 5 of tier 2 land, 0 nowhere
    int before;
  };
  const bv::ArmySlot greek = stack(2, 4, "greeceball");
  // Stacks are alike only when country and tier both match, so the greek tier 2 in slot 1 never
  // takes the units. A like stack also wins over free slots: in the second case slots 2 and 3 are
  // empty, yet the units go to slot 4.
  const Case cases[] = {
      {"onto the like stack", {{3, stack(2, 7)}}, 3, 7},
      {"before an unlike stack of another country", {{1, greek}, {4, stack(2, 1)}}, 4, 1},
      {"into the first free slot", {{1, stack(1, 16)}, {3, stack(3, 1)}}, 2, 0},
      {"nowhere", {{1, greek}, {2, stack(1, 1)}, {3, stack(3, 1)}, {4, stack(4, 1)}, {5, stack(5, 1)}}, 0, 0},
  };
  for (const Case& c : cases) {
    build(bvt::smallMap());
    city().army = {};
    for (const auto& [slot, s] : c.garrison) city().army[slot - 1] = s;
    const bv::Army garrison = city().army;
    openBar(2, 6);
    G().count = 5;
    bv::countBar5(built(1, 2));
    EXPECT_FALSE(bvt::showsText("Amount: 5")) << c.name;  // the bar closed
    EXPECT_TRUE(onCastleScreen()) << c.name;
    bv::Army expected = garrison;
    if (c.slot) expected[c.slot - 1] = stack(2, c.before + 5);
    EXPECT_EQ(city().army, expected) << c.name;
    // Five units cost 5 * 250 = 1250, which leaves 3750 gold and 6 - 5 = 1 unit for sale. If no
    // slot fits, money, stock and G().count all stay as they were.
    EXPECT_EQ(player().money, 5000 - (c.slot ? 5 * 250 : 0)) << c.name;
    EXPECT_EQ(city().buyable[1], c.slot ? 1 : 6) << c.name;
    EXPECT_EQ(G().count, c.slot ? 0 : 5) << c.name;
  }
}

TEST_F(AmountBarTest, ExactlyTheMoneyAndEverythingForSale) {
  player().money = 3 * 600;
  player().minerals = 15;
  openBar(4, 3);
  bvt::tap(316, bv::kBarY);
  bvt::tap(kAcceptX, kControlsY);
  EXPECT_EQ(player().money, 0);
  EXPECT_EQ(player().minerals, 0);
  EXPECT_EQ(city().buyable[3], 0);
  EXPECT_EQ(G().count, 0);
  EXPECT_EQ(city().army[2], stack(4, 3));
  // The computer asks for more than is for sale: what is for sale never goes below 0.
  player().money = 10000;
  city().buyable[0] = 2;
  G().count = 5;
  bv::countBar5(built(1, 1));
  EXPECT_EQ(city().buyable[0], 0);
  // All 5 units join the 16 in the first slot, while the stock goes from 2 to 0.
  EXPECT_EQ(city().army[0], stack(1, 16 + 5));
}

TEST_F(AmountBarTest, CancelClosesAtTheBeginningAndKeepsTheAmount) {
  openBar(1, 8);
  bvt::tap(234, bv::kBarY);
  // Cancel acts on the press, so the castle screen is already back while the finger is still down.
  bvt::press(kCancelX, kCancelY);
  EXPECT_FALSE(bvt::showsText("Amount: 4"));
  EXPECT_TRUE(onCastleScreen());
  EXPECT_EQ(G().buildingOn, 0);
  // The touch ends on a building in the same second: it opens nothing.
  const bv::CityBuilding& b = place("3");
  bvt::release((float)b.x, (float)b.y);
  EXPECT_FALSE(bvt::showsText("Training Grounds"));
  EXPECT_EQ(G().count, 4);
  // The next bar starts from the amount left, within what is for sale.
  city().buyable[1] = 2;
  bvt::advance(1000);
  tapBuilding("2");
  bvt::tap(310, 268);
  // The 4 kept from the cancelled bar is cut to the 2 units of tier 2 for sale.
  EXPECT_TRUE(bvt::showsText("Amount: 2"));
}

TEST_F(AmountBarTest, TheBackKeyLeavesNothingHalfDone) {
  openBar(1, 8);
  bvt::tap(316, bv::kBarY);
  bvt::back();
  bvt::advance(5);
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
  // The chosen 8 was never accepted. It has to be cleared, because a bar starts from the amount
  // left in G().count.
  EXPECT_EQ(G().count, 0);
  EXPECT_EQ(G().maxcount, 0);
  EXPECT_EQ(G().inside, 0);
  EXPECT_EQ(player().money, 5000);
  EXPECT_EQ(city().buyable[0], 8);
}

}  // namespace
