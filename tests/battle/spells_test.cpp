// Hero spells: cure or apply, mana, the turn-end delays, heal, transfer,
// guard, illusion, charge, blast and meteors.
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "game/data/tables.h"
#include "support/harness.h"

namespace {

using bv::G;

bv::HeroType heroType(const std::string& country, int att, int def, int intel) {
  bv::HeroType h;
  h.name = country;
  h.country = country;
  h.att = att;
  h.def = def;
  h.intel = intel;
  return h;
}

class SpellsTest : public bvt::GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    bvt::writeDoc("cfg", R"({"Music":1,"Sounds":1,"Vibrations":0,"Tutorial":26})");
    fresh();
  }
  // A new field for the next case of a table: side 1 and side 2 each with one
  // stack in row 2 of its edge column, both heroes at level 5 with 500 mana.
  void fresh() {
    eng::resetScheduler();
    eng::clearScene();
    eng::clearPlayedSounds();
    eng::clearRandomScript();
    bv::resetGameState();
    auto& g = G();
    g.heroes = {heroType("polandball", 10, 8, 20), heroType("russiaball", 9, 8, 20)};
    std::vector<int> all;
    for (int i = 1; i <= bv::spellCount(); ++i) all.push_back(i);
    g.heroes_ = {bv::FastBattleHero{1, 1, all, {}, 500, 5, {}},
                 bv::FastBattleHero{2, 2, all, {}, 500, 5, {}}};
    bv::Battle b = bv::freshBattle();
    b.mode = 1;
    b.hero = {1, 2};
    b.ground = "desert";
    g.battle = b;
    put(2, 1, 1, 1, 10);   // side 1 at column 1
    put(2, 11, 2, 1, 10);  // side 2 at column 11
  }
  bv::Battle& B() { return *G().battle; }
  bv::BattleStack& at(int row, int col) { return *B().cell(row, col); }
  void put(int row, int col, int side, int tier, int count, int start = 0) {
    bv::BattleStack s;
    s.country = side == 1 ? "polandball" : "russiaball";
    s.tier = tier;
    s.side = side;
    s.facing = side == 1 ? 1 : -1;
    s.count = count;
    s.startCount = start ? start : count;
    B().cell(row, col) = s;
  }
  int mana(int side) const { return G().heroes_[side - 1].mana; }
  int cost(int id) const { return bv::spell(id)->mana; }
  void choose(int id) { G().spellid = id; }
  // The spell-animation objects (layer 16) whose image path ends with f.
  static std::vector<eng::Obj> icons(const std::string& f) {
    std::vector<eng::Obj> out;
    for (const eng::Obj& o : G().img_array[16])
      if (o.valid() && o.path().ends_with(f)) out.push_back(o);
    return out;
  }
  bool played(const std::string& f) const {
    for (auto& s : eng::playedSounds())
      if (s.find(f) != std::string::npos) return true;
    return false;
  }
};

// ---- cure or apply -----------------------------------------------------------------
struct CureCase {
  int id;
  enum Pre { Plain, CarriesCure, CarriesSame } pre;
};

