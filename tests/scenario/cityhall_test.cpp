// The City Hall: what it shows built and missing, the cost line while a
// cell is pressed, the chain, the price and one building a day per city;
// the dwelling card it sits beside.
#include "castle_fixture.h"

namespace {

using bv::G;

// Finds and touches cells by their place in the building chain: key to cell number, cell number to
// window position. The hall's grid has five cells to a row, 52 units apart both ways.
class CityHallTest : public bvt::CastleTest {
 protected:
  // Cell 0 is at x 136, cell 2 at 240 and cell 4 at 344; cell 5 starts the next row at 136 again.
  static float cellX(int n) { return 240 + 52.0f * (n % 5 - 2); }
  // Integer division gives the row, so cell 4 is still at y 100 and cell 7 at 152.
  static float cellY(int n) { return 100 + 52.0f * (n / 5); }
  // A key outside the chain yields the chain's size, the number of a cell past the last building.
  static int cellOf(const std::string& key) {
    const auto& chain = bv::buildingChain();
    return (int)(std::find(chain.begin(), chain.end(), key) - chain.begin());
  }
  // Opens the City Hall of the city with a touch on its building.
  void openHall() {
    open();
    tapBuilding("m");
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(bvt::showsText("City Hall"));
  }
  // Taps 5 units above the cell's centre, where the building's picture is drawn.
  void buy(const std::string& key) { bvt::tap(cellX(cellOf(key)), cellY(cellOf(key)) - 5); }
  static const bv::Cost& price(const std::string& key) { return place(key).cost; }
};

TEST_F(CityHallTest, BuiltPlatesMissingPanelsAndEmptyCells) {
  openHall();
  EXPECT_EQ(G().buildingOn, 1);
  for (int n = 0; n < 15; ++n) {
    auto plate = imageAt("img/gui_320x160_2.png", cellX(n), cellY(n));
    auto panel = imageAt("img/gui_320x160_1.png", cellX(n), cellY(n));
    // Only cells 0 to 5 are looked up in the chain; the rest of the three rows must show a bare
    // panel.
    if (n >= 6) {
      EXPECT_TRUE(panel && !plate) << n;
      continue;
    }
    const std::string key = bv::buildingChain()[n];
    const bool has = key == "m" || key == "1";
    EXPECT_EQ((bool)plate, has) << key;
    auto picture = imageAt("city_" + key + ".png", cellX(n), cellY(n) - 5);
    ASSERT_TRUE(picture) << key;
    EXPECT_FLOAT_EQ(picture->obj.contentWidth(), 36);
    // Only a missing building's picture takes touches; one the city has is there just to be seen.
    EXPECT_EQ(picture->obj.hasHandler(), !has) << key;
    std::optional<bvt::Shown> title;
    // Titles are matched by text and row, not by x, so a title in the wrong column of its row
    // would still pass.
    for (const bvt::Shown& t : bvt::texts())
      if (t.text == place(key).title && t.y == cellY(n) + 17) title = t;
    ASSERT_TRUE(title) << key;
    EXPECT_FLOAT_EQ(title->obj.textSize(), 9);
    EXPECT_EQ(title->obj.fill().r, has ? 0 : 1) << key;
  }
  EXPECT_TRUE(bvt::showsText("Exit"));
  EXPECT_TRUE(bvt::showsText("Tavern"));
}

TEST_F(CityHallTest, TheCostLineShowsWhilePressedOneAtATime) {
  openHall();
  bvt::press(cellX(2), cellY(2) - 5);
  const std::string two = "500 gold & 50 resources", three = "1000 gold & 100 resources";
  EXPECT_TRUE(bvt::showsText(two));
  EXPECT_FLOAT_EQ(bvt::findText(two)->obj.textSize(), 10);
  // This second press comes without a release of the first, so the new cost line has to replace
  // the old one by itself.
  bvt::press(cellX(3), cellY(3) - 5);
  EXPECT_TRUE(bvt::showsText(three));
  EXPECT_FALSE(bvt::showsText(two));
  // Released with too little money: the hall closes, nothing is built, no word.
  player().money = 999;
  // The city is one gold short of the 1000 and also lacks "2", which the chain wants before "3".
  bvt::release(cellX(3), cellY(3) - 5);
  EXPECT_FALSE(bvt::showsText("City Hall"));
  EXPECT_TRUE(onCastleScreen());
  EXPECT_EQ(city().buildings, (std::vector<std::string>{"m", "1"}));
  EXPECT_EQ(player().money, 999);
  EXPECT_EQ(G().buildingOn, 0);
}

TEST_F(CityHallTest, TheChainThePriceAndOneADay) {
  struct Case {
    const char* name;
    int money, minerals;
    std::vector<std::string> buys;
    std::vector<std::string> after;
  };
  // In the last case 8500 gold and 850 minerals remain after "2" and the chain is satisfied, so
  // only the rule of one building a day can refuse "3".
  const Case cases[] = {
      {"\"3\" before \"2\"", 9000, 900, {"3"}, {"m", "1"}},
      {"\"2\" at its exact price", 500, 50, {"2"}, {"m", "1", "2"}},
      {"a gold short", 499, 50, {"2"}, {"m", "1"}},
      {"a mineral short", 500, 49, {"2"}, {"m", "1"}},
      {"a second the same day", 9000, 900, {"2", "3"}, {"m", "1", "2"}},
  };
  for (const Case& c : cases) {
    // A new scenario for each case, so that buildings, money and the day's purchase don't carry
    // over.
    build(bvt::smallMap());
    player().money = c.money;
    player().minerals = c.minerals;
    for (const std::string& key : c.buys) {
      // The hall is opened anew for each key because a purchase tap closes it, even a refused one.
      openHall();
      buy(key);
      EXPECT_FALSE(bvt::showsText("City Hall")) << c.name;
    }
    EXPECT_EQ(city().buildings, c.after) << c.name;
    // Three buildings mean that one was added to "m" and "1". In each such case it is "2", so its
    // price alone is taken off: 9000 - 500 leaves 8500.
    const bool built = c.after.size() == 3;
    EXPECT_EQ(city().built, built ? 1 : 0) << c.name;
    EXPECT_EQ(player().money, c.money - (built ? price("2").money : 0)) << c.name;
    EXPECT_EQ(player().minerals, c.minerals - (built ? price("2").minerals : 0)) << c.name;
    EXPECT_GE(player().money, 0);
  }
}

TEST_F(CityHallTest, EachCityHasItsOwnDayAndTheNewDayAllowsAgain) {
  build(bvt::textMap({"1...1....", ".........", ".........", ".........", ".........", ".........",
                      ".........", "........2", "........."}));
  player().money = 9000;
  player().minerals = 900;
  EXPECT_TRUE(bv::buybuildingTouch(built(1, 0, "2")));
  // City 1 has built today and must refuse, while city 2 below can still build although the same
  // player pays.
  bv::buybuildingTouch(built(1, 0, "3"));
  bv::buybuildingTouch(built(2, 0, "2"));
  EXPECT_EQ(bv::cityById(1)->buildings, (std::vector<std::string>{"m", "1", "2"}));
  EXPECT_EQ(bv::cityById(2)->buildings, (std::vector<std::string>{"m", "1", "2"}));
  EXPECT_EQ(player().money, 9000 - 2 * price("2").money);
  bv::newDay();
  // Read after the day has changed, so that whatever the new day does to the money stays out of
  // the price check.
  const int money = player().money;
  bv::buybuildingTouch(built(1, 0, "3"));
  EXPECT_EQ(bv::cityById(1)->buildings.back(), "3");
  EXPECT_EQ(player().money, money - price("3").money);
}

TEST_F(CityHallTest, OddTouchesChangeNothing) {
  // Enough gold for any price used here, so a refusal below can't come from a lack of it.
  player().money = 9000;
  // A building the city has: nothing at all, the hall stays open.
  openHall();
  bv::buybuildingTouch(built(1, 0, "1"));
  EXPECT_TRUE(bvt::showsText("City Hall"));
  // Keys outside the chain and missing cities build nothing.
  for (const char* key : {"7", "", "mm"}) bv::buybuildingTouch(built(1, 0, key));
  bv::buybuildingTouch(built(42, 0, "2"));
  EXPECT_EQ(city().buildings, (std::vector<std::string>{"m", "1"}));
  EXPECT_EQ(player().money, 9000);
  // A building touch for a key that opens nothing lifts the guard.
  open();
  bv::buildingTouch(built(1, 0, "x"));
  EXPECT_EQ(G().inside, 0);
  EXPECT_EQ(G().buildingOn, 0);
}

TEST_F(CityHallTest, HallButtonsLeadBackAndToTheTavern) {
  openHall();
  bvt::tap(310, 286);
  EXPECT_TRUE(bvt::showsText("Tavern"));
  EXPECT_FALSE(bvt::showsText("City Hall"));
  bvt::tap(240, 286);  // the tavern's "Exit"
  EXPECT_FALSE(bvt::showsText("Tavern"));
  // Opening the hall again also proves that the tavern's "Exit" left the buildings open to
  // touches.
  openHall();
  bvt::tap(170, 286);
  EXPECT_FALSE(bvt::showsText("City Hall"));
  EXPECT_EQ(G().buildingOn, 0);
}

TEST_F(CityHallTest, TheDwellingCard) {
  city().buildings = {"m", "1", "2", "3", "4"};
  // One amount for each unit level. The five differ, so the 3 expected for level 4 would show as 5
  // or 1 if the index were off by one.
  city().buyable = {8, 6, 5, 3, 1};
  open();
  tapBuilding("4");
  const bv::UnitType& u = *bv::unitType("polandball", 4);
  // The name and the four stats follow the unit table, but the cost and the amount are fixed text
  // and need changing here if the price of level 4 changes.
  const std::string card = u.name + "\nAttack: " + std::to_string(u.att) + "\nDefense: " + std::to_string(u.def) +
                           "\nSpeed: " + std::to_string(u.sp) + "\nAccuracy: " + std::to_string(u.acc) +
                           "\n\nCost: 600 gold and 5 minerals\n\nAmount: 3";
  EXPECT_TRUE(bvt::showsText(card));
  EXPECT_TRUE(bvt::showsText(place("4").title));
  EXPECT_FLOAT_EQ(bvt::findImage("polandball/4.png")->obj.contentWidth(), 32);
  EXPECT_EQ(G().maxcount, 3);
  EXPECT_EQ(G().buildingOn, 1);
  // Another building under the card takes nothing, however late.
  bvt::advance(3000);
  // The card still holds buildingOn at 1, and time passing must not release it.
  tapBuilding("m");
  EXPECT_FALSE(bvt::showsText("City Hall"));
  // One touch takes the whole offer, from 3 to 0.
  bvt::tap(310, 268);  // "Buy!"
  EXPECT_TRUE(bvt::showsText("Amount: 0"));
  bvt::tap(190, 262);  // the Barracks under the bar
  EXPECT_TRUE(bvt::showsText("Amount: 0"));
}

}  // namespace
