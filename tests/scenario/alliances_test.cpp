// Alliances and offers: accepting and its one-time payments, rejecting from
// the list and the details, the Alliances list seen from either side, the
// offer screen's ranges, targets, dates and "Send", and the daily shares.
#include "castle_fixture.h"

namespace {

using bv::G;

constexpr float kAllianceIconX = 146, kIconY = 268;
constexpr float kValueX = 384, kLeftArrow = kValueX - 72, kRightArrow = kValueX + 72;
constexpr float kGoldY = 68, kDailyGoldY = 122, kDateArrowY = 226;
constexpr float kSendX = 396, kButtonsY = 266, kMakeX = 430;

class AlliancesTest : public bvt::CastleTest {
 protected:
  void fourPlayers() {
    build(bvt::textMap({"1.......2", ".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", "3.......4"}));
  }
  static bv::AllianceOffer offer(int from, int to, int once, int onceMinerals, int gold = 0, int minerals = 0,
                                 bv::GameDate expiry = {1, 3, 1, 1}) {
    return {{from, to, expiry, gold, minerals}, once, onceMinerals};
  }
  static bv::ScTouch row(int index) {
    bv::ScTouch e;
    e.index = index;
    return e;
  }
  static eng::Color colourOf(const std::string& text) {
    const bvt::Shown* t = bvt::findText(text);
    EXPECT_NE(t, nullptr) << text;
    return t ? t->obj.fill() : eng::Color{};
  }
  static bool green(eng::Color c) { return c.g > 0.9f && c.r < 0.6f; }
  static bool red(eng::Color c) { return c.r > 0.9f && c.g < 0.6f; }
  // The offer screen of the current player, as "Make" draws it.
  void make() {
    openAlliances();
    bvt::tap(kMakeX, kButtonsY);
  }
  // The Alliances dialog by the icon of the scenario screen.
  static void openAlliances() {
    bv::displayScenario();
    bvt::tap(kAllianceIconX, kIconY);
  }
};

TEST_F(AlliancesTest, AcceptPaysOnceAndMakesTheAlliance) {
  struct Case {
    const char* name;
    int senderMoney, addresseeMinerals;
    int once, onceMinerals;
    bool accepted;
  };
  const Case cases[] = {
      {"the sender holds exactly the gold", 500, 250, 500, 0, false},
      {"the sender holds one more", 501, 250, 500, 0, true},
      {"gold one way, minerals the other", 5000, 250, 300, -20, true},
      {"the addressee holds exactly the minerals", 5000, 20, 300, -20, false},
  };
  for (const Case& c : cases) {
    build(bvt::smallMap());
    player(2).money = c.senderMoney;
    player(1).minerals = c.addresseeMinerals;
    const bv::AllianceOffer o = offer(2, 1, c.once, c.onceMinerals, 10, -20);
    G().sc_all_o = {o};
    const int m1 = player(1).money, m2 = player(2).money, r1 = player(1).minerals, r2 = player(2).minerals;
    bv::allianceDetails(row(1));
    bvt::tap(338 + 40, 258);  // accept
    EXPECT_TRUE(onScenarioScreen()) << c.name;
    EXPECT_FALSE(bvt::showsText("Offer Details")) << c.name;
    const int paid = c.accepted ? 1 : 0;
    EXPECT_EQ(player(1).money, m1 + paid * c.once) << c.name;
    EXPECT_EQ(player(2).money, m2 - paid * c.once) << c.name;
    EXPECT_EQ(player(1).minerals, r1 + paid * c.onceMinerals) << c.name;
    EXPECT_EQ(player(2).minerals, r2 - paid * c.onceMinerals) << c.name;
    EXPECT_EQ(G().sc_all_o.size(), c.accepted ? 0u : 1u) << c.name;
    if (c.accepted) {
      EXPECT_EQ(G().sc_all, (std::vector<bv::AllianceRecord>{o.terms})) << c.name;
    } else {
      EXPECT_TRUE(G().sc_all.empty()) << c.name;
    }
  }
}

TEST_F(AlliancesTest, AnOfferWhoseDayHasComeMakesNoEndlessAlliance) {
  G().sc_local.date = {3, 3, 1, 1};
  G().sc_all_o = {offer(2, 1, 0, 0, 10, 0, {3, 3, 1, 1}), offer(2, 1, 0, 0, 10, 0, {4, 3, 1, 1})};
  EXPECT_FALSE(bv::acceptOffer(1));
  EXPECT_TRUE(bv::acceptOffer(2));
  EXPECT_EQ(G().sc_all.size(), 1u);
  bv::newDay();
  EXPECT_TRUE(G().sc_all.empty());
}

TEST_F(AlliancesTest, RejectFromTheListAndFromTheDetails) {
  fourPlayers();
  G().sc_all_o = {offer(2, 1, 100, 0), offer(3, 4, 0, 0), offer(4, 1, 0, 10)};
  openAlliances();
  ASSERT_TRUE(bvt::showsText("Offers"));
  EXPECT_EQ(bvt::countImages("img/q_mark.png"), 2);  // the offer to 4 is not player 1's
  EXPECT_TRUE(bvt::showsText("Player 2") && bvt::showsText("Player 4"));
  bvt::tap(430 + 18, 48 + 24);  // reject the first row: player 2's
  EXPECT_EQ(G().sc_all_o, (std::vector<bv::AllianceOffer>{offer(3, 4, 0, 0), offer(4, 1, 0, 10)}));
  EXPECT_TRUE(bvt::showsText("Alliances"));
  EXPECT_EQ(bvt::countImages("img/q_mark.png"), 1);
  bvt::tap(430 - 18, 48 + 64 + 24);  // details of player 4's, still in its row
  ASSERT_TRUE(bvt::showsText("Offer Details"));
  EXPECT_TRUE(bvt::showsText("10 resources"));
  bvt::tap(338 - 40, 258);  // reject
  EXPECT_EQ(G().sc_all_o, (std::vector<bv::AllianceOffer>{offer(3, 4, 0, 0)}));
  EXPECT_TRUE(bvt::showsText("Alliances"));
  EXPECT_EQ(bvt::countImages("img/q_mark.png"), 0);
  // Someone else's offer cannot be answered by a built touch.
  bv::allianceCancel(row(1));
  bv::allianceAccept(row(1));
  EXPECT_EQ(G().sc_all_o.size(), 1u);
  EXPECT_TRUE(G().sc_all.empty());
}

TEST_F(AlliancesTest, ADoubleTapOnRejectLeavesTheNextOffer) {
  fourPlayers();
  G().sc_all_o = {offer(2, 1, 0, 0), offer(3, 1, 0, 0), offer(4, 1, 0, 0)};
  openAlliances();
  for (int k = 0; k < 3; ++k) bvt::tap(430 + 18, 48 + 24);  // a triple tap on the first row's reject
  EXPECT_EQ(G().sc_all_o, (std::vector<bv::AllianceOffer>{offer(3, 1, 0, 0), offer(4, 1, 0, 0)}));
  // The other offers keep their rows; the emptied one shows nothing.
  EXPECT_FALSE(bvt::showsText("Player 2"));
  EXPECT_EQ(bvt::countImages("img/exit.png"), 2);
  bvt::tap(430 + 18, 48 + 64 + 24);
  bvt::tap(430 + 18, 48 + 64 + 24);
  EXPECT_EQ(G().sc_all_o, (std::vector<bv::AllianceOffer>{offer(4, 1, 0, 0)}));
  // Opened again, the list starts at its first row.
  openAlliances();
  bvt::tap(430 - 18, 48 + 24);
  EXPECT_TRUE(bvt::showsText("Offer Details"));
  EXPECT_TRUE(bvt::showsText("Player 4"));
}

TEST_F(AlliancesTest, ADoubleTapOnMakeSendsNothing) {
  // A date chosen earlier in the game still holds, so "Send" shows at once
  // where "Make" was touched.
  G().arrows[bv::kSlotWeek] = 1;
  openAlliances();
  bvt::tap(kMakeX, kButtonsY);
  ASSERT_TRUE(bvt::showsText("Send"));
  bvt::advance(150);
  bvt::tap(kMakeX, kButtonsY);
  EXPECT_TRUE(G().sc_all_o.empty());
  EXPECT_TRUE(bvt::showsText("Offer Alliance"));
  // A tap the player meant sends.
  bvt::advance(1000);
  bvt::tap(kSendX, kButtonsY);
  bvt::advance(2);
  EXPECT_EQ(G().sc_all_o, (std::vector<bv::AllianceOffer>{offer(1, 2, 0, 0, 0, 0, {1, 2, 1, 1})}));
}

TEST_F(AlliancesTest, TheDetailsInTheSendersTerms) {
  G().sc_all_o = {offer(2, 1, 500, -20, -30, 20, {3, 2, 1, 1})};
  bv::allianceDetails(row(1));
  EXPECT_TRUE(green(colourOf("500 gold")));
  EXPECT_TRUE(red(colourOf("-20 resources")));
  EXPECT_TRUE(red(colourOf("-30% of gold")));
  EXPECT_TRUE(green(colourOf("20% of resources")));
  for (const char* t : {"Offer from:", "Player 2", "Offer:", "Daily:", "Expiration date:", "Day:", "Week:", "Month:", "Year:"})
    EXPECT_TRUE(bvt::showsText(t)) << t;
  EXPECT_TRUE(bvt::findImage("img/accept.png"));
  EXPECT_EQ(G().dontMoveCamera, 1);
}

TEST_F(AlliancesTest, TheListShowsSharesFromTheViewersSide) {
  G().sc_all = {{1, 2, {5, 2, 3, 1}, 30, -20}};
  openAlliances();
  EXPECT_TRUE(red(colourOf("-30% of gold")));
  EXPECT_TRUE(green(colourOf("20% of resources")));
  EXPECT_TRUE(bvt::showsText("Expiration day:\nDay: 5, Week: 2, Month: 3, Year: 1"));
  const bvt::Shown* partner = bvt::findText("Player 2");
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->obj.fill().b, bv::ownerColour(2).b);
  G().sc_local.turn = 2;
  openAlliances();
  EXPECT_TRUE(green(colourOf("30% of gold")));
  EXPECT_TRUE(red(colourOf("-20% of resources")));
  EXPECT_TRUE(bvt::showsText("Player 1"));
}

