// The tavern: who is offered (the city's country, allowed countries, types
// the owner leads, more than twelve), and hiring: the price, an occupied
// castle cell, the new hero's id and record.
#include "castle_fixture.h"

namespace {

using bv::G;
using bvt::stack;

bv::HeroType type(const char* country, std::optional<bv::CountryId> allowed = std::nullopt) {
  return {std::string("Hero of ") + country, country, 1, {1}, 5, 5, 5, allowed};
}

class TavernTest : public bvt::CastleTest {
 protected:
  // A catalogue of its own: player 1 leads type 1 and player 2 type 2.
  void catalogue(std::vector<bv::HeroType> types) {
    G().heroes = std::move(types);
    hero(0).hid = 1;
    hero(1).hid = 2;
  }
  // The hero types on the tavern's portraits, in reading order.
  std::vector<int> portraits() {
    std::vector<int> out;
    for (const bvt::Shown& s : bvt::images())
      if (s.obj.hasNum("hid") && s.obj.hasHandler()) out.push_back((int)s.obj.num("hid"));
    return out;
  }
};

TEST_F(TavernTest, TheOfferLeavesOutWhatTheOwnerLeads) {
  catalogue({type("polandball"), type("polandball"), type("greeceball", "polandball"),
             type("polandball", "greeceball"), type("greeceball"), type("polandball")});
  bv::tavernTouch(1);
  EXPECT_TRUE(bvt::showsText("Tavern"));
  EXPECT_EQ(portraits(), (std::vector<int>{2, 3, 4, 6}));
  EXPECT_EQ(G().buildingOn, 1);
  // Once the hero of type 1 is gone, the type is offered again.
  G().sc_heroes.erase(G().sc_heroes.begin());
  EXPECT_EQ(bv::tavernOffer(city()), (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST_F(TavernTest, OnlyTheFirstTwelveShow) {
  std::vector<bv::HeroType> types(15, type("polandball"));
  types[4] = type("russiaball");
  catalogue(types);
  bv::tavernTouch(1);
  std::vector<int> expected{2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  EXPECT_EQ(portraits(), expected);
}

TEST_F(TavernTest, HiringAsATable) {
  struct Case {
    const char* name;
    int money;
    int standing;  // index in sc_heroes on the castle cell, -1 none
    std::vector<int> ids;
    bool hired;
    int newId;
  };
  const Case cases[] = {
      {"one gold short", 2499, -1, {1, 2}, false, 0},
      {"exactly the price", 2500, -1, {1, 2}, true, 3},
      {"own hero in the castle", 9000, 0, {1, 2}, false, 0},
      {"enemy hero in the castle", 9000, 1, {1, 2}, false, 0},
      {"a gap in the ids", 5000, -1, {4, 1, 2}, true, 3},
      {"no gap", 5000, -1, {3, 1, 2}, true, 4},
  };
  for (const Case& c : cases) {
    build(bvt::smallMap());
    catalogue({type("polandball"), type("polandball"), type("greeceball", "polandball")});
    for (size_t i = 2; i < c.ids.size(); ++i) {
      bv::ScenarioHero other = hero(1);
      other.id = c.ids[i];
      other.pos = {7, 7};
      G().sc_heroes.push_back(other);
    }
    hero(0).id = c.ids[0];
    hero(1).id = c.ids[1];
    if (c.standing >= 0) hero(c.standing).pos = bv::castleOf(1);
    player().money = c.money;
    const size_t before = G().sc_heroes.size();
    bv::tavernTouch(1);
    bvt::tap(240 - 70 * 0.5f, 98);  // the second portrait: type 3
    EXPECT_EQ(G().sc_heroes.size(), before + (c.hired ? 1 : 0)) << c.name;
    EXPECT_EQ(player().money, c.hired ? c.money - 2500 : c.money) << c.name;
    if (!c.hired) {
      EXPECT_TRUE(bvt::showsText("Tavern")) << c.name;
      continue;
    }
    const bv::ScenarioHero& h = G().sc_heroes.back();
    bv::ScenarioHero expected;
    expected.id = c.newId;
    expected.hid = 3;
    expected.owner = 1;
    expected.level = 1;
    expected.xp = 0;
    expected.pos = bv::castleOf(1);
    expected.stamina = 5;
    expected.mana = 0;
    expected.commander = 0;
    expected.army[0] = stack(1, 13);  // of the allowed country
    expected.army[1] = stack(2, 5);
    EXPECT_EQ(h, expected) << c.name;
    EXPECT_FALSE(bvt::showsText("Tavern")) << c.name;
    EXPECT_TRUE(onCastleScreen()) << c.name;
  }
}

TEST_F(TavernTest, AHeroOfAnotherAllowedCountryBringsItsArmy) {
  catalogue({type("polandball"), type("polandball"), type("polandball", "greeceball")});
  bv::buyHero(portrait(3));
  const bv::ScenarioHero& h = G().sc_heroes.back();
  EXPECT_EQ(h.hid, 3);
  EXPECT_EQ(h.army[0], stack(1, 13, "greeceball"));
  EXPECT_EQ(h.army[1], stack(2, 5, "greeceball"));
  // The castle cell is taken now: a second hire waits.
  const int money = player().money;
  bv::tavernTouch(1);
  bv::buyHero(portrait(2));
  EXPECT_EQ(player().money, money);
  // A built touch for a type that this tavern does not offer hires nobody.
  G().sc_heroes.pop_back();
  for (int hid : {1, 0, 4, -3}) bv::buyHero(portrait(hid));
  EXPECT_EQ(player().money, money);
}

TEST_F(TavernTest, BuildingsUnderTheTavernTakeNoTouch) {
  city().buildings = {"m", "1", "2"};
  open();
  bv::tavernTouch(1);
  bvt::advance(1000);
  for (const char* key : {"m", "2", "1"}) tapBuilding(key);  // under and beside its panel
  EXPECT_TRUE(bvt::showsText("Tavern"));
  EXPECT_FALSE(bvt::showsText("City Hall"));
}

}  // namespace
