// Two restless players for two weeks: seeded taps, presses, slides and
// releases on the castle screen, its dialogs and the alliance dialogs, ends
// of turn and back keys. Nobody's money, minerals or units for sale go below
// zero, every stack keeps a soldier, each pair of players has at most one
// alliance or offer, and nobody pays more than all of an income.
#include <random>

#include "castle_fixture.h"

namespace {

using bv::G;

// Each step of the walk looks at what is on screen and calls the handler for it. The handlers only
// touch at random and judge nothing; checkInvariants does that after each step.
class CastleMonkeyTest : public bvt::CastleTest {
 protected:
  // Both ends are included. Each call advances rng_, so adding, removing or reordering a pick
  // changes the whole walk after it.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  const T& any(const std::vector<T>& v) {
    // The vector must not be empty: pick(0, -1) would give the distribution an invalid range.
    return v[pick(0, (int)v.size() - 1)];
  }
  void startFromMenu() {
    bvt::tap(95, 124);
    bvt::tap(458, 22);
    bvt::advance(2);
  }
  static bool onAllianceDialog() {
    return bvt::showsText("Alliances") || bvt::showsText("Offer Details") || bvt::showsText("Offer Alliance");
  }

  void onScenario() {
    // Out of 100 draws about 20 end the turn, 25 open the alliances and 55 touch a castle.
    const int what = pick(0, 99);
    if (what < 20) {
      bvt::tap(52, 268);  // end of turn
    } else if (what < 45) {
      bvt::tap(146, 268);  // alliances
    } else {
      // A castle tile: mostly the player's own, now and then another's.
      const auto& cities = G().sc_cities;
      // The touch is built in code, so the castle need not be in the camera's view. The city is
      // drawn evenly from all cities, whoever owns them; a foreign one leads back to the scenario
      // screen.
      bv::ScTouch e;
      e.cityid = cities[pick(0, (int)cities.size() - 1)].cityid;
      const bv::CellXY c = bv::castleOf(e.cityid);
      e.cellX = c.x;
      e.cellY = c.y;
      bv::castleTouch(e);
    }
  }

  void onCastle() {
    // The list is built once, on the first call. It gathers points from the castle view and from
    // its dialogs together, so many taps hit nothing on the current dialog, which is part of the
    // test.
    static const std::vector<std::pair<float, float>> spots = [] {
      std::vector<std::pair<float, float>> s = {
          {464, 160}, {16, 160}, {20, 20}, {56, 20}, {170, 286}, {310, 286}, {240, 286},
          {170, 268}, {310, 268}, {164, 186}, {316, 186}, {240, 186}, {300, 202}};
      for (int slot = 1; slot <= 5; ++slot)
        for (float y : {124.f, 212.f}) s.push_back({256 + 76.0f * (slot - 3), y});
      // Five columns and three rows, 52 apart, from (136, 95) to (344, 199). The division n / 5 is
      // meant to be whole, as it gives the row.
      for (int n = 0; n < 15; ++n) s.push_back({240 + 52.0f * (n % 5 - 2), 95 + 52.0f * (n / 5)});
      for (int n = 0; n < 12; ++n) s.push_back({240 + 70 * (n % 4 - 1.5f), 98 + 66.0f * (n / 4)});
      for (const auto& [key, b] : bv::country("polandball")->buildings) s.push_back({(float)b.x, (float)b.y});
      return s;
    }();
    const int what = pick(0, 99);
    if (what < 60) {
      auto [x, y] = any(spots);
      bvt::tap(x, y);
    } else if (what < 75) {  // a finger along the bar, maybe past its ends
      float x = (float)pick(140, 340);
      bvt::press(x, bv::kBarY);
      // The finger wanders, since x keeps the sum of the moves. From 140, five moves of -60 would
      // end at -160, well off the screen.
      for (int i = pick(0, 5); i > 0; --i) eng::injectTouch(eng::Phase::Moved, x += pick(-60, 60), bv::kBarY);
      bvt::release(x, bv::kBarY + pick(-20, 40));
    } else if (what < 90) {
      // A press without its release, or a release without its press, so touches also begin on one
      // screen and end on another.
      float x = (float)pick(0, 479), y = (float)pick(0, 319);
      pick(0, 1) ? bvt::press(x, y) : bvt::release(x, y);
    } else {
      bvt::advance(pick(500, 1500));  // past the one-second guard
    }
  }