TEST_F(AlliancesTest, DailyRangesWithinBothSidesFreeCapacity) {
  fourPlayers();
  // Player 1 pays 30 % of its gold to player 3; player 2 has offered
  // player 4 half its gold.
  G().sc_all = {{1, 3, {1, 3, 1, 1}, 30, 0}};
  G().sc_all_o = {offer(4, 2, 0, 0, -50, 0)};
  EXPECT_EQ(bv::freeCapacity(1, true), 70);
  EXPECT_EQ(bv::freeCapacity(2, true), 50);
  EXPECT_EQ(bv::freeCapacity(3, true), 100);
  EXPECT_EQ(bv::freeCapacity(2, false), 100);
  EXPECT_EQ(bv::offerTargets(1), (std::vector<int>{2, 4}));
  struct Case {
    int target;  // slot 36
    const char* low;
    const char* high;
  };
  for (const Case& c : {Case{0, "-50% of gold", "70% of gold"}, Case{1, "-100% of gold", "70% of gold"}}) {
    G().arrows[bv::kSlotTarget] = c.target;
    make();
    EXPECT_TRUE(bvt::showsText("0% of gold")) << c.low;  // seeded at nothing either way
    G().arrows[bv::kSlotDailyGold] = 0;
    bv::allianceMake();
    EXPECT_TRUE(bvt::showsText(c.low));
    G().arrows[bv::kSlotDailyGold] = 99;
    bv::allianceMake();
    EXPECT_TRUE(bvt::showsText(c.high));
    EXPECT_TRUE(red(colourOf(c.high)));  // player 1 pays
    auto up = imageAt("img/arrow.png", kRightArrow, kDailyGoldY);
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->obj.hasHandler());
  }
}

