// The castle screen: its buildings in list order, the money line, the rebel
// icon and its battle, a foreign city, the exit icon and the one-second
// guard on the virtual clock.
#include "castle_fixture.h"
#include "game/battle/battle.h"

namespace {

using bv::G;
using bvt::stack;

class CastleScreenTest : public bvt::CastleTest {};

TEST_F(CastleScreenTest, BuildingsStandInListOrderAtTheirPlaces) {
  // Building 3 stands before 2, so an order sorted by key would fail.
  city().buildings = {"m", "1", "3", "2", "5"};
  bv::displayCastleSC(1);
  ASSERT_TRUE(bvt::findImage("img/countries/polandball/city_bg.png"));
  EXPECT_EQ(buildingKeys(), (std::vector<std::string>{"m", "1", "3", "2", "5"}));
  for (const std::string& key : city().buildings) {
    const bvt::Shown* b = bvt::findImage("polandball/city_" + key + ".png");
    ASSERT_NE(b, nullptr) << key;
    EXPECT_EQ(b->x, place(key).x);
    EXPECT_EQ(b->y, place(key).y);
    EXPECT_EQ(b->obj.num("cityid"), 1);
    EXPECT_TRUE(b->obj.hasHandler());
  }
  // A greek city uses its own courtyard and mirrored places.
  build(bvt::smallMap(), {1, 0});
  // The second argument of build changes the city's country, and both the folder of the pictures
  // and the places must follow it.
  bv::displayCastleSC(1);
  EXPECT_TRUE(bvt::findImage("img/countries/greeceball/city_bg.png"));
  EXPECT_EQ(bvt::findImage("greeceball/city_1.png")->x, place("1", "greeceball").x);
}

TEST_F(CastleScreenTest, NoBuildingHidesAnother) {
  for (const bv::CountryId& c : G().scn_all) {
    const auto& bs = bv::country(c)->buildings;
    ASSERT_EQ(bs.size(), 6u) << c;
    city().country = c;
    city().buildings = {"m", "1", "2", "3", "4", "5"};
    bv::displayCastleSC(1);
    std::vector<eng::Box> boxes;
    for (const bvt::Shown& s : bvt::images())
      if (s.path.find("/city_") != std::string::npos && s.path.find("city_bg") == std::string::npos)
        boxes.push_back(eng::boxOf(s.obj));
    ASSERT_EQ(boxes.size(), 6u);
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const eng::Box &a = boxes[i], &b = boxes[j];
        // Two boxes are apart if, on at least one axis, their centres are as far from each other
        // as the sum of the half sizes. With half widths 20 and 30 a distance of 50 is enough:
        // edges may touch.
        bool apart = std::fabs(a.cx - b.cx) >= a.hw + b.hw || std::fabs(a.cy - b.cy) >= a.hh + b.hh;
        EXPECT_TRUE(apart) << c << ": buildings " << i << " and " << j;
      }
  }
}

TEST_F(CastleScreenTest, MoneyLineOverItsPanelInTheTopLayer) {
  player().money = 1234;
  player().minerals = 56;
  bv::displayCastleSC(1);
  const bvt::Shown* line = bvt::findText("Your monies: 1234 | Your mineralz: 56");
  ASSERT_NE(line, nullptr);
  EXPECT_FLOAT_EQ(line->obj.textSize(), 16);
  const auto& top = G().img_array[64];
  ASSERT_EQ(top.size(), 2u);
  // The text is stored first and the panel second, the reverse of how they are drawn. That is why
  // the stacking is checked on the draw list below and not by the order in this layer.
  EXPECT_TRUE(top[0] == line->obj);
  const eng::Obj& panel = top[1];
  EXPECT_FLOAT_EQ(panel.alpha(), 0.6f);
  EXPECT_NEAR(panel.contentWidth(), line->obj.contentWidth() + 15, 0.01);
  EXPECT_NEAR(panel.contentHeight(), line->obj.contentHeight() + 15, 0.01);
  // The text stands above its panel.
  const auto list = eng::drawList();
  EXPECT_LT(std::find(list.begin(), list.end(), panel), std::find(list.begin(), list.end(), line->obj));
}