TEST_F(SpellsTest, CureOrApplyByTargetKind) {
  const CureCase cases[] = {
      {2, CureCase::Plain},  {2, CureCase::CarriesCure},  {2, CureCase::CarriesSame},
      {4, CureCase::Plain},  {4, CureCase::CarriesCure},  {5, CureCase::CarriesCure},
      {8, CureCase::Plain},  {8, CureCase::CarriesCure},  {8, CureCase::CarriesSame},
      {3, CureCase::Plain},  {3, CureCase::CarriesCure},  {3, CureCase::CarriesSame},
      {6, CureCase::CarriesCure}, {7, CureCase::Plain},   {9, CureCase::CarriesCure},
      {12, CureCase::Plain}, {12, CureCase::CarriesSame}, {15, CureCase::Plain},
      {15, CureCase::CarriesSame},
  };
  for (const CureCase& c : cases) {
    fresh();
    const bv::SpellRecord& sp = *bv::spell(c.id);
    const bool own = sp.target == 1;
    if (c.pre == CureCase::CarriesCure && sp.cures == 0) continue;
    SCOPED_TRACE("spell " + std::to_string(c.id) + " case " + std::to_string(c.pre));
    int row = 2, col = own ? 1 : 11;
    bv::BattleStack& s = at(row, col);
    if (c.pre == CureCase::CarriesCure) s.effects = {{sp.cures, 2}};
    if (c.pre == CureCase::CarriesSame) s.effects = {{c.id, 1}};
    choose(c.id);
    if (own)
      bv::castOwnSpell(col, row, bv::cellX(col), bv::cellY(row));
    else
      bv::castEnemySpell(col, row, bv::cellX(col), bv::cellY(row));

    const bool refused = !own && c.pre == CureCase::CarriesSame;
    std::vector<bv::StackEffect> want;
    if (c.pre == CureCase::Plain) want = {{c.id, sp.turns}};
    if (c.pre == CureCase::CarriesSame) want = {{c.id, 1}};
    if (c.pre == CureCase::CarriesSame && own) want.push_back({c.id, sp.turns});
    EXPECT_EQ(s.effects, want);
    EXPECT_EQ(mana(1), refused ? 500 : 500 - sp.mana);
    EXPECT_EQ(G().wait, refused ? 0 : 1);
    // An enemy-stack cast clears the choice at once; an own-stack one keeps it
    // until the turn ends; a refused one keeps it.
    EXPECT_EQ(G().spellid, refused || own ? c.id : 0);
    if (!refused) {
      EXPECT_TRUE(played(own ? "m_buff.wav" : "m_debuff.wav"));
    }
    bvt::advance(500);
    EXPECT_EQ(B().side, refused ? 1 : 2);
  }
}

TEST_F(SpellsTest, CastsNeedTheRightKindAndEnoughMana) {
  // An enemy spell on an own stack and an own spell on an enemy do nothing.
  choose(3);
  bv::castEnemySpell(1, 2, 0, 0);
  choose(2);
  bv::castOwnSpell(11, 2, 0, 0);
  EXPECT_EQ(mana(1), 500);
  EXPECT_TRUE(at(2, 1).effects.empty() && at(2, 11).effects.empty());
  // A hero that cannot pay any more is refused instead of going below zero.
  G().heroes_[0].mana = cost(2) - 1;
  bv::castOwnSpell(1, 2, 0, 0);
  EXPECT_EQ(mana(1), cost(2) - 1);
  EXPECT_TRUE(at(2, 1).effects.empty());
  // After a move no own-stack spell is cast.
  G().heroes_[0].mana = 500;
  G().afterMove = 1;
  bv::castOwnSpell(1, 2, 0, 0);
  EXPECT_EQ(mana(1), 500);
  // Nor a ground spell, while an enemy-stack spell still may be cast.
  choose(11);
  bv::castGroundSpell(6, 2, 0, 0);
  EXPECT_EQ(mana(1), 500);
  EXPECT_EQ(G().wait, 0);
  choose(12);
  bv::castEnemySpell(11, 2, 0, 0);
  EXPECT_TRUE(at(2, 11).has(12));
  EXPECT_EQ(mana(1), 500 - cost(12));
  // A ground spell waits while the spell list is open.
  fresh();
  G().inSpells = 1;
  choose(10);
  bv::castGroundSpell(6, 2, 0, 0);
  EXPECT_EQ(mana(1), 500);
}

