// The spell tower: what each kind of tower offers, its pages, the details
// while the finger moves and the purchase at the end of a touch.
#include "engine/app.h"
#include "hero_fixture.h"

namespace {

using bv::G;

class SpellTowerTest : public bvt::HeroTest {
 protected:
  // A tower of the kind (and choice) at (5, 4); hero 1 steps onto it.
  void visit(int kind, int choice = 0) {
    cell(5, 4) = bv::MapCell{1, 0, 6, (double)kind, {}, choice};
    step(1, 0);
  }
  // The spell icons on the dialog, in drawing order.
  static std::vector<int> icons() {
    std::vector<int> out;
    for (const bvt::Shown& s : bvt::images())
      if (s.path.starts_with("img/spells/") && s.obj.hasNum("spell")) out.push_back((int)s.obj.num("spell"));
    return out;
  }
  static const bvt::Shown* icon(int id) { return bvt::findImage("img/spells/" + std::to_string(id) + ".png"); }
  // The page arrows: {left takes touches, right takes touches}.
  static std::pair<bool, bool> pageArrows() {
    std::vector<bvt::Shown> a;
    for (const bvt::Shown& s : bvt::images())
      if (s.path == "img/arrow.png" && s.obj.hasNum("vv") && s.obj.num("vv") == 48) a.push_back(s);
    if (a.size() != 2) return {false, false};
    return {a[0].obj.hasHandler(), a[1].obj.hasHandler()};
  }
};

TEST_F(SpellTowerTest, EachKindOffersItsSpells) {
  // Specials (category 3) in id order: 10, 11, 13, 14, 16, 17.
  std::vector<int> all;
  for (int i = 1; i <= bv::spellCount(); ++i) all.push_back(i);
  struct Case {
    int kind, choice;
    std::vector<int> offer;
  } cases[] = {{1, 0, {1, 2, 4, 5, 8}},        {1, 3, {1, 2, 4, 5, 8}},
               {2, 0, {3, 6, 7, 9, 12, 15}},   {3, 0, all},
               {3, 2, {11}},                   {3, 9, {}}};
  for (const Case& c : cases) {
    bv::MapCell t{1, 0, 6, (double)c.kind, {}, c.choice};
    EXPECT_EQ(bv::towerOffer(t), c.offer) << "kind " << c.kind << " choice " << c.choice;
  }
  visit(3, 2);
  EXPECT_TRUE(bvt::showsText("Spell Tower"));
  EXPECT_EQ(icons(), (std::vector<int>{11}));
  EXPECT_EQ(G().dontMoveCamera, 1);
}

TEST_F(SpellTowerTest, TenSpellsFillAPageOfEightAndOneOfTwo) {
  auto& spells = bv::tablesMut().spells;
  for (size_t i = 0; i < spells.size(); ++i) spells[i].category = i < 10 ? 1 : 2;
  visit(1);
  EXPECT_EQ(icons(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(pageArrows(), (std::pair<bool, bool>{false, true}));
  float rx = -1, ry = -1;
  for (const bvt::Shown& s : bvt::images())
    if (s.path == "img/arrow.png" && s.obj.num("vv") == 48 && s.obj.num("n") == 1) rx = s.x, ry = s.y;
  ASSERT_GE(rx, 0);
  bvt::tap(rx, ry);
  EXPECT_EQ(icons(), (std::vector<int>{9, 10}));
  EXPECT_EQ(pageArrows(), (std::pair<bool, bool>{true, false}));

  // The page stays for the next tower; a smaller offer shows an empty page
  // whose left arrow leads back.
  bvt::advance(5);
  spells = saved_.spells;
  fresh();
  visit(3, 1);
  EXPECT_TRUE(icons().empty());
  EXPECT_EQ(pageArrows(), (std::pair<bool, bool>{true, false}));
}

TEST_F(SpellTowerTest, ASpellCostsFourTimesItsManaOnce) {
  // Charge (13): mana 30, the third special.
  struct Case {
    int money;
    bool known, bought;
  } cases[] = {{119, false, false}, {120, false, true}, {5000, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    fresh();
    G().sc_players[0].money = c.money;
    hero(1).spells = c.known ? std::vector<int>{13} : std::vector<int>{};
    visit(3, 3);
    ASSERT_NE(icon(13), nullptr);
    const float x = icon(13)->x, y = icon(13)->y;
    bvt::tap(x, y);
    bvt::tap(x, y);  // a double tap buys once
    EXPECT_EQ(G().sc_players[0].money, c.bought ? c.money - 120 : c.money);
    EXPECT_EQ(hero(1).spells, (c.known || c.bought ? std::vector<int>{13} : std::vector<int>{}));
    EXPECT_TRUE(bvt::showsText("Spell Tower"));
  }
}

TEST_F(SpellTowerTest, DetailsShowWhileTheFingerMoves) {
  G().sc_players[0].money = 0;
  hero(1).spells.clear();
  visit(3, 3);
  const float x = icon(13)->x, y = icon(13)->y;
  eng::injectTouch(eng::Phase::Began, x, y);
  EXPECT_EQ(textWith("Cost: "), "");
  eng::injectTouch(eng::Phase::Moved, x + 2, y);
  const std::string details = textWith("Cost: ");
  EXPECT_TRUE(details.starts_with("Charge\n")) << details;
  EXPECT_NE(details.find("\nMana: 30 Turns: 3 Cost: 120 gold"), std::string::npos) << details;
  eng::injectTouch(eng::Phase::Ended, x + 2, y);
  EXPECT_EQ(textWith("Cost: "), "");
  EXPECT_TRUE(hero(1).spells.empty());

  // "Exit" returns to the map, where tiles move the camera again.
  bvt::tap(336, bvt::findText("Exit")->y);
  bvt::advance(5);
  EXPECT_FALSE(bvt::showsText("Spell Tower"));
  EXPECT_EQ(G().dontMoveCamera, 0);
}

}  // namespace