TEST_F(CastleScreenTest, RebelIconOnlyForAnotherPlayersHeroInTheCastle) {
  struct Case {
    const char* name;
    int standing;  // index in sc_heroes standing on the castle, -1 none
    bool shown;
  };
  // The second hero belongs to player 2. Player 1's own hero on the same cell must not bring up
  // the icon.
  for (const Case& c : {Case{"nobody", -1, false}, Case{"own hero", 0, false}, Case{"enemy hero", 1, true}}) {
    build(bvt::smallMap());
    if (c.standing >= 0) hero(c.standing).pos = bv::castleOf(1);
    bv::displayCastleSC(1);
    const bvt::Shown* icon = bvt::findImage("img/attack.png");
    EXPECT_EQ(icon != nullptr, c.shown) << c.name;
    if (icon) {
      // The icon carries the hero and the city for its touch handler, which needs both to set up
      // the battle.
      EXPECT_EQ(icon->obj.num("hid"), hero(1).id);
      EXPECT_EQ(icon->obj.num("cityid"), 1);
      EXPECT_TRUE(bvt::findImage("img/exit.png")->x < icon->x);
    }
  }
}

TEST_F(CastleScreenTest, AForeignOrMissingCityGivesTheScenarioScreen) {
  bv::cityById(2)->owner = 0;  // nobody's
  // City 2 exists but has no owner, while 99 is not on the map; both end on the scenario screen.
  for (int id : {2, 99}) {
    bv::displayCastleSC(id);
    EXPECT_TRUE(onScenarioScreen()) << id;
    EXPECT_FALSE(onCastleScreen()) << id;
  }
  // On the map: player 1 taps player 2's castle.
  G().sc_local.camera = {9, 8};
  bv::cityById(2)->owner = 2;
  bv::displayScenario();
  // The old turn button is kept as proof that the tap did something. It becomes invalid when the
  // screen is drawn again, whereas an ignored tap would leave it in place and the two checks after
  // it would still pass.
  eng::Obj before = bvt::findImage("img/turn.png")->obj;
  bvt::tap(bv::windowX(9), bv::windowY(8));  // the camera clamps to (5, 5)
  EXPECT_FALSE(before.valid());
  EXPECT_TRUE(onScenarioScreen());
  EXPECT_FALSE(onCastleScreen());
}

TEST_F(CastleScreenTest, OneSecondGuardOnBuildingsAndTheTab) {
  // Starting at ms 0 puts the tap at 999 in the same second as the drawing, and one more
  // millisecond begins the next. Starting later in a second would blur that edge.
  bv::displayCastleSC(1);  // at ms 0 of a wall-clock second
  tapBuilding("m");
  EXPECT_FALSE(bvt::showsText("City Hall"));
  bvt::advance(999);
  tapBuilding("m");
  EXPECT_FALSE(bvt::showsText("City Hall"));
  bvt::advance(1);
  tapBuilding("m");
  EXPECT_TRUE(bvt::showsText("City Hall"));

  // The tab: refused in the redraw's second, then the panel opens.
  bv::exitTouch(1);
  bvt::tap(464, 160);
  EXPECT_NE(G().inside, 2);
  bvt::advance(1000);
  bvt::tap(464, 160);
  EXPECT_EQ(G().inside, 2);
  // Buildings under the open panel take nothing.
  bvt::advance(1000);
  // The guard has run out by now, so it is the open panel alone that blocks the buildings.
  for (const std::string& key : city().buildings) {
    tapBuilding(key);
    EXPECT_EQ(G().inside, 2);
    EXPECT_FALSE(bvt::showsText("City Hall"));
  }
  // Closed by its tab: touching the tab again in the same second does nothing.
  bvt::tap(16, 160);
  // G().inside has two uses: 2 while the panel is out, and after closing the wall-clock second in
  // which that happened. Touches are refused while that second lasts.
  EXPECT_EQ(G().inside, eng::wallSeconds());
  bvt::tap(464, 160);
  EXPECT_NE(G().inside, 2);
  tapBuilding("m");
  EXPECT_FALSE(bvt::showsText("City Hall"));
  bvt::advance(1000);
  tapBuilding("m");
  EXPECT_TRUE(bvt::showsText("City Hall"));
}

