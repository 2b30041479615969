// The fast battle's result screen.
#include <string>

#include "game/basic.h"
#include "game/battle.h"
#include "support/harness.h"

namespace {

using bv::G;

bv::HeroType heroOf(const std::string& country, const std::string& allowed = "") {
  bv::HeroType h;
  h.name = country;
  h.country = country;
  if (!allowed.empty()) h.allowed = allowed;
  return h;
}

class OutcomeTest : public bvt::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto& g = G();
    g.config["Tutorial"] = 26;
    g.heroes = {heroOf("polandball"), heroOf("russiaball"), heroOf("krakowball", "polandball")};
  }
  // A fast battle of heroes with types hid1 and hid2 where only `survivor`
  // still has a stack; the turn end then finds the battle over.
  void endWith(int hid1, int hid2, int survivor) {
    auto& g = G();
    g.heroes_ = {bv::FastBattleHero{1, hid1, {}, {}, 10, 5, {}},
                 bv::FastBattleHero{2, hid2, {}, {}, 10, 5, {}}};
    bv::Battle b = bv::freshBattle();
    b.mode = 1;
    b.hero = {1, 2};
    b.ground = "snow";
    bv::BattleStack s;
    s.country = "usaball";
    s.side = survivor;
    s.count = s.startCount = 3;
    b.cell(2, survivor == 1 ? 1 : 11) = s;
    g.battle = b;
    bv::displayBattle();
    bv::endTurn();
  }
};

TEST_F(OutcomeTest, NamesTheLoserFirst) {
  struct {
    int survivor;
    const char* line;
  } cases[] = {{2, "Polandball (Player 1) lost with Russiaball (Player 2)"},
               {1, "Russiaball (Player 2) lost with Polandball (Player 1)"}};
  for (auto& c : cases) {
    endWith(1, 2, c.survivor);
    EXPECT_TRUE(bvt::showsText(c.line)) << c.line;
    const std::string winner = c.survivor == 2 ? "russiaball" : "polandball";
    const std::string loser = c.survivor == 2 ? "polandball" : "russiaball";
    EXPECT_TRUE(bvt::findImage("img/background/end_1.png"));
    EXPECT_EQ(bvt::countImages("countries/" + winner + "/1.png"), 1 + 33);  // portrait + crowd
    EXPECT_EQ(bvt::countImages("countries/" + loser + "/dead.png"), 3);
    EXPECT_EQ(bvt::countImages("countries/" + loser + "/1.png"), 0);
    // The record is now the short form: the battle takes no more input.
    ASSERT_TRUE(G().battle.has_value());
    EXPECT_TRUE(G().battle->shortForm);
    EXPECT_FALSE(bv::battleLive());
    EXPECT_EQ(G().battle->mode, 0);
    EXPECT_TRUE(G().battle->ground.empty());
  }
}

TEST_F(OutcomeTest, AllowedCountryLeadsTheCrowdButNotThePortrait) {
  endWith(3, 2, 1);  // side 1's hero is a krakowball fighting for polandball
  EXPECT_EQ(bvt::countImages("countries/krakowball/1.png"), 1);
  EXPECT_EQ(bvt::countImages("countries/polandball/1.png"), 33);
  EXPECT_EQ(bvt::countImages("countries/russiaball/dead.png"), 3);
  EXPECT_TRUE(bvt::showsText("Russiaball (Player 2) lost with Polandball (Player 1)"));
}

TEST_F(OutcomeTest, ExitLeadsToTheMenuAndLeftoversDoNothing) {
  endWith(1, 2, 2);
  // Completions of the last turn still pending meet the short form.
  bv::afterInTurn(10, bv::endTurn);
  bvt::advance(3000);
  EXPECT_TRUE(bvt::showsText("Polandball (Player 1) lost with Russiaball (Player 2)"));
  bvt::tap(20, 20);
  EXPECT_EQ(G().menu, 1);
  EXPECT_FALSE(G().battle.has_value());
}

}  // namespace