// ---- heal ---------------------------------------------------------------------------
TEST_F(SpellsTest, HealIsCappedByTheStartCount) {
  struct {
    int count, start, roll, gained;
  } cases[] = {{10, 12, 5, 2}, {10, 12, 1, 1}, {3, 20, 5, 5}, {12, 12, 3, 0}, {13, 12, 3, 0}};
  for (auto& c : cases) {
    fresh();
    SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.start));
    put(1, 1, 1, 1, c.count, c.start);
    choose(1);
    eng::scriptRandom({c.roll});
    bv::castOwnSpell(1, 1, 100, 150);
    EXPECT_EQ(at(1, 1).count, c.count + c.gained);
    EXPECT_EQ(mana(1), 500 - cost(1));  // paid even with nothing to heal
    EXPECT_EQ(G().wait, c.gained > 0 ? 1 : 0);
    EXPECT_EQ(bvt::showsText(bv::signedNum("+", c.gained)), c.gained > 0);
    EXPECT_EQ(G().spellid, 1);
  }
}

// ---- transfer -------------------------------------------------------------------------
TEST(TransferAmount, WholeAndBounded) {
  struct {
    int tS, cS, tT, cT, startT, amount;
  } cases[] = {
      {3, 10, 3, 6, 12, 4},   // the rule as it stands: source keeps 6, target reaches 10
      {5, 20, 2, 7, 10, 3},   // 4.5 by the rule: whole, and no more than the target lost
      {1, 6, 5, 8, 12, 4},    // 9 by the rule: only what the target lost
      {1, 6, 5, 1, 20, 5},    // 9 by the rule: the source keeps one soldier
      {2, 1, 2, 1, 10, 0},    // a lone soldier has nothing to give
      {2, 10, 2, 10, 10, 0},  // a full target takes nothing
      {1, 11, 1, 1, 30, 5},
  };
  for (auto& c : cases) {
    bv::BattleStack s, t;
    s.tier = c.tS;
    s.count = s.startCount = c.cS;
    t.tier = c.tT;
    t.count = c.cT;
    t.startCount = c.startT;
    EXPECT_EQ(bv::transferAmount(s, t), c.amount) << c.tS << " " << c.cS << " -> " << c.tT;
  }
}

TEST_F(SpellsTest, TransferTakesTwoTouches) {
  put(1, 1, 1, 3, 10, 10);
  put(3, 1, 1, 3, 6, 12);
  bv::displayBattle();
  choose(16);
  bv::castOwnSpell(1, 1, 0, 0);  // first pick: kept as {row, column}, nothing paid
  EXPECT_EQ(G().selectedBall.a, 1);
  EXPECT_EQ(G().selectedBall.b, 1);
  EXPECT_EQ(mana(1), 500);
  // The field is drawn again with the pick highlighted.
  int highlighted = 0;
  for (auto& i : bvt::images())
    if (i.path.find("img/countries/") != std::string::npos && std::abs(i.alpha - 0.75f) < 1e-4)
      highlighted += i.x == bv::cellX(1) && std::abs(i.y - bv::cellY(1)) < 19 ? 1 : 100;
  EXPECT_EQ(highlighted, 1);
  bv::castOwnSpell(1, 1, 0, 0);  // the same stack again drops the pick
  EXPECT_EQ(G().selectedBall.a, 0);
  bv::castOwnSpell(1, 1, 0, 0);
  bv::castOwnSpell(1, 3, 150, 250);
  EXPECT_EQ(at(1, 1).count, 6);
  EXPECT_EQ(at(3, 1).count, 10);
  EXPECT_EQ(mana(1), 500 - cost(16));
  const bvt::Shown* minus = bvt::findText("-4");
  const bvt::Shown* plus = bvt::findText("+4");
  ASSERT_TRUE(minus && plus);
  EXPECT_EQ(minus->x, bv::cellX(1));
  EXPECT_EQ(minus->y, bv::cellY(1) + 1);  // the source's cell
  EXPECT_EQ(plus->x, 150);
  EXPECT_EQ(plus->y, 250);  // the touch point
  EXPECT_EQ(minus->obj.fill().g, 0);
  EXPECT_EQ(plus->obj.fill().r, 0);
  EXPECT_EQ(G().selectedBall.a, 0);
  // With nothing to give the cast does nothing and keeps the pick and the spell.
  fresh();
  put(1, 1, 1, 2, 1, 10);
  put(3, 1, 1, 2, 2, 10);
  choose(16);
  bv::castOwnSpell(1, 1, 0, 0);
  bv::castOwnSpell(1, 3, 0, 0);
  EXPECT_EQ(at(1, 1).count, 1);
  EXPECT_EQ(mana(1), 500);
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(G().spellid, 16);
  EXPECT_EQ(G().selectedBall.a, 1);
}

