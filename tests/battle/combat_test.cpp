// Strikes: the damage base with its statuses, the hit threshold, death and
// illusions, ranged damage, the guard redirect, texts, sounds and timing.
#include "battle/battle_fixture.h"
#include "game/core/storage.h"

namespace {

using namespace bvt;

// Strikes are played through taps on the field, and their outcome is read back from the text on
// screen and the stacks left in the cells. Fixed unit numbers and scripted random draws make the
// expected damage exact.
class CombatTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // attacker polandball 1, target russiaball 1; B = ceil(2 x att) with
    // 100 attackers, the target's defence left out
    setConstants(1, 0, 1, 2, 0.7);
    setUnit("polandball", 1, 25, 0, 10, 3);
    setUnit("russiaball", 1, 5, 0, 5, 0);
    // Tier 4 greeceball is the ranged attacker. It has the same base of 50 as polandball, so a
    // ranged draw of 50 x 0.7 removes 35 soldiers.
    setUnit("greeceball", 4, 25, 0, 10, 3);
  }
  // Attacker in column 3 row 2 strikes the stack in column 4 row 2.
  void strikeOnce(const std::string& attacker, const std::string& target, std::deque<int> script) {
    // The single soldier at column 11 row 3 keeps side 2 on the field when a strike kills the
    // target.
    buildField({". . . . . . . . . . .", ". . " + attacker + " " + target + " . . . . . . .",
                ". . . . . . . . . . r1:1"});
    bv::displayBattle();
    tapCell(3, 2);
    // The draws are scripted only after the selecting tap, so that selecting cannot use them up.
    // The order is damage first, then the hit roll; an attacker with status 4 needs no roll.
    eng::scriptRandom(std::move(script));
    tapCell(4, 2);
  }
  // The strike's text, also while it is still fading in.
  static std::string shownResult() {
    // The first drawn text that looks like a strike result is taken. An empty string means none
    // was drawn, and it matches no expected text.
    for (const eng::Obj& o : eng::drawList()) {
      const std::string& t = o.text();
      if (t == "Too weak!" || t == "Missed!" || (!t.empty() && t[0] == '-')) return t;
    }
    return "";
  }
  static float alphaOf(const std::string& text) {
    for (const eng::Obj& o : eng::drawList())
      if (o.text() == text) return o.alpha();
    // -1 keeps a missing text apart from one that is drawn but still fully transparent at 0.
    return -1;
  }
};