TEST_F(CastleScreenTest, ExitIconLeavesAtTheTouchsBeginningAndTheCastleOpensClosed) {
  open();
  bvt::tap(464, 160);
  ASSERT_EQ(G().inside, 2);
  // The exit works on the press, and the scenario screen is drawn a moment later, hence the short
  // advance. The release then lands on the new screen and must not act there.
  bvt::press(20, 20);
  bvt::advance(1);
  EXPECT_TRUE(onScenarioScreen());
  EXPECT_EQ(G().inside, 0);
  bvt::release(20, 20);
  bvt::advance(1);
  EXPECT_TRUE(onScenarioScreen());
  bv::displayCastleSC(1);
  // The tab stands at x = 464 when the panel is closed and at 16 when it is out, so these two
  // checks tell the states apart.
  EXPECT_TRUE(imageAt("img/slide.png", 464, 160));
  EXPECT_FALSE(imageAt("img/slide.png", 16, 160));
}

TEST_F(CastleScreenTest, FromTheMapTheCastleOpensClosedWhateverRedrawLeftIt) {
  // The panel is out when a redraw other than the deferred one (the
  // computer's queued redraw, for one) replaces the castle screen.
  open();
  bvt::tap(464, 160);
  ASSERT_EQ(G().inside, 2);
  // Calling displayScenario directly bypasses the exit icon and what it resets, so the touch on
  // the map has to bring the castle up closed by itself.
  ASSERT_TRUE(bv::displayScenario());
  bvt::tap(bv::windowX(1), bv::windowY(1));  // the castle of city 1
  ASSERT_TRUE(onCastleScreen());
  EXPECT_TRUE(imageAt("img/slide.png", 464, 160));
  EXPECT_FALSE(imageAt("img/slide.png", 16, 160));
  bvt::advance(1000);
  // The picture alone is not enough: if the state still said the panel was out, the buildings
  // would ignore this tap.
  tapBuilding("m");
  EXPECT_TRUE(bvt::showsText("City Hall"));
}

TEST_F(CastleScreenTest, RebelsFightTheOccupierWithTheGarrison) {
  bv::ScenarioHero& enemy = hero(1);
  enemy.pos = bv::castleOf(1);
  open();
  bvt::tap(56, 20);
  ASSERT_TRUE(G().battle);
  EXPECT_EQ(G().battle->mode, 2);
  EXPECT_EQ(G().battle->ground, "desert");
  // Side 0 is the garrison, with city 1 and no hero. Side 1 is the occupying hero, with no city.
  EXPECT_EQ(G().battle->hero, (std::array<int, 2>{0, enemy.id}));
  EXPECT_EQ(G().battle->city, (std::array<int, 2>{1, 0}));
  EXPECT_FALSE(onCastleScreen());
}

TEST_F(CastleScreenTest, AGarrisonWithoutSoldiersOnlyRedraws) {
  hero(1).pos = bv::castleOf(1);
  // An army with no stacks and one whose fourth slot holds a stack of 0 soldiers must be treated
  // alike: neither can fight.
  for (bool zero : {false, true}) {
    city().army = {};
    if (zero) city().army[3] = stack(1, 0);
    open();
    bvt::tap(56, 20);
    EXPECT_FALSE(G().battle) << zero;
    EXPECT_TRUE(onCastleScreen()) << zero;
    EXPECT_TRUE(bvt::findImage("img/attack.png")) << zero;
  }
}

}  // namespace