  void onAlliances() {
    static const std::vector<std::pair<float, float>> spots = [] {
      std::vector<std::pair<float, float>> s = {{430, 266}, {288, 266}, {396, 266}, {280, 266}, {298, 258},
                                                {378, 258}};
      for (float y : {72.f, 136.f, 200.f}) s.insert(s.end(), {{412, y}, {448, y}});
      for (float y : {42.f, 68.f, 94.f, 122.f, 148.f}) s.insert(s.end(), {{346, y}, {454, y}});
      for (int i = 0; i < 4; ++i) s.insert(s.end(), {{236 + 68.0f * i - 14.4f, 226}, {236 + 68.0f * i + 14.4f, 226}});
      return s;
    }();
    // Now and then the answer a player would give.
    const int will = pick(0, 99);
    if (bvt::showsText("Offer Details") && will < 40) {
      bvt::tap(378, 258);  // accept
    } else if (const bvt::Shown* q = bvt::findImage("img/q_mark.png"); q && will < 30) {
      bvt::tap(q->x, q->y);
    } else if (bvt::showsText("Send") && will < 15) {
      bvt::tap(396, 266);
    } else if (pick(0, 9) == 0) {
      bvt::tap((float)pick(0, 479), (float)pick(0, 319));
    } else {
      auto [x, y] = any(spots);
      bvt::tap(x, y);
    }
  }

  void checkInvariants() {
    // GameState_ is declared further down in the class; that works because member function bodies
    // are compiled as if the class were complete.
    const GameState_& g = G();
    for (const bv::ScenarioPlayer& p : g.sc_players) {
      ASSERT_GE(p.money, 0) << "player " << p.id;
      ASSERT_GE(p.minerals, 0) << "player " << p.id;
    }
    auto soldiers = [](const bv::Army& a) {
      // An assertion that fails in here leaves only the lambda, so the remaining checks still run.
      for (const auto& s : a)
        if (bv::holdsStack(s)) {
          ASSERT_GT(s->count, 0);
        }
    };
    for (const bv::ScCity& c : g.sc_cities) {
      for (int b : c.buyable) ASSERT_GE(b, 0) << "city " << c.cityid;
      soldiers(c.army);
    }
    for (const bv::ScenarioHero& h : g.sc_heroes) soldiers(h.army);
    const int n = (int)g.sc_players.size();
    for (int a = 1; a <= n; ++a) {
      // Starting b at a + 1 visits each pair once, and binds accepts the two players in either
      // order. Alliances and open offers count together, so an offer between allies would already
      // break the limit.
      for (int b = a + 1; b <= n; ++b) {
        int records = 0;
        auto binds = [&](const bv::AllianceRecord& r) {
          return (r.first == a && r.second == b) || (r.first == b && r.second == a);
        };
        for (const auto& r : g.sc_all) records += binds(r);
        for (const auto& o : g.sc_all_o) records += binds(o.terms);
        ASSERT_LE(records, 1) << a << " and " << b;
      }
      for (bool gold : {true, false}) ASSERT_GE(bv::freeCapacity(a, gold), 0);
      int paidGold = 0, paidMinerals = 0;
      auto add = [&](const bv::AllianceRecord& r) {
        // The sign tells who pays: a positive share goes from first to second, a negative one the
        // other way. With gold = -30 the second player pays 30 and the first nothing.
        if (r.first == a) paidGold += std::max(0, r.gold), paidMinerals += std::max(0, r.minerals);
        if (r.second == a) paidGold += std::max(0, -r.gold), paidMinerals += std::max(0, -r.minerals);
      };
      for (const auto& r : g.sc_all) add(r);
      for (const auto& o : g.sc_all_o) add(o.terms);
      ASSERT_LE(paidGold, 100) << "player " << a;
      ASSERT_LE(paidMinerals, 100) << "player " << a;
    }
  }

