// What the battle screen shows for a battle, and its skip, autoplay and
// spell-cancel controls.
#include <algorithm>
#include <cmath>

#include "battle/battle_fixture.h"

namespace {

using namespace bvt;

class ScreenTest : public BattleTest {
 protected:
  static std::vector<std::string> textsAt(float x, float y) {
    std::vector<std::string> out;
    for (const Shown& t : texts())
      if (std::abs(t.x - x) < 0.5f && std::abs(t.y - y) < 0.5f) out.push_back(t.text);
    return out;
  }
  static int drawIndex(const eng::Obj& o) {
    auto list = eng::drawList();
    return (int)(std::find(list.begin(), list.end(), o) - list.begin());
  }
};

TEST_F(ScreenTest, StacksShowCountsMarkersAndTouchAreas) {
  buildField({"P3:12 . . . . . . . . . r3:9", "P2:7 . . . . . . . . . .", ". . . . . . . . . . g1:3"});
  bv::displayBattle();
  EXPECT_EQ(countImages("img/shade.png"), 33);
  struct Case {
    int col, row;
    std::string count;
    bool green;
  } cases[] = {{1, 1, "12", true}, {1, 2, "7", true}, {11, 1, "9", false}, {11, 3, "3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const float x = bv::cellX(c.col), y = bv::cellY(c.row);
    auto shown = textsAt(x + 8, y + 8);
    EXPECT_EQ(shown, (std::vector<std::string>{c.count, c.count}));
    const bv::BattleStack* s = at(c.col, c.row);
    ASSERT_TRUE(s->area.valid());
    EXPECT_EQ(s->area.num("posx"), c.col);
    EXPECT_EQ(s->area.num("posy"), c.row);
    EXPECT_FLOAT_EQ(s->area.alpha(), 0.01f);
    auto aa = s->area.refs("aa");
    ASSERT_EQ(aa.size(), 3u);  // marker, black count, light count
    EXPECT_EQ(aa[0].path(), c.green ? "img/green_shade.png" : "img/red_shade.png");
    EXPECT_FLOAT_EQ(aa[0].y(), y + 1);
    EXPECT_EQ(aa[1].textSize(), 17);
    EXPECT_EQ(aa[1].fill().r, 0);
    EXPECT_EQ(aa[2].textSize(), 16);
    auto b = s->area.refs("b");
    ASSERT_EQ(b.size(), 1u);
    const bool left = c.col == 11;
    EXPECT_EQ(b[0].path(), "img/countries/" + (left ? bv::leftFolder(s->country) : s->country) + "/" +
                               std::to_string(s->tier) + ".png");
    EXPECT_EQ(b[0].xScale() < 0, left);
  }
  // after the turn passes the colours swap
  bv::endTurn();
  EXPECT_EQ(at(1, 1)->area.refs("aa")[0].path(), "img/red_shade.png");
  EXPECT_EQ(at(11, 1)->area.refs("aa")[0].path(), "img/green_shade.png");
}

TEST_F(ScreenTest, StatusIconsAreDrawnByLayerInAscendingIdOnce) {
  auto& sp = bv::tablesMut().spells;
  sp[1].icon = "rage", sp[1].layer = 0;   // id 2 under the unit
  sp[7].icon = "haste", sp[7].layer = 0;  // id 8 under the unit
  sp[4].icon = "stoneskin", sp[4].layer = 1;  // id 5 over the unit
  buildField({"P3:12+8+5+2+8 . . . . . . . . . r3:9", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  const bv::BattleStack* s = at(1, 1);
  auto aa = s->area.refs("aa");
  std::vector<std::string> paths;
  for (auto& o : aa) paths.push_back(o.path());
  EXPECT_EQ(paths, (std::vector<std::string>{"img/green_shade.png", "img/spells/rage.png",
                                             "img/spells/haste.png", "", "",
                                             "img/spells/stoneskin.png"}));
  const eng::Obj pic = s->area.refs("b")[0];
  EXPECT_LT(drawIndex(aa[2]), drawIndex(pic));
  EXPECT_GT(drawIndex(aa[5]), drawIndex(pic));
  EXPECT_FLOAT_EQ(aa[1].alpha(), 0.6f);
}

TEST_F(ScreenTest, TallUnitsStandOnTheCellsLowerEdge) {
  buildField({"P5:1 G5:1 Y5:1 E5:1 R5:1 B5:1 I5:1 F5:1 S5:1 M5:1 a5:1",
              "U5:1 O5:1 D5:1 J5:1 . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 11; ++c) {
      const bv::BattleStack* s = at(c, r);
      if (!s) continue;
      eng::Obj pic = s->area.refs("b")[0];
      float lift = std::max(0.0f, (pic.height() - 32) / 2);
      EXPECT_FLOAT_EQ(pic.y(), bv::cellY(r) - lift) << s->country;
    }
}

TEST_F(ScreenTest, HeroesStandOnTheirSidesAndAMissingHeroIsNotDrawn) {
  auto& g = bv::G();
  g.heroes[0].horse = 1;
  g.heroes[1].horse = 2;
  buildField({"P3:12 . . . . . . . . . r3:9", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  const Shown* m1 = findImage("img/horses/1.png");
  const Shown* m2 = findImage("img/horses/2.png");
  ASSERT_NE(m1, nullptr);
  ASSERT_NE(m2, nullptr);
  EXPECT_FLOAT_EQ(m1->x, 72);
  EXPECT_FLOAT_EQ(m1->y, 130);
  EXPECT_FLOAT_EQ(m2->x, 408);
  EXPECT_LT(m2->obj.xScale(), 0);
  EXPECT_TRUE(m1->obj.hasHandler());

  g.battle->hero[1] = 0;
  bv::displayBattle();
  EXPECT_EQ(findImage("img/horses/2.png"), nullptr);
}

// Body over the mount or mount over the body, by the mount's order; the
// overlays come last; side 2 is mirrored and takes the facing-left folder.
TEST_F(ScreenTest, HeroPicturesFollowTheMountsOrderAndSide) {
  auto& g = bv::G();
  for (auto& [id, rec] : bv::tablesMut().countries)
    if (id == "polandball") rec.alt = {"polandball/alt"};
  for (int i = 0; i < 2; ++i) {
    g.heroes[i].country = "polandball";
    g.heroes[i].attr = {3, 1};
  }
  struct Case {
    int horse;
    bool mountFirst;
  } cases[] = {{1, true}, {5, false}, {6, false}, {7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("horse " + std::to_string(c.horse));
    g.heroes[0].horse = g.heroes[1].horse = c.horse;
    buildField({"P3:12 . . . . . . . . . r3:9", ". . . . . . . . . . .", ". . . . . . . . . . ."});
    bv::displayBattle();
    struct Side {
      std::string folder;
      float mountX, bodyX;
      bool mirrored;
    } sides[] = {{"polandball", 72, 68, false}, {"polandball/alt", 408, 412, true}};
    for (const Side& sd : sides) {
      SCOPED_TRACE(sd.folder);
      std::vector<std::string> order;
      for (const Shown& i : images()) {
        const bool mount = i.path == "img/horses/" + std::to_string(c.horse) + ".png" &&
                           i.x == sd.mountX && i.y == 130;
        const bool body = i.path == "img/countries/" + sd.folder + "/1.png" && i.x == sd.bodyX &&
                          i.y == 105;
        const bool over = i.path.rfind("img/attributes/", 0) == 0 && i.x == sd.bodyX && i.y == 106;
        if (!mount && !body && !over) continue;
        EXPECT_EQ(i.obj.xScale() < 0, sd.mirrored) << i.path;
        order.push_back(mount ? "mount" : body ? "body" : i.path);
      }
      std::vector<std::string> want = {"img/attributes/3.png", "img/attributes/1.png"};
      if (c.mountFirst)
        want.insert(want.begin(), {"mount", "body"});
      else
        want.insert(want.begin(), {"body", "mount"});
      EXPECT_EQ(order, want);
    }
  }
}

TEST_F(ScreenTest, SkipDialogEndsTheTurnOnlyWhenNothingIsPending) {
  buildField({"P3:12 . . . . . . . . . r3:9", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  auto& g = bv::G();

  // cancel redraws without passing the turn
  tap(22, 22);
  EXPECT_TRUE(showsText("Do you want\nto skip your turn?"));
  // the dialog is a 200 x 128 panel at alpha 0.8 in the middle, in layer 61
  const auto& dialog = g.img_array[61];
  ASSERT_FALSE(dialog.empty());
  EXPECT_FLOAT_EQ(dialog[0].contentWidth(), 200);
  EXPECT_FLOAT_EQ(dialog[0].contentHeight(), 128);
  EXPECT_FLOAT_EQ(dialog[0].alpha(), 0.8f);
  EXPECT_FLOAT_EQ(dialog[0].x(), 240);
  EXPECT_FLOAT_EQ(dialog[0].y(), 160);
  for (const char* icon : {"img/exit.png", "img/accept.png"})
    EXPECT_TRUE(std::any_of(dialog.begin(), dialog.end(),
                            [&](const eng::Obj& o) { return o.path() == icon; }))
        << icon;
  tap(196, 194);
  EXPECT_FALSE(showsText("Do you want\nto skip your turn?"));
  EXPECT_EQ(g.battle->side, 1);

  // while an action's animation is pending the icon does nothing, and an
  // open dialog's accept does nothing either
  tap(22, 22);
  g.wait = 1;
  tap(284, 194);
  EXPECT_EQ(g.battle->side, 1);
  bv::displayBattle();
  g.wait = 1;
  tap(22, 22);
  EXPECT_FALSE(showsText("Do you want\nto skip your turn?"));

  g.wait = 0;
  tap(22, 22);
  tap(284, 194);
  EXPECT_EQ(g.battle->side, 2);
  EXPECT_FALSE(showsText("Do you want\nto skip your turn?"));
}

// One question at a time: the other icon, or the same one again, replaces
// the open dialog instead of stacking a second panel over it.
TEST_F(ScreenTest, ANewQuestionReplacesTheOpenOne) {
  buildField({"P3:12 . . . . . . . . . r3:9", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  auto& g = bv::G();
  const struct {
    float x;
    const char* question;
  } taps[] = {{22, "Do you want\nto skip your turn?"},
              {58, "Do you want\nto turn on autoplay?"},
              {58, "Do you want\nto turn on autoplay?"},
              {22, "Do you want\nto skip your turn?"}};
  for (const auto& t : taps) {
    tap(t.x, 22);
    const auto& dialog = g.img_array[61];
    EXPECT_EQ(std::count_if(dialog.begin(), dialog.end(),
                            [](const eng::Obj& o) { return o.contentWidth() == 200; }),
              1)
        << t.question;
    EXPECT_TRUE(showsText(t.question));
  }
  EXPECT_FALSE(showsText("Do you want\nto turn on autoplay?"));
  tap(284, 194);
  EXPECT_EQ(g.battle->side, 2);
}

// The field stays live under an open dialog. Its cancel during an action's
// animation closes it but keeps the input held: the side gets no second
// strike while the first one's text (or its move) is still running.
TEST_F(ScreenTest, DialogCancelDuringAnActionKeepsTheInputHeld) {
  auto& g = bv::G();
  const std::vector<std::string> field = {"P3:12 r3:90 . . . . . . . . .",
                                          ".     .     . . . . . . . . .",
                                          ".     .     . . . . . . . . r1:5"};
  struct Case {
    const char* name;
    int col, row;      // the touch after selecting the stack at 1/1
    int strikeAfter;   // ms from the cancel to the touch on the enemy
    bool endsTurn;     // the action ends the turn (a move next to it does not)
  } cases[] = {{"strike", 2, 1, 1000, true}, {"move next to the enemy", 2, 2, 0, false}};
  for (const Case& c : cases)
    for (float icon : {22.0f, 58.0f}) {  // the skip and the autoplay dialog
      SCOPED_TRACE(std::string(c.name) + (icon == 22 ? ", skip" : ", autoplay"));
      buildField(field);
      bv::displayBattle();
      tap(icon, 22);
      ASSERT_FALSE(g.img_array[61].empty());
      tapCell(1, 1);
      tapCell(c.col, c.row);
      ASSERT_EQ(g.wait, 1);
      const int serial = g.battleSerial;
      const int enemy = at(2, 1)->count;
      tap(196, 194);  // the dialog's cancel
      EXPECT_TRUE(g.img_array[61].empty());
      EXPECT_EQ(g.wait, 1);
      EXPECT_EQ(g.battle->controller[0], 0);
      advance(c.strikeAfter);
      tap(bv::cellX(2), bv::cellY(1));
      EXPECT_EQ(at(2, 1) ? at(2, 1)->count : 0, enemy) << "a second strike was taken";
      advance(2000);
      EXPECT_EQ(g.battleSerial != serial, c.endsTurn);
    }
}

TEST_F(ScreenTest, AutoplayTurnsOnByDialogAndOffAtOnce) {
  auto& g = bv::G();
  buildField({"P3:12 . . . . . . . . . r3:9", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  bv::displayBattle();
  tap(58, 22);
  EXPECT_TRUE(showsText("Do you want\nto turn on autoplay?"));
  tap(284, 194);
  EXPECT_EQ(g.battle->controller[0], 4);
  // the marker lies over the icon; a touch on it reaches the icon and turns
  // autoplay off without a dialog
  const Shown* marker = findImage("img/exit.png");
  ASSERT_NE(marker, nullptr);
  EXPECT_FLOAT_EQ(marker->x, 58);
  EXPECT_FLOAT_EQ(marker->alpha, 0.8f);
  // switching off answers even while the computer's action animates, and
  // the marker leaves at once
  g.wait = 1;
  tap(58, 22);
  EXPECT_EQ(g.battle->controller[0], 0);
  EXPECT_FALSE(showsText("Do you want\nto turn on autoplay?"));
  EXPECT_EQ(findImage("img/exit.png"), nullptr);
  // but switching on waits until nothing is pending
  tap(58, 22);
  EXPECT_FALSE(showsText("Do you want\nto turn on autoplay?"));
  // with nothing pending, switching off draws the field again at once
  g.wait = 0;
  tap(58, 22);
  tap(284, 194);
  ASSERT_NE(findImage("img/exit.png"), nullptr);
  tap(58, 22);
  EXPECT_EQ(g.battle->controller[0], 0);
  EXPECT_EQ(findImage("img/exit.png"), nullptr);
  EXPECT_NE(findImage("img/autoplay.png"), nullptr);

  // a computer side keeps its own code, and its turn gets no second set of
  // computer touches
  buildField({"P3:12 . . . . . . . . . r3:9", ". . . . . . . . . . .", ". . . . . . . . . . ."},
             {.controller = {0, 1}, .side = 2});
  g.testMode = true;
  bv::displayBattle();
  auto aiRuns = [] {
    const auto& l = eng::logLines();
    return std::count(l.begin(), l.end(), std::string("AI move!"));
  };
  const auto before = aiRuns();
  tap(58, 22);
  tap(284, 194);
  EXPECT_EQ(g.battle->controller[1], 1);
  EXPECT_EQ(aiRuns(), before);
  EXPECT_FALSE(showsText("Do you want\nto turn on autoplay?"));
}

// The computer player never casts: handing a side to autoplay drops the
// spell the person had chosen, so the computer's select is a selection.
TEST_F(ScreenTest, AutoplayDropsAChosenSpell) {
  auto& g = bv::G();
  buildField({"P3:12 . . . . . . . . . r3:9", ". . . . . . . . . . .", ". . . . . . . . . . ."});
  g.spellid = 1;
  bv::displayBattle();
  tap(58, 22);
  tap(284, 194);
  EXPECT_EQ(g.battle->controller[0], 4);
  EXPECT_EQ(g.spellid, 0);
  advance(150);  // the computer's select
  EXPECT_EQ(g.selectedBall.a, 1);
  EXPECT_EQ(g.selectedBall.b, 1);
  EXPECT_EQ(g.spellid, 0);
}

// The selection is {column, row}; while spell 16 or 17 waits for its second
// touch the first pick is {row, column}.
TEST_F(ScreenTest, TheSelectedStackIsHighlighted) {
  struct Case {
    int spellid, a, b;
    int col, row;  // the highlighted stack
  } cases[] = {{0, 2, 1, 2, 1}, {8, 1, 2, 1, 2}, {16, 2, 1, 1, 2}, {17, 1, 2, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("spell " + std::to_string(c.spellid));
    buildField({"P3:12 P2:4 . . . . . . . . r3:9", "P3:5 . . . . . . . . . .", ". . . . . . . . . . ."});
    auto& g = bv::G();
    g.spellid = c.spellid;
    g.selectedBall.a = c.a;
    g.selectedBall.b = c.b;
    bv::displayBattle();
    for (auto [col, row] : {std::pair{1, 1}, {2, 1}, {1, 2}, {11, 1}}) {
      const bool lit = col == c.col && row == c.row;
      EXPECT_FLOAT_EQ(at(col, row)->area.refs("b")[0].alpha(), lit ? 0.75f : 1.0f)
          << col << "/" << row;
    }
  }
}

TEST_F(ScreenTest, SpellCancelDropsTheSpellAndAFirstPick) {
  auto& g = bv::G();
  buildField({"P3:12 . . . . . . . . . r3:9", "P3:5 . . . . . . . . . .", ". . . . . . . . . . ."});
  g.spellid = 16;
  g.selectedBall.a = 1;  // first pick {row, column}
  g.selectedBall.b = 1;
  bv::displayBattle();
  EXPECT_FLOAT_EQ(at(1, 1)->area.refs("b")[0].alpha(), 0.75f);
  ASSERT_NE(findImage("img/exit.png"), nullptr);
  tap(94, 22);
  EXPECT_EQ(g.spellid, 0);
  EXPECT_EQ(g.selectedBall.a, 0);
  EXPECT_EQ(g.selectedBall.b, 0);
  EXPECT_EQ(findImage("img/exit.png"), nullptr);
  // nothing is selected, so an enemy touch does nothing
  tapCell(11, 1);
  EXPECT_EQ(g.wait, 0);
  EXPECT_EQ(at(11, 1)->count, 9);
}

}  // namespace