TEST_F(AlliancesTest, OneTimeAmountsRunFromWhatEitherSideHolds) {
  player(1).money = 1250;
  player(2).money = 380;
  make();
  EXPECT_TRUE(bvt::showsText("0 gold"));
  EXPECT_EQ(G().arrows[bv::kSlotOnceGold], 3);
  for (int i = 0; i < 5; ++i) bvt::tap(kLeftArrow, kGoldY);
  EXPECT_TRUE(green(colourOf("-300 gold")));  // player 2 pays
  for (int i = 0; i < 30; ++i) bvt::tap(kRightArrow, kGoldY);
  EXPECT_TRUE(red(colourOf("1200 gold")));
  // The target selector reseeds; the date does not.
  G().arrows[bv::kSlotDay] = 3;
  bv::alliancePlayerChange();
  EXPECT_TRUE(bvt::showsText("0 gold"));
  EXPECT_EQ(G().arrows[bv::kSlotDay], 3);
  // A player without a coin cannot be asked to pay.
  player(2).money = 0;
  player(2).minerals = 5;
  bv::alliancePlayerChange();
  EXPECT_EQ(G().arrows[bv::kSlotOnceGold], 0);
  EXPECT_EQ(G().arrows[bv::kSlotOnceMinerals], 0);
  EXPECT_FALSE(imageAt("img/arrow.png", kLeftArrow, kGoldY)->obj.hasHandler());
}