// ---- guard ----------------------------------------------------------------------------
TEST_F(SpellsTest, GuardMarksTheGuardedStackWithItsProtector) {
  put(1, 2, 1, 1, 8);
  choose(17);
  bv::castOwnSpell(2, 1, 0, 0);  // protector P at column 2, row 1
  bv::castOwnSpell(1, 2, 0, 0);  // guarded G at column 1, row 2
  ASSERT_EQ(at(2, 1).effects.size(), 1u);
  EXPECT_EQ(at(2, 1).effects[0], (bv::StackEffect{17, bv::spell(17)->turns, 2, 1}));
  EXPECT_TRUE(at(1, 2).effects.empty());
  EXPECT_EQ(mana(1), 500 - cost(17));
  bvt::advance(499);  // both icons have landed, the turn has not ended yet
  EXPECT_EQ(bvt::countImages("img/spells/17.png"), 2);
  EXPECT_TRUE(bvt::findImage("img/spells/17.png"));
  int sounds = 0;
  for (auto& s : eng::playedSounds()) sounds += s.find("m_debuff.wav") != std::string::npos;
  EXPECT_EQ(sounds, 2);  // one for every touch of the spell
}

// ---- illusion ---------------------------------------------------------------------------
TEST_F(SpellsTest, IllusionCopiesTheStackIntoAnEmptyCell) {
  at(2, 1).effects = {{2, 3}};
  choose(14);
  // 31 empty cells; pick the 5th in reading order (row 1, column 5); the copy
  // becomes the illusion (roll 2 of 1..3).
  eng::scriptRandom({4, 2});
  bv::castOwnSpell(1, 2, 0, 0);
  ASSERT_TRUE(B().cell(1, 5).has_value());
  const bv::BattleStack& copy = at(1, 5);
  EXPECT_EQ(copy.count, 10);
  EXPECT_EQ(copy.slot, at(2, 1).slot);
  EXPECT_TRUE(copy.has(14) && copy.has(2));
  EXPECT_FALSE(at(2, 1).has(14));
  EXPECT_EQ(B().cooldowns[0][14], bv::spell(14)->turns);
  EXPECT_TRUE(played("m_shutter.wav"));
  // Cast on the illusion: paid, nothing happens, the spell stays chosen.
  fresh();
  at(2, 1).effects = {{14, 0}};
  choose(14);
  bv::castOwnSpell(1, 2, 0, 0);
  EXPECT_EQ(mana(1), 500 - cost(14));
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(G().spellid, 14);
  EXPECT_EQ(bvt::countImages("img/spells/14.png"), 0);
}

TEST_F(SpellsTest, IllusionMarksTheTouchedStackOnceInThree) {
  struct {
    int roll;
    bool touchedIsIllusion;
  } cases[] = {{1, true}, {2, false}, {3, false}};
  for (auto& c : cases) {
    fresh();
    SCOPED_TRACE(c.roll);
    choose(14);
    eng::scriptRandom({0, c.roll});  // the first empty cell: row 1, column 1
    bv::castOwnSpell(1, 2, 0, 0);
    ASSERT_TRUE(B().cell(1, 1).has_value());
    EXPECT_EQ(at(2, 1).has(14), c.touchedIsIllusion);
    EXPECT_EQ(at(1, 1).has(14), !c.touchedIsIllusion);
    EXPECT_EQ(at(c.touchedIsIllusion ? 2 : 1, 1).effects, (std::vector<bv::StackEffect>{{14, 0}}));
  }
}

