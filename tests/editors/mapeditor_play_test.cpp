// A map built in the editor by touches, saved, and started from "Play
// Scenario"; and the word the save gives about a map no scenario can start,
// the same as "Play Scenario" shows.
#include <algorithm>
#include <limits>

#include "editors/mapeditor_fixture.h"
#include "game/scenario/scenario.h"
#include "scenario/scenario_fixture.h"

using namespace bv;
using namespace bvt;

namespace {

// The editor's notice (wrapped to its width) holds the text.
bool noticeSays(const std::string& text) {
  for (const bvt::Shown& t : bvt::texts()) {
    std::string flat = t.text;
    // Works on a copy, with line breaks turned into spaces, so a sentence is found wherever the
    // wrapping broke it.
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    if (flat.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST_F(MapEditorTest, ASavedMapIsOfferedAndStartedByPlayScenario) {
  placeAt(3, 1, 2, 2);
  confirm();
  // The castle tool is still picked, so this opens a second castle dialog. Stepping slot 14 by one
  // gives that castle to another player, which makes the two players expected at the end.
  tapView(8, 7);
  ASSERT_TRUE(stepSlot(14, +1));
  advance(5);
  confirm();
  placeAt(4, 5, 5, 5);
  confirm();
  placeAt(3, 4, 6, 3);
  confirm();
  useTool(1, 3);
  // One held touch across view row 8, from column 3 to 6; the first move stays on the cell where
  // the touch began.
  eng::injectTouch(eng::Phase::Began, viewX(3), viewY(8));
  for (int i = 3; i <= 6; ++i) eng::injectTouch(eng::Phase::Moved, viewX(i), viewY(8));
  eng::injectTouch(eng::Phase::Ended, viewX(6), viewY(8));
  setInfo("Played Here", "Two castles and a flag");
  save();
  EXPECT_FALSE(bvt::showsText("Saved. To play it as a scenario:"));

  press(kColumnX, kExitY);
  release(kColumnX, kExitY);
  tap(95, 124);  // "Play Scenario"
  // Each tap steps the selector by one map. The saved map comes right after the built-in ones, so
  // as many taps as there are built-ins reach it.
  for (size_t k = 0; k < builtIns(); ++k) tap(240 + 36 * 3.6f, 20);
  EXPECT_TRUE(bvt::showsText("Played Here"));
  EXPECT_TRUE(bvt::showsText("Two castles and a flag"));
  tap(458, 22);  // accept
  advance(1);
  ASSERT_EQ(G().sc_players.size(), 2u);
  // Placing the base set the game type to 3 and its cell to (6, 3); both must come through the
  // file into the scenario.
  EXPECT_EQ(G().sc_local.mode, 3);
  EXPECT_EQ(G().sc_local.base, (CellXY{6, 3}));
}

TEST_F(MapEditorTest, SavingAMapNoScenarioCanStartSaysWhy) {
  placeAt(3, 1, 3, 3);
  confirm();
  setInfo("Lonely", "");
  save();
  // The notice is only a warning: the map is written all the same.
  EXPECT_FALSE(bvt::readDoc("map_Lonely").empty());
  const char* kNeedsTwo = "A scenario needs the castles of two players or more.";
  auto told = [&] { return noticeSays(kNeedsTwo); };
  EXPECT_TRUE(told());
  nextSecond();
  EXPECT_TRUE(told());  // until the player's next redraw
  pickTab(2);
  EXPECT_FALSE(told());
}

// Each case makes one edit to a copy of a playable map, then compares the notice on saving with
// what "Play Scenario" shows. An empty message means that the map must play and the save must give
// no notice.
TEST_F(MapEditorTest, AHandEditedMapLoadedAndSavedIsJudgedAsPlayScenarioJudgesIt) {
  const json good = toJson(bvt::smallMap());
  struct Case {
    const char* what;
    void (*edit)(json&);
    std::string message;  // "" plays
  } cases[] = {
      {"5 owners", [](json& j) {
         // Owners 3, 4 and 5 get castles in columns 0, 1 and 2 of the stored grid, and each is
         // also added to the city list in j[1], so that grid and list agree.
         for (int owner = 3; owner <= 5; ++owner) {
           j[0][owner - 3][5] = {1, 0, 1, owner, nullptr, owner};
           j[1].push_back({{"owner", owner}, {"cityid", owner}});
         }
       }, "A scenario is for 2 to 4 players: this map's castles have 5 owners."},
      {"a chest below a castle", [](json& j) { j[0][0][1] = {1, 0, 10, 2, nullptr, 1}; },
       "The cell below a castle must be open ground: its hero starts there."},
      {"1e9 soldiers", [](json& j) {
         j[0][3][3] = {1, 0, 843, {{"country", "italyball"}, {"tier", 2}, {"amount", 1000000000}}};
       }, "A neutral army must have from 5 to 100 soldiers."},
      {"difficulty 0", [](json& j) {
         j[0][3][3] = {1, 0, 843, {{"country", "italyball"}, {"tier", 2}, {"difficulty", 0}}};
       }, ""},
      {"mine data 1e300", [](json& j) { j[0][5][1][3] = 1e300; }, ""},
      {"the highest city id", [](json& j) {
         // The cell and its city entry get the same id, the largest an int holds. Counting on from
         // it would overflow, hence the check below that nextCity is at least 1.
         j[0][8][7][3] = std::numeric_limits<int>::max();
         j[1][1]["cityid"] = std::numeric_limits<int>::max();
       }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json j = good;
    c.edit(j);
    bvt::writeDoc("map_handmade", j.dump());
    bvt::writeDoc("maps", json::array({json::array({"handmade", "", "handmade", 1, 4, true})}).dump());
    // Both files were written behind the game's back, so the list in memory must be read again
    // before the row can be loaded.
    reloadMaps();
    loadRow((int)builtIns() + 1);
    ASSERT_EQ(G().me_map2.name, "handmade");
    EXPECT_GE(G().me_map2.nextCity, 1);
    nextSecond();
    save();
    EXPECT_EQ(noticeSays("Saved. To play it as a scenario:"), !c.message.empty());
    if (!c.message.empty()) {
      EXPECT_TRUE(noticeSays(c.message));
    }

    press(kColumnX, kExitY);
    release(kColumnX, kExitY);
    tap(95, 124);  // "Play Scenario"
    // The selector counts from 0, so the index builtIns() is the first map after the built-in
    // ones, the same map as row builtIns() + 1 in the editor's list.
    G().arrows[13] = (int)builtIns();
    bv::scenarioSel1();
    EXPECT_TRUE(bvt::showsText("handmade"));
    EXPECT_EQ(bvt::showsText("Player 2"), c.message.empty());
    if (!c.message.empty()) {
      EXPECT_TRUE(bvt::showsText(c.message));
    }
    // Back to the menu and into the editor again, where the next case expects to start.
    bvt::back();
    advance(10);
    openEditor();
  }
}

}  // namespace