TEST_F(AlliancesTest, ExpiryDatesSevenToSixtyDaysAhead) {
  struct Case {
    bv::GameDate date;
    bool valid;
  };
  const Case cases[] = {{{1, 1, 1, 1}, false}, {{1, 2, 1, 1}, true}, {{6, 1, 3, 1}, false}, {{5, 1, 3, 1}, true},
                        {{7, 1, 1, 1}, false}};
  for (const Case& c : cases) {
    G().arrows[bv::kSlotDay] = c.date.day - 1;
    G().arrows[bv::kSlotWeek] = c.date.week - 1;
    G().arrows[bv::kSlotMonth] = c.date.month - 1;
    G().arrows[bv::kSlotYear] = c.date.year - 1;
    make();
    const std::string d = std::to_string(c.date.day) + "/" + std::to_string(c.date.week) + "/" +
                          std::to_string(c.date.month);
    EXPECT_EQ(bvt::showsText("Send"), c.valid) << d;
    EXPECT_EQ(green(colourOf("Expiration date:")), c.valid) << d;
    EXPECT_EQ(red(colourOf("Expiration date:")), !c.valid) << d;
    EXPECT_EQ(bv::expiryValid(c.date, {1, 1, 1, 1}), c.valid) << d;
  }
  // The year runs up to the next one.
  G().sc_local.date = {1, 1, 1, 2};
  G().arrows[bv::kSlotYear] = 5;
  make();
  EXPECT_EQ(G().arrows[bv::kSlotYear], 2);
}

TEST_F(AlliancesTest, SendFilesWhatTheScreenShowsOnce) {
  G().arrows[bv::kSlotWeek] = 1;  // day 1 of week 2
  make();
  bvt::advance(1000);
  bvt::tap(kRightArrow, kGoldY);                      // 100 gold from player 1
  bvt::tap(kLeftArrow, kDailyGoldY);                  // player 2 pays 10 % of its gold
  bvt::tap(236 + 68 + 14.4f, kDateArrowY);            // week 3
  ASSERT_TRUE(bvt::showsText("Send"));
  bvt::tap(kSendX, kButtonsY);
  bvt::tap(kSendX, kButtonsY);  // a second tap before the redraw
  bvt::advance(2);
  EXPECT_EQ(G().sc_all_o, (std::vector<bv::AllianceOffer>{offer(1, 2, 100, 0, -10, 0, {1, 3, 1, 1})}));
  EXPECT_TRUE(onScenarioScreen());
  // Nobody is left to make an offer to: "Make" gives the scenario screen.
  make();
  EXPECT_FALSE(bvt::showsText("Offer Alliance"));
  EXPECT_TRUE(onScenarioScreen());
  // Offers that break the screen's rules are never filed.
  G().sc_all_o.clear();
  for (const bv::AllianceOffer& o : {offer(1, 2, 0, 0, 110, 0), offer(1, 2, 6000, 0), offer(1, 2, 0, 0, 0, 0, {1, 1, 1, 1}),
                                     offer(2, 1, 0, 0), offer(1, 1, 0, 0), offer(1, 9, 0, 0)})
    bv::allianceSend(o);
  EXPECT_TRUE(G().sc_all_o.empty());
}