TEST_F(SpellsTest, IllusionWithoutRoomIsRefusedUnpaid) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c)
      if (!B().cell(r, c)) put(r, c, c <= 5 ? 1 : 2, 1, 3);
  choose(14);
  bv::castOwnSpell(1, 2, 0, 0);
  EXPECT_EQ(mana(1), 500);
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(G().spellid, 14);
  EXPECT_TRUE(B().cooldowns[0].empty());
}

// ---- charge -------------------------------------------------------------------------------
TEST(ChargeBase, FromAttackDefenceAndLevels) {
  EXPECT_EQ(bv::chargeBase(10, 5, 8, 5), 14);  // ceil(16.5 - 3.1)
  EXPECT_EQ(bv::chargeBase(10, 5, 5, 5), 15);  // a side without a hero: 16.5 - 1.9375
  EXPECT_EQ(bv::chargeBase(1, 1, 40, 11), 1);  // never below 1
  EXPECT_EQ(bv::chargeBase(10, 10, 10, 10), 18);  // 23 - 5.25
}

TEST_F(SpellsTest, ChargeDamageRangeWithAndWithoutAHero) {
  struct {
    int enemyHero, roll, damage;
  } cases[] = {{2, 0, 12}, {2, 99, 17}, {0, 0, 12}, {0, 99, 18}};
  for (auto& c : cases) {
    fresh();
    put(2, 11, 2, 1, 40);
    B().hero[1] = c.enemyHero;
    choose(13);
    eng::scriptRandom({1, c.roll});
    bv::castEnemySpell(11, 2, 400, 250);
    EXPECT_EQ(at(2, 11).count, 40 - c.damage) << c.enemyHero << " " << c.roll;
    EXPECT_TRUE(bvt::showsText(bv::signedNum("-", c.damage)));
    EXPECT_EQ(B().cooldowns[0][13], bv::spell(13)->turns);
    EXPECT_EQ(G().spellid, 0);
    EXPECT_TRUE(played("swish-1.wav"));
  }
  // A charge that meets the count exactly kills the stack.
  fresh();
  put(2, 11, 2, 1, 12);
  choose(13);
  eng::scriptRandom({1, 0});
  bv::castEnemySpell(11, 2, 0, 0);
  EXPECT_FALSE(B().cell(2, 11).has_value());
}

// ---- ground spells --------------------------------------------------------------------------
TEST_F(SpellsTest, BlastCoversTheCellsAroundOnTheField) {
  struct {
    int col, row, cells;
  } cases[] = {{1, 1, 4}, {6, 2, 9}, {11, 3, 4}, {6, 1, 6}};
  for (auto& c : cases) {
    fresh();
    put(1, 2, 2, 1, 10);  // enemy in the corner block
    put(1, 3, 2, 1, 2);   // enemy that dies from the blast of 2
    put(2, 2, 1, 1, 10);  // own stack: unharmed
    put(3, 6, 2, 1, 10);
    choose(11);
    eng::scriptRandom({2});
    bv::castGroundSpell(c.col, c.row, 0, 0);
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    EXPECT_EQ(bvt::countImages("img/spells/11.png"), 0);  // fading in from 0
    bvt::advance(150);
    EXPECT_EQ(bvt::countImages("img/spells/11.png"), c.cells);
    auto inBlast = [&](int col, int row) {
      return std::abs(col - c.col) <= 1 && std::abs(row - c.row) <= 1;
    };
    EXPECT_EQ(at(1, 2).count, inBlast(2, 1) ? 8 : 10);
    EXPECT_EQ(B().cell(1, 3).has_value(), !inBlast(3, 1));
    EXPECT_EQ(at(2, 2).count, 10);
    EXPECT_EQ(at(3, 6).count, inBlast(6, 3) ? 8 : 10);
    EXPECT_EQ(mana(1), 500 - cost(11));
  }
}