namespace {

using bv::G;

class CastleBackKeyTest : public bvt::CastleTest {};

TEST_F(CastleBackKeyTest, TheBackKeyFromEveryDialogLeavesThePlayersGoodsAlone) {
  struct Case {
    const char* name;
    void (*show)();
  };
  // The lambdas capture nothing, so they convert to plain function pointers. They can still call
  // cell and built because those are static in the fixture.
  const Case cases[] = {
      {"castle view", [] { bv::displayCastleSC(1); }},
      {"slide panel", [] { G().inside = 2; bv::displayCastleSC(1); bv::slideSelect(cell(1, 1)); }},
      {"City Hall", [] { bv::displayCastleSC(1); bv::cityHall(1); }},
      {"tavern", [] { bv::tavernTouch(1); }},
      {"dwelling card", [] { bv::displayCastleSC(1); bv::dwellingCard(1, 1); }},
      {"amount bar", [] { bv::displayCastleSC(1); bv::dwellingCard(1, 1); G().count = 3; bv::countBar(1, 1); }},
      {"refusal", [] { G().sc_players[0].money = 0; G().count = 3; bv::countBar(1, 1); bv::countBar5(built(1, 1)); }},
      {"alliances", [] { bv::displayScenario(); bv::alliancesMenu(built(0)); }},
      {"offer screen", [] { bv::displayScenario(); bv::alliancesMenu(built(0)); bv::allianceMake(); }},
  };
  for (const Case& c : cases) {
    build(bvt::smallMap());
    heroInCastle();
    c.show();
    // The copies are taken after show(), since the refusal case itself sets the money to 0. From
    // here on only the back key can cause a difference.
    const auto players = G().sc_players;
    const auto cities = G().sc_cities;
    const auto heroes = G().sc_heroes;
    bvt::back();
    bvt::advance(5);
    EXPECT_TRUE(bvt::showsText("Play Scenario")) << c.name;
    EXPECT_EQ(G().sc_players, players) << c.name;
    EXPECT_EQ(G().sc_cities, cities) << c.name;
    EXPECT_EQ(G().sc_heroes, heroes) << c.name;
    EXPECT_EQ(G().inside, 0) << c.name;
    EXPECT_EQ(G().count, 0) << c.name;
    EXPECT_TRUE(G().img_array[63].empty()) << c.name;
    // A new game opens its castles in plain view.
    build(bvt::smallMap());
    // If G().inside were still 2 from the slide panel case, this castle would open with its panel
    // out and the tap on the City Hall would be ignored.
    open();
    EXPECT_TRUE(imageAt("img/slide.png", 464, 160)) << c.name;
    tapBuilding("m");
    EXPECT_TRUE(bvt::showsText("City Hall")) << c.name;
  }
}

}  // namespace

namespace {

using bv::G;

class CastleDuringBattleTest : public bvt::CastleTest {};

TEST_F(CastleDuringBattleTest, BuiltTouchesComingDueInABattleDoNothing) {
  heroInCastle();
  // With plenty of money and a hero in the castle, the calls below cannot fail for want of gold or
  // of a visitor, so the running battle is what has to stop them.
  player().money = 99999;
  hero(1).pos = {9, 1};
  G().exchangePos = bv::castleOf(1);
  bv::prepareBattle2(hero(0).id, hero(1).id, "forest", 0, 0);
  ASSERT_TRUE(G().battle);
  // The copies are made once the battle is on screen, so its own setup does not count as a change.
  const auto list = eng::drawList();
  const auto players = G().sc_players;
  const auto cities = G().sc_cities;
  const auto heroes = G().sc_heroes;
  // The two cells would together move or exchange a stack between the rows of slot 1.
  bv::slideSelect(cell(1, 1));
  bv::slideSelect(cell(1, 2));
  bv::buybuildingTouch(built(1, 0, "2"));
  G().count = 2;
  bv::countBar5(built(1, 1));
  // at(0) throws if the tavern has no hero on offer, so the test cannot pass with an empty
  // portrait.
  bv::buyHero(portrait(bv::tavernOffer(city()).at(0)));
  bv::displayCastleSC(1);
  bv::countBar(1, 1);
  bv::tavernTouch(1);
  bv::cityHall(1);
  bv::dwellingCard(1, 1);
  EXPECT_EQ(G().sc_players, players);
  EXPECT_EQ(G().sc_cities, cities);
  EXPECT_EQ(G().sc_heroes, heroes);
  // The same objects in the same order: no dialog was put over the battle and the screen was not
  // drawn again.
  EXPECT_EQ(eng::drawList(), list);
}

}  // namespace

namespace {

using bv::G;

class OccupiedCastleTest : public bvt::CastleTest {};

TEST_F(OccupiedCastleTest, TheOwnerReachesAnOccupiedCastleThroughTheOccupier) {
  hero(1).pos = bv::castleOf(1);  // player 2's hero holds (1, 1)
  // The camera is set before the drawing so that the castle is in view when its window position is
  // tapped.
  G().sc_local.camera = {1, 1};
  bv::displayScenario();
  // The enemy hero stands on the tapped cell, and the touch must still bring the owner to the
  // castle screen, where the rebel icon is the way to fight the occupier.
  bvt::tap(bv::windowX(1), bv::windowY(1));
  ASSERT_TRUE(onCastleScreen());
  bvt::advance(1000);
  bvt::tap(56, 20);
  EXPECT_TRUE(G().battle);
}

}  // namespace