  using GameState_ = bv::GameState;
  // The fixed seed makes a failing walk repeatable with the same standard library; another library
  // may map the same numbers to other picks.
  std::mt19937_64 rng_{1311};
};

TEST_F(CastleMonkeyTest, TwoWeeksOfCastlesAndAlliances) {
  startFromMenu();
  ASSERT_TRUE(onScenarioScreen());
  long lastDay = G().sc_local.date.dayNumber();
  int days = 0, castles = 0, dialogs = 0, restarts = 0;
  int lastForSale = 1 << 30, restartsBefore = 0;
  bool sawOffer = false, sawAlliance = false, sawHire = false, sawBuilding = false, sawPurchase = false;
  // The step limit ends a walk that gets stuck, and the check on days below then fails.
  for (int step = 0; days < 14 && step < 8000; ++step) {
    if (pick(0, 299) == 0) {
      bvt::back();
      bvt::advance(5);
      ASSERT_TRUE(bvt::showsText("Play Scenario"));
      EXPECT_EQ(G().count, 0);
      EXPECT_EQ(G().inside, 0);
      startFromMenu();
      ++restarts;
      lastDay = G().sc_local.date.dayNumber();
    } else if (G().battle) {
      bvt::back();  // no battle here: the castle's rebels are not for monkeys
      bvt::advance(5);
      startFromMenu();
    } else if (onAllianceDialog()) {
      // Dialogs are looked for before the castle and scenario screens, so they get their own
      // touches whatever is drawn beneath them.
      onAlliances();
      ++dialogs;
    } else if (onCastleScreen()) {
      onCastle();
      ++castles;
    } else if (onScenarioScreen()) {
      onScenario();
    } else {
      bvt::advance(2);  // a redraw on its way
    }
    // Three steps in four add no time, so many touches fall within the same second and meet the
    // guard.
    bvt::advance(pick(0, 3) == 0 ? pick(0, 400) : 0);
    checkInvariants();
    // A failed assertion in checkInvariants returns only from that function; without this line the
    // walk would go on with a broken state.
    if (HasFatalFailure()) return;
    sawOffer |= !G().sc_all_o.empty();
    sawAlliance |= !G().sc_all.empty();
    sawHire |= G().sc_heroes.size() > G().sc_players.size();
    int forSale = 0;
    for (const bv::ScCity& c : G().sc_cities) {
      sawBuilding |= c.buildings.size() > 2;
      for (int b : c.buyable) forSale += b;
    }
    sawPurchase |= forSale < lastForSale && restarts == restartsBefore;  // only purchases lower it
    lastForSale = forSale;
    restartsBefore = restarts;
    const long day = G().sc_local.date.dayNumber();
    // A new game may set the date back. Such a step adds no days, and counting resumes from the
    // new date.
    if (day > lastDay) days += (int)(day - lastDay);
    lastDay = day;
  }
  // These limits show that the walk really reached the screens. Without them the invariants could
  // hold simply because nothing happened.
  EXPECT_GE(days, 14);
  EXPECT_GT(castles, 300);
  EXPECT_GT(dialogs, 100);
  EXPECT_GT(restarts, 0);
  EXPECT_TRUE(sawOffer);
  EXPECT_TRUE(sawAlliance);
  EXPECT_TRUE(sawHire);
  EXPECT_TRUE(sawBuilding);
  EXPECT_TRUE(sawPurchase);
  bvt::back();
  bvt::advance(5);
  EXPECT_TRUE(bvt::showsText("Play Scenario"));
}

}  // namespace