TEST_F(SpellsTest, MeteorsFallOnDifferentCellsAndHurtOnlyEnemies) {
  put(1, 4, 2, 1, 10);
  put(3, 4, 1, 1, 10);
  choose(10);
  // damage 4, three meteors; the second draw repeats the first and is drawn again.
  eng::scriptRandom({4, 3, 4, 1, 4, 1, 4, 3, 11, 2});
  bv::castGroundSpell(9, 1, 0, 0);
  EXPECT_EQ(at(1, 4).count, 6);
  EXPECT_EQ(at(3, 4).count, 10);
  EXPECT_EQ(at(2, 11).count, 6);
  EXPECT_EQ(bvt::countImages("img/spells/10.png"), 0);  // still above the screen
  bvt::advance(1150);
  EXPECT_EQ(bvt::countImages("img/spells/10.png"), 3);
  std::vector<std::pair<int, int>> cells = {{2, 2}, {2, 2}, {1, 1}, {5, 3}, {1, 1}, {7, 2}};
  std::deque<int> script;
  for (auto [c, r] : cells) script.insert(script.end(), {c, r});
  eng::scriptRandom(script);
  auto drawn = bv::meteorCells(4);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{2, 2}, {1, 1}, {5, 3}, {7, 2}}));
}

// ---- cast animations ------------------------------------------------------------------------
TEST_F(SpellsTest, FlightGrowsAtTheTopThenSettlesOnTheCell) {
  choose(8);
  bv::castOwnSpell(1, 2, 0, 0);
  auto found = icons("img/spells/8.png");
  ASSERT_EQ(found.size(), 1u);
  eng::Obj o = found[0];
  EXPECT_EQ(o.x(), 240);
  EXPECT_EQ(o.y(), 40);
  EXPECT_EQ(o.alpha(), 0);
  bvt::advance(50);
  EXPECT_NEAR(o.contentWidth(), 64, 1e-3);
  EXPECT_NEAR(o.contentHeight(), 64, 1e-3);
  EXPECT_NEAR(o.alpha(), 1, 1e-3);
  bvt::advance(200);  // 250 ms: the flight has not begun
  EXPECT_EQ(o.x(), 240);
  EXPECT_EQ(o.y(), 40);
  bvt::advance(249);  // 499 ms: one step short of the cell
  EXPECT_NEAR(o.x(), bv::cellX(1), 1);
  EXPECT_NEAR(o.y(), bv::cellY(2) + 1, 1);
  EXPECT_NEAR(o.contentWidth(), 32, 0.5);
  EXPECT_NEAR(o.alpha(), 0.6f, 0.01);
}

TEST_F(SpellsTest, ChargeIconDropsTurnedFromAboveAndFades) {
  put(2, 11, 2, 1, 50);
  choose(13);
  bv::castEnemySpell(11, 2, 0, 0);
  auto found = icons("img/spells/13.png");
  ASSERT_EQ(found.size(), 1u);
  eng::Obj o = found[0];
  EXPECT_EQ(o.x(), bv::cellX(11));
  EXPECT_EQ(o.y(), -100);
  EXPECT_EQ(o.rotation(), 90);
  bvt::advance(350);
  EXPECT_NEAR(o.y(), bv::cellY(2) + 1, 1e-3);
  EXPECT_NEAR(o.alpha(), 1, 1e-3);
  bvt::advance(150);
  EXPECT_NEAR(o.alpha(), 0, 1e-3);
}

TEST_F(SpellsTest, IllusionFlashesOverBothCells) {
  choose(14);
  eng::scriptRandom({0, 2});  // copy at row 1, column 1
  bv::castOwnSpell(1, 2, 0, 0);
  auto found = icons("img/spells/14.png");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].x(), bv::cellX(1));
  EXPECT_EQ(found[0].y(), bv::cellY(2));
  EXPECT_EQ(found[1].x(), bv::cellX(1));
  EXPECT_EQ(found[1].y(), bv::cellY(1));
  // Fade-in and fade-out start together: the short fade-out is over long
  // before the fade-in, which leaves the icons shown until the turn ends.
  bvt::advance(400);
  EXPECT_NEAR(found[0].alpha(), 1, 1e-3);
  EXPECT_NEAR(found[1].alpha(), 1, 1e-3);
}

