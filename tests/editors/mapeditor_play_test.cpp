// A map built in the editor by touches, saved, and started from "Play
// Scenario"; and the word the save gives about a map no scenario can start.
#include <algorithm>

#include "editors/mapeditor_fixture.h"
#include "game/scenario/scenario.h"

using namespace bv;
using namespace bvt;

namespace {

TEST_F(MapEditorTest, ASavedMapIsOfferedAndStartedByPlayScenario) {
  placeAt(3, 1, 2, 2);
  confirm();
  tapView(8, 7);
  ASSERT_TRUE(stepSlot(14, +1));
  advance(5);
  confirm();
  placeAt(4, 5, 5, 5);
  confirm();
  placeAt(3, 4, 6, 3);
  confirm();
  useTool(1, 3);
  eng::injectTouch(eng::Phase::Began, viewX(3), viewY(8));
  for (int i = 3; i <= 6; ++i) eng::injectTouch(eng::Phase::Moved, viewX(i), viewY(8));
  eng::injectTouch(eng::Phase::Ended, viewX(6), viewY(8));
  setInfo("Played Here", "Two castles and a flag");
  save();
  EXPECT_FALSE(bvt::showsText("Saved. To play it as a scenario:"));

  press(kColumnX, kExitY);
  release(kColumnX, kExitY);
  tap(95, 124);  // "Play Scenario"
  for (size_t k = 0; k < builtIns(); ++k) tap(240 + 36 * 3.6f, 20);
  EXPECT_TRUE(bvt::showsText("Played Here"));
  EXPECT_TRUE(bvt::showsText("Two castles and a flag"));
  tap(458, 22);  // accept
  advance(1);
  ASSERT_EQ(G().sc_players.size(), 2u);
  EXPECT_EQ(G().sc_local.mode, 3);
  EXPECT_EQ(G().sc_local.base, (CellXY{6, 3}));
}

TEST_F(MapEditorTest, SavingAMapNoScenarioCanStartSaysWhy) {
  placeAt(3, 1, 3, 3);
  confirm();
  setInfo("Lonely", "");
  save();
  EXPECT_FALSE(bvt::readDoc("map_Lonely").empty());
  const char* kNeedsTwo = "A scenario needs the castles of two players or more.";
  auto told = [&] {
    for (const bvt::Shown& t : bvt::texts()) {
      std::string flat = t.text;  // wrapped to the notice's width
      std::replace(flat.begin(), flat.end(), '\n', ' ');
      if (flat.find(kNeedsTwo) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(told());
  nextSecond();
  EXPECT_TRUE(told());  // until the player's next redraw
  pickTab(2);
  EXPECT_FALSE(told());
}

}  // namespace