TEST_F(AlliancesTest, TargetsLeaveOutBoundPairsAndTheSelectorComesBack) {
  fourPlayers();
  G().sc_all = {{1, 2, {1, 3, 1, 1}, 0, 0}, {3, 1, {1, 3, 1, 1}, 0, 0}};
  G().sc_all_o = {offer(4, 1, 0, 0)};
  EXPECT_TRUE(bv::offerTargets(1).empty());
  make();
  EXPECT_FALSE(bvt::showsText("Offer Alliance"));
  EXPECT_TRUE(onScenarioScreen());
  // Two targets left, the selector still on the third of an earlier time.
  G().sc_all = {};
  G().sc_all_o = {offer(3, 1, 0, 0)};
  G().arrows[bv::kSlotTarget] = 2;
  make();
  EXPECT_EQ(G().arrows[bv::kSlotTarget], 0);
  EXPECT_TRUE(bvt::showsText("Player 2"));
  // An eliminated player may still be offered to.
  player(2).alive = 0;
  EXPECT_EQ(bv::offerTargets(1), (std::vector<int>{2, 4}));
  // A computer player answers no offer: it is no target, and an offer
  // built for it is not filed.
  G().sc_all_o.clear();
  player(3).type = 1;
  EXPECT_EQ(bv::offerTargets(1), (std::vector<int>{2, 4}));
  EXPECT_EQ(bv::offerTargets(2), (std::vector<int>{1, 4}));
  bv::allianceSend(offer(1, 3, 0, 0, 0, 0, {1, 3, 1, 1}));
  EXPECT_TRUE(G().sc_all_o.empty());
  player(2).type = player(4).type = 1;
  make();
  EXPECT_FALSE(bvt::showsText("Offer Alliance"));
}

TEST_F(AlliancesTest, EveryValueFitsBetweenItsArrows) {
  // The widest values: everything either side can pay or ask.
  player(1).money = player(2).money = 99999;
  make();
  for (int slot : {bv::kSlotOnceGold, bv::kSlotOnceMinerals, bv::kSlotDailyGold, bv::kSlotDailyMinerals})
    G().arrows[slot] = 0;
  bv::allianceMake();
  for (const char* text : {"Player 2", "-99900 gold", "-250 resources", "-100% of gold", "-100% of resources"}) {
    const bvt::Shown* t = bvt::findText(text);
    ASSERT_NE(t, nullptr) << text;
    const eng::Box b = eng::boxOf(t->obj);
    auto left = imageAt("img/arrow.png", kLeftArrow, t->y);
    auto right = imageAt("img/arrow.png", kRightArrow, t->y);
    ASSERT_TRUE(left && right) << text;
    EXPECT_LT(eng::boxOf(left->obj).cx + eng::boxOf(left->obj).hw, b.cx - b.hw) << text;
    EXPECT_GT(eng::boxOf(right->obj).cx - eng::boxOf(right->obj).hw, b.cx + b.hw) << text;
  }
}

TEST_F(AlliancesTest, TheDialogKeepsItsTouchesFromTheMap) {
  openAlliances();
  const bv::CellXY camera = G().sc_local.camera;
  // A castle, a hero and open ground under the dialog.
  for (auto [x, y] : {std::pair{bv::windowX(1), bv::windowY(1)}, {bv::windowX(1), bv::windowY(2)},
                      {bv::windowX(7), bv::windowY(8)}, {bv::windowX(5), bv::windowY(5)}}) {
    bvt::tap(x, y);
    bvt::advance(2);
    EXPECT_TRUE(bvt::showsText("Alliances")) << x << "," << y;
  }
  EXPECT_EQ(G().sc_local.camera, camera);
  bvt::tap(288, kButtonsY);  // "Exit"
  bvt::advance(2);
  EXPECT_FALSE(bvt::showsText("Alliances"));
}

TEST_F(AlliancesTest, AcceptedSharesReachTheIncome) {
  // Player 1 hands 30 % of its gold income to player 2 for a week.
  G().sc_all_o = {offer(1, 2, 0, 0, 30, 0, {1, 2, 1, 1})};
  G().sc_local.turn = 2;
  ASSERT_TRUE(bv::acceptOffer(1));
  const int m1 = player(1).money, m2 = player(2).money;
  bv::newDay();
  EXPECT_EQ(player(1).money, m1 + 700);
  EXPECT_EQ(player(2).money, m2 + 1000 + 300);
}

}  // namespace