TEST_F(SpellsTest, MeteorTextsShowBrieflyWhenEachMeteorFalls) {
  put(1, 4, 2, 1, 10);
  choose(10);
  // damage 4; three meteors at (4,1) enemy, (5,3) empty, (11,2) enemy.
  eng::scriptRandom({4, 3, 4, 1, 5, 3, 11, 2});
  bv::castGroundSpell(9, 1, 0, 0);
  auto shownAt = [](float x) {
    for (auto& t : bvt::texts())
      if (t.text == "-4" && t.x == x) return true;
    return false;
  };
  struct {
    int at;
    bool first, third;
  } times[] = {{200, false, false}, {400, true, false}, {550, false, false},
               {1000, false, true}, {1150, false, false}};
  int now = 0;
  for (auto& t : times) {
    bvt::advance(t.at - now);
    now = t.at;
    SCOPED_TRACE(t.at);
    EXPECT_EQ(shownAt(bv::cellX(4)), t.first);
    EXPECT_EQ(shownAt(bv::cellX(11)), t.third);
  }
  auto meteors = icons("img/spells/10.png");
  ASSERT_EQ(meteors.size(), 3u);
  EXPECT_EQ(meteors[1].x(), bv::cellX(5));
  EXPECT_NEAR(meteors[1].y(), bv::cellY(3) + 1, 1e-3);  // landed at 600 + 250
}

// ---- when the turn ends -------------------------------------------------------------------
TEST_F(SpellsTest, EachCastEndsTheTurnAfterItsDelay) {
  struct Case {
    const char* name;
    int delay;
    std::function<void(SpellsTest&)> cast;
  };
  const Case cases[] = {
      {"heal", 1500, [](SpellsTest& t) { t.put(1, 1, 1, 1, 5, 10); t.choose(1); bv::castOwnSpell(1, 1, 0, 0); }},
      {"buff", 500, [](SpellsTest& t) { t.choose(5); bv::castOwnSpell(1, 2, 0, 0); }},
      {"illusion", 500, [](SpellsTest& t) { t.choose(14); bv::castOwnSpell(1, 2, 0, 0); }},
      {"transfer", 1500, [](SpellsTest& t) {
         t.put(1, 1, 1, 1, 4, 10); t.choose(16);
         bv::castOwnSpell(1, 2, 0, 0); bv::castOwnSpell(1, 1, 0, 0); }},
      {"guard", 500, [](SpellsTest& t) {
         t.put(1, 1, 1, 1, 4); t.choose(17);
         bv::castOwnSpell(1, 2, 0, 0); bv::castOwnSpell(1, 1, 0, 0); }},
      {"debuff", 500, [](SpellsTest& t) { t.choose(12); bv::castEnemySpell(11, 2, 0, 0); }},
      {"charge", 1500, [](SpellsTest& t) { t.put(2, 11, 2, 1, 50); t.choose(13); bv::castEnemySpell(11, 2, 0, 0); }},
      {"blast", 1490, [](SpellsTest& t) { t.choose(11); bv::castGroundSpell(6, 2, 0, 0); }},
      {"meteors", 2000, [](SpellsTest& t) {
         t.choose(10); eng::scriptRandom({4, 4, 1, 1, 2, 1, 3, 1, 4, 1});
         bv::castGroundSpell(6, 2, 0, 0); }},
  };
  for (const Case& c : cases) {
    fresh();
    SCOPED_TRACE(c.name);
    bv::displayBattle();
    c.cast(*this);
    EXPECT_EQ(G().wait, 1);
    bvt::advance(c.delay - 1);
    EXPECT_EQ(B().side, 1);
    bvt::advance(1);
    EXPECT_EQ(B().side, 2);
    EXPECT_EQ(G().spellid, 0);
  }
}

}  // namespace
