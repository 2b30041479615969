// The fast battle's result screen.
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/core/basic.h"
#include "game/battle/battle.h"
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

// Draw order and placement: background, the portrait at half size, the crowd
// of 11 x 3 half-size copies shoulder to shoulder, three fallen along the
// bottom edge, the result line in the centre and the exit icon top left.
TEST_F(OutcomeTest, ResultScreenLayout) {
  endWith(1, 2, 2);
  const std::vector<bvt::Shown> im = bvt::images();
  ASSERT_EQ(im.size(), 1u + 1 + 33 + 3 + 1);
  EXPECT_EQ(im[0].path, "img/background/end_1.png");
  EXPECT_EQ(im[1].path, "img/countries/russiaball/1.png");
  EXPECT_FLOAT_EQ(im[1].obj.xScale(), 0.5f);
  EXPECT_FLOAT_EQ(im[1].obj.yScale(), 0.5f);

  std::set<float> xs, ys;
  for (size_t i = 2; i < 35; ++i) {
    const auto& o = im[i].obj;
    EXPECT_EQ(im[i].path, "img/countries/russiaball/1.png");
    EXPECT_FLOAT_EQ(o.xScale(), 0.5f);
    EXPECT_FLOAT_EQ(o.yScale(), 0.5f);
    xs.insert(im[i].x);
    ys.insert(im[i].y);
  }
  ASSERT_EQ(xs.size(), 11u);
  ASSERT_EQ(ys.size(), 3u);
  const float w = im[2].obj.contentWidth(), h = im[2].obj.contentHeight();
  ASSERT_GT(w, 0.0f);
  // Closely packed: neighbours one picture apart, no gaps, no overlap.
  for (auto a = xs.begin(), b = std::next(a); b != xs.end(); ++a, ++b)
    EXPECT_FLOAT_EQ(*b - *a, w);
  for (auto a = ys.begin(), b = std::next(a); b != ys.end(); ++a, ++b)
    EXPECT_FLOAT_EQ(*b - *a, h);
  EXPECT_GE(*xs.begin() - w / 2, 0.0f);
  EXPECT_LE(*xs.rbegin() + w / 2, 480.0f);

  std::set<float> deadX;
  for (size_t i = 35; i < 38; ++i) {
    const auto& o = im[i].obj;
    EXPECT_EQ(im[i].path, "img/countries/polandball/dead.png");
    EXPECT_FLOAT_EQ(o.xScale(), 0.5f);
    EXPECT_NEAR(im[i].y + o.contentHeight() / 2, 320.0f, 1.0f);  // on the bottom edge
    deadX.insert(im[i].x);
  }
  EXPECT_EQ(deadX.size(), 3u);

  EXPECT_EQ(im[38].path, "img/exit.png");
  EXPECT_LE(im[38].x, 40.0f);
  EXPECT_LE(im[38].y, 40.0f);

  const auto tx = bvt::texts();
  ASSERT_EQ(tx.size(), 1u);
  EXPECT_EQ(tx[0].text, "Polandball (Player 1) lost with Russiaball (Player 2)");
  EXPECT_FLOAT_EQ(tx[0].x, 240.0f);
  EXPECT_FLOAT_EQ(tx[0].y, 160.0f);
}

// Long country names: the whole line shrinks until it fits the screen.
TEST_F(OutcomeTest, ALongResultLineShrinksToFitTheScreen) {
  G().heroes = {heroOf("byzantineball"), heroOf("byzantineball")};
  endWith(1, 2, 2);
  const auto tx = bvt::texts();
  ASSERT_EQ(tx.size(), 1u);
  EXPECT_EQ(tx[0].text, "Byzantineball (Player 1) lost with Byzantineball (Player 2)");
  EXPECT_LT(tx[0].obj.textSize(), 20.0f);
  EXPECT_GE(tx[0].obj.textSize(), 12.0f);
  EXPECT_LE(tx[0].obj.contentWidth(), 470.0f);
  EXPECT_FLOAT_EQ(tx[0].x, 240.0f);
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