// Damage runs from floor(0.8 x base) to ceil(1.2 x base), after the statuses have scaled the base
// by 1.1 or 0.9. Base 50 with rage is 55, which gives 44 to 66. A binary result a hair above 55
// must not push the top to 67.
TEST_F(CombatTest, DamageRangeFollowsBaseAndStatuses) {
  struct Case {
    const char* name;
    int att;
    std::string aStatus, tStatus;
    int lo, hi;
  } cases[] = {
      {"base 1", 0, "", "", 0, 2},
      {"base 1, feeble and stoneskin: 0.81", 0, "+7", "+5", 0, 1},
      {"base 1, rage and vulnerable: 1.21", 0, "+2", "+3", 0, 2},
      {"base 50, rage: exactly 55", 25, "+2", "", 44, 66},
      {"base 50, rage wins over feeble", 25, "+2+7", "", 44, 66},
      {"base 50, stoneskin: 45", 25, "", "+5", 36, 54},
      {"base 50, vulnerable wins over stoneskin", 25, "", "+5+3", 44, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUnit("polandball", 1, c.att, 0, 10, 3);
    // Both values lie far outside the range, so the strike is expected to land on its lowest and
    // highest damage.
    for (int pick : {-99, 99}) {
      strikeOnce("P1:100+4" + c.aStatus, "r1:500" + c.tStatus, {pick});
      int d = pick < 0 ? c.lo : c.hi;
      // Zero damage has its own text and is never shown as "-0".
      EXPECT_EQ(shownResult(), d == 0 ? std::string("Too weak!") : "-" + std::to_string(d));
    }
  }
}

TEST_F(CombatTest, DamageBaseWithTheGameConstants) {
  setConstants(1.31, 1.01, 2, 2, 0.7);
  setUnit("polandball", 1, 10, 0, 10, 3);
  setUnit("russiaball", 1, 0, 5, 5, 0);
  // (10 x 1.41 - 1.01 x 5.1) / 2 = 4.4745, so B = 5 and D runs from 4 to 6
  strikeOnce("P1:10+4", "r1:10", {-99});
  EXPECT_EQ(shownResult(), "-4");
  strikeOnce("P1:10+4", "r1:10", {99});
  EXPECT_EQ(shownResult(), "-6");
  // a strong defence still leaves a base of 1
  setUnit("russiaball", 1, 0, 90, 5, 0);
  // 10 x 1.41 - 1.01 x 90.1 is far below zero, so the base is raised to 1 and the top damage is
  // ceil(1.2) = 2.
  strikeOnce("P1:10+4", "r1:10", {99});
  EXPECT_EQ(shownResult(), "-2");
  // 10 x (1.1 + 10 / 100) - 1 x (0 + 100 / 100) is exactly 11 in decimal
  // (a hair above it in binary): B = 11, so D tops out at ceil(13.2) = 14
  setConstants(1.1, 1, 1, 2, 0.7);
  setUnit("russiaball", 1, 0, 0, 5, 0);
  strikeOnce("P1:10+4", "r1:100", {99});
  // Rounding the binary excess up to a base of 12 would show -15 here and -9 below, so both ends
  // of the range tell 11 from 12.
  EXPECT_EQ(shownResult(), "-14");
  strikeOnce("P1:10+4", "r1:100", {-99});
  EXPECT_EQ(shownResult(), "-8");
}

// A strike hits when roll + 0.9 + target count / 100 is no more than the threshold. The threshold
// is the accuracy less the target's speed / 2 rounded down, then times 0.5 for blur, 0.7 for haste
// and 1.4 for slow. With 10 soldiers and threshold 5, roll 4 gives exactly 5 and hits, while roll
// 5 gives 6 and misses. The rows marked exactly equal are equal in decimal, so binary rounding
// must not turn them into misses.
TEST_F(CombatTest, HitThresholdAtItsBoundaries) {
  struct Case {
    const char* name;
    int acc, sp;
    std::string aStatus, tStatus;
    int roll;
    bool hit;
    int count = 10;  // soldiers of the target
  } cases[] = {
      {"threshold 5, roll 4", 5, 0, "", "", 4, true},
      {"threshold 5, roll 5", 5, 0, "", "", 5, false},
      {"speed 3 takes 1: threshold 5", 6, 3, "", "", 4, true},
      {"speed 3 takes 1: roll 5", 6, 3, "", "", 5, false},
      {"blur target: 2.5", 5, 0, "", "+6", 1, true},
      {"blur target: 2.5, roll 2", 5, 0, "", "+6", 2, false},
      {"haste target: 3.5", 5, 0, "", "+8", 2, true},
      {"haste target: 3.5, roll 3", 5, 0, "", "+8", 3, false},
      {"slow target: 7", 5, 0, "", "+9", 6, true},
      {"slow target: 7, roll 7", 5, 0, "", "+9", 7, false},
      {"haste and blur: 1.75", 5, 0, "", "+8+6", 1, false},
      {"threshold 11 always hits", 11, 0, "", "", 10, true},
      {"threshold 1 never hits", 1, 0, "", "", 1, false},
      {"accurate attacker always hits", 1, 0, "+4", "", 10, true},
      {"slow target of 30: 4.2 against 3 + 0.9 + 0.3, exactly equal", 3, 0, "", "+9", 3, true, 30},
      {"slow target of 30: roll 4 misses", 3, 0, "", "+9", 4, false, 30},
      {"haste target of 20: 2.1 against 1 + 0.9 + 0.2, exactly equal", 3, 0, "", "+8", 1, true, 20},
      {"slow target of 70: 5.6 against 4 + 0.9 + 0.7, exactly equal", 4, 0, "", "+9", 4, true, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUnit("polandball", 1, 25, 0, c.acc, 3);
    setUnit("russiaball", 1, 5, 0, 5, c.sp);
    // 50 lies inside the damage range of 40 to 60, so only the second draw decides between the two
    // texts.
    strikeOnce("P1:100" + c.aStatus, "r1:" + std::to_string(c.count) + c.tStatus, {50, c.roll});
    EXPECT_EQ(shownResult(), c.hit ? "-50" : "Missed!");
    // A hit for 50 empties the cell of a target of up to 50 soldiers; the target of 70 keeps 20. A
    // miss must leave the count untouched.
    if (c.count <= 50)
      EXPECT_EQ(at(4, 2) == nullptr, c.hit);
    else
      EXPECT_EQ(at(4, 2)->count, c.hit ? c.count - 50 : c.count);
  }
}

// Attack 0 gives the minimum base of 1, so a scripted draw can choose between no damage and a real
// hit.
TEST_F(CombatTest, StatusesSpentByAHitAndKeptOtherwise) {
  // "Too weak!" keeps the sure hit
  setUnit("polandball", 1, 0, 0, 10, 3);
  strikeOnce("P1:100+4", "r1:30+5+5", {0});
  EXPECT_EQ(shownResult(), "Too weak!");
  EXPECT_EQ(alphaOf("Too weak!"), 0) << "it fades in";
  advance(250);
  EXPECT_GT(alphaOf("Too weak!"), 0.3f);
  EXPECT_TRUE(at(3, 2)->has(4));
  // Both stoneskin entries survive, because a strike without damage spends nothing on either side.
  EXPECT_EQ(at(4, 2)->effects.size(), 2u);
  // a hit spends one sure-hit entry and one stoneskin entry
  strikeOnce("P1:100+4+4", "r1:30+5+5", {1});
  EXPECT_EQ(shownResult(), "-1");
  // Only one of two equal entries may go; clearing the status as a whole would leave 0.
  EXPECT_EQ(at(3, 2)->effects.size(), 1u);
  EXPECT_EQ(at(4, 2)->effects.size(), 1u);
  EXPECT_EQ(at(4, 2)->count, 29);
}

// The scripted damage of each row lies inside the range of its base: attack 3 gives base 6 and 4
// to 8, attack 1 gives base 2 and 1 to 3. The archer stands next to its target and still deals
// ranged damage, 3 x 0.7 = 2.1, rounded down to 2.
TEST_F(CombatTest, DeathIllusionsAndRangedDamage) {
  struct Case {
    const char* name;
    int att;  // base 2 x att (at least 1)
    std::string attacker, target;
    int d;
    std::string text;
    int left;  // 0: the target died
  } cases[] = {
      {"7 soldiers hit for 7 die", 3, "P1:100+4", "r1:7", 7, "-7", 0},
      {"7 soldiers hit for 6 keep 1", 3, "P1:100+4", "r1:7", 6, "-6", 1},
      {"an illusion of 40 dies from 1", 0, "P1:100+4", "r1:40+14", 1, "-1", 0},
      {"ranged 3 x 0.7 removes 2", 1, "G4:100+4", "r1:10", 3, "-2", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUnit("polandball", 1, c.att, 0, 10, 3);
    setUnit("greeceball", 4, c.att, 0, 10, 3);
    strikeOnce(c.attacker, c.target, {c.d});
    EXPECT_EQ(shownResult(), c.text);
    if (c.left == 0)
      EXPECT_EQ(at(4, 2), nullptr);
    else
      EXPECT_EQ(at(4, 2)->count, c.left);
  }
  // This looks at what the last row left on screen, so the ranged row has to stay last.
  EXPECT_NE(findImage("img/distance/greeceball_4.png"), nullptr) << "a ranged hit shoots";
}

TEST_F(CombatTest, GuardTurnsRangedStrikesAndSpellsOntoTheProtector) {
  // G at column 11 row 2 is guarded by the stack at column 11 row 1
  auto guarded = [](int pcol, int prow, int turns) {
    // The entry holds the status number, the turns left, then the protector's column and row.
    // Assigning the list drops earlier statuses, so exactly one guard is in force.
    at(11, 2)->effects = {{17, turns, pcol, prow}};
  };
  struct Case {
    const char* name;
    int pcol, prow, turns;
    bool spellOrRanged;
    int col, row;
  } cases[] = {
      {"ranged strike", 11, 1, 3, true, 11, 1},
      {"melee strike", 11, 1, 3, false, 11, 2},
      {"protector died", 10, 3, 3, true, 11, 2},
      {"protector cell holds the other side", 1, 1, 3, true, 11, 2},
      {"guard used up", 11, 1, 0, true, 11, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildField({"G4:10 . . . . . . . . . r1:20", ". . . . . . . . . . r1:20", ". . . . . . . . . . ."});
    guarded(c.pcol, c.prow, c.turns);
    int col = 11, row = 2;
    // The cell is passed by reference and rewritten only when the guard applies. Otherwise it must
    // come back as column 11 row 2.
    bv::guardRedirect(col, row, c.spellOrRanged);
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(row, c.row);
  }
  // the last of several guards counts
  buildField({"G4:10 . . . . . . . . . r1:20", ". . . . . . . . . . r1:20", ". . . . . . . . . . r1:20"});
  // Both protectors are alive and on the right side, so only the order of the entries decides.
  at(11, 2)->effects = {{17, 3, 11, 1}, {17, 3, 11, 3}};
  int col = 11, row = 2;
  bv::guardRedirect(col, row, true);
  EXPECT_EQ(row, 3);

  // played by touches: the archer's damage lands on the protector while the
  // text shows at the guarded stack
  buildField({"G4:100+4 . . . . . . . . . r1:20", ". . . . . . . . . . r1:20", ". . . . . . . . . . ."});
  at(11, 2)->effects = {{17, 3, 11, 1}};
  bv::displayBattle();
  tapCell(1, 1);
  eng::scriptRandom({50});
  tapCell(11, 2);
  // 35 damage is more than the protector's 20 soldiers, so its cell is emptied while the guarded
  // stack loses nobody.
  EXPECT_EQ(at(11, 1), nullptr);
  EXPECT_EQ(at(11, 2)->count, 20);
  const Shown* t = findText("-35");  // 50 x 0.7
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->y, bv::cellY(2));

  // a melee neighbour strikes the guarded stack itself
  setUnit("greeceball", 1, 5, 0, 10, 3);  // B = 10
  buildField({". . . . . . . . . . r1:20", ". . . . . . . . . G1:100+4 r1:20", ". . . . . . . . . . ."});
  at(11, 2)->effects = {{17, 3, 11, 1}};
  bv::displayBattle();
  tapCell(10, 2);
  eng::scriptRandom({10});
  tapCell(11, 2);
  EXPECT_EQ(at(11, 1)->count, 20);
  // The full 10 is taken off, without the ranged factor, and the protector at row 1 stays at 20.
  EXPECT_EQ(at(11, 2)->count, 10);
}

// This attacker has no sure hit, so the roll is drawn. Against 500 soldiers roll 1 counts as 1 +
// 0.9 + 5 = 6.9, within the threshold of 10, and roll 10 counts as 15.9 and misses. A miss then
// draws the x and y offsets of the landing point.
TEST_F(CombatTest, TheProjectileFliesTurnedOnAHitAndAsideOnAMiss) {
  const float ax = bv::cellX(1), ay = bv::cellY(1), tx = bv::cellX(4), ty = bv::cellY(3);
  struct Case {
    const char* name;
    std::deque<int> script;  // damage, hit roll, miss offsets
    float toX, toY, rotation;
    std::string text;
  } cases[] = {
      {"hit", {50, 1}, tx, ty, (float)bv::getAngle(ax, ay, tx, ty) + 90, "-35"},
      {"miss", {50, 10, 64, -30}, tx + 64, ty - 30, 0, "Missed!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildField({"G4:100 . . . . . . . . . .", ". . . . . . . . . . .", ". . . r1:500 . . . . . . ."});
    bv::displayBattle();
    tapCell(1, 1);
    advance(200);
    eng::scriptRandom(c.script);
    tapCell(4, 3);
    EXPECT_EQ(shownResult(), c.text);
    const Shown* p = findImage("img/distance/greeceball_4.png");
    ASSERT_NE(p, nullptr);
    // The object itself is kept, because its position and alpha are read again after the clock has
    // moved.
    eng::Obj o = p->obj;
    EXPECT_FLOAT_EQ(o.x(), ax);
    EXPECT_FLOAT_EQ(o.y(), ay);
    EXPECT_NEAR(o.rotation(), c.rotation, 0.01);
    advance(250);
    EXPECT_NEAR(o.x(), c.toX, 0.01);
    EXPECT_NEAR(o.y(), c.toY, 0.01);
    EXPECT_GT(o.alpha(), 0.9f) << "it fades only once it has arrived";
    advance(100);
    EXPECT_FLOAT_EQ(o.alpha(), 0);
  }
}

TEST_F(CombatTest, TheTextFadesAndEndsTheTurnAfterOneAndAHalfSeconds) {
  // The scripted 5 is below the range of base 50, so the damage is its lowest value, 40. The
  // target survives with 460.
  strikeOnce("P1:100+4", "r1:500", {5});
  auto& g = bv::G();
  EXPECT_EQ(g.wait, 1);
  const Shown* s = findText("-40");
  ASSERT_NE(s, nullptr);
  eng::Obj t = s->obj;
  EXPECT_FLOAT_EQ(t.textSize(), 16);
  EXPECT_FLOAT_EQ(t.fill().r + t.fill().g + t.fill().b, 0) << "black";
  EXPECT_FLOAT_EQ(t.x(), bv::cellX(4));
  EXPECT_FLOAT_EQ(t.alpha(), 1) << "visible at once";
  advance(500);
  EXPECT_FLOAT_EQ(t.alpha(), 1);
  advance(500);
  EXPECT_NEAR(t.alpha(), 0.5f, 0.05f) << "halfway through its fade";
  // The clock stands at 1490 ms here and at 1510 ms after the next step, which brackets the end of
  // the turn at 1500.
  advance(490);
  EXPECT_EQ(g.battle->side, 1);
  advance(20);
  EXPECT_EQ(g.battle->side, 2);
  EXPECT_EQ(g.wait, 0);
}

// A sword draws its file number before the damage, so its script has one value more. If the damage
// took the 2 instead, the text would be -40 and not -50. The gun and explode sounds draw nothing
// and use file 1.
TEST_F(CombatTest, AttackSoundsByName) {
  bv::SettingsRecord cfg{{"Music", 1}, {"Sounds", 1}, {"Vibrations", 1}, {"Tutorial", 26}};
  ASSERT_TRUE(bv::saveTable(bv::toJson(cfg), "cfg"));
  struct Case {
    std::string sound;
    std::deque<int> script;
    std::string file;
  } cases[] = {{"sword", {2, 50}, "sword-2.wav"}, {"gun", {50}, "gun-1.wav"},
               {"explode", {50}, "explode-1.wav"}};
  for (const Case& c : cases) {
    // The sound is set directly because setUnit, called in SetUp, removes it.
    for (auto& [id, rec] : bv::tablesMut().countries)
      if (id == "polandball") rec.units[0].sound = c.sound;
    eng::clearPlayedSounds();
    strikeOnce("P1:100+4", "r1:500", c.script);
    ASSERT_FALSE(eng::playedSounds().empty()) << c.sound;
    EXPECT_NE(eng::playedSounds().back().find(c.file), std::string::npos) << eng::playedSounds().back();
    EXPECT_EQ(shownResult(), "-50");
  }
}

}  // namespace
