// A touch on a map cell: the clearing step and the tool rules, as a table
// of cells before and after one tap.
#include "editors/mapeditor_fixture.h"

using namespace bv;
using namespace bvt;

namespace {

// Fields not given here, such as the ground, keep the value of a fresh cell, so a comparison with
// the result also catches a tool that changes them.
MapCell cellOf(int env, int code, CellData data, std::optional<int> owner) {
  MapCell c = MapCell::fresh();
  c.env = env;
  c.code = code;
  c.data = std::move(data);
  c.owner = owner;
  return c;
}

// Data for a base cell. The rows below show where it outlives the base and where it is cleared
// with it.
const GameDate kDate{1, 1, 1, 1};

TEST_F(MapEditorTest, OneTapOfEachToolOnEachKindOfCell) {
  struct Case {
    const char* what;
    int tab, entry;
    MapCell before;
    int mode;  // game type before (3 or 4 with the base on this cell)
    MapCell after;
    MapMode modeAfter;
  };
  const MapCell fresh = MapCell::fresh();
  // The arguments of cellOf are env, code, data and owner. In the first row the tool sets env 1
  // and code 0 but leaves data 3.0 and owner 2, while "remove on a castle" empties both.
  const Case cases[] = {
      {"environment on a castle", 2, 1, cellOf(0, 1, 3.0, 2), 1, cellOf(1, 0, 3.0, 2), {1, 0, 0}},
      {"wall on an obstacle", 3, 2, cellOf(3, 0, CityRef{0}, std::nullopt), 1, fresh, {1, 0, 0}},
      {"remove on a mine", 3, 0, cellOf(0, 3, CityRef{0}, std::nullopt), 1,
       cellOf(0, 3, CityRef{0}, std::nullopt), {1, 0, 0}},
      {"remove on a spell tower", 3, 0, cellOf(0, 6, 1.0, 0), 1, cellOf(0, 6, 1.0, 0), {1, 0, 0}},
      {"remove on the Tower of Babel", 3, 0, cellOf(0, 9, CityRef{0}, std::nullopt), 1,
       cellOf(0, 9, CityRef{0}, std::nullopt), {1, 0, 0}},
      {"remove on a chest", 3, 0, cellOf(0, 10, 2.0, 1), 1, cellOf(0, 10, 2.0, 1), {1, 0, 0}},
      {"remove on a castle", 3, 0, cellOf(0, 1, 2.0, 1), 1, cellOf(0, 0, {}, std::nullopt),
       {1, 0, 0}},
      {"remove on the base", 3, 0, cellOf(0, 4, kDate, 0), 3, cellOf(0, 0, {}, std::nullopt),
       {1, 0, 0}},
      {"mine over an obstacle", 3, 3, cellOf(2, 0, CityRef{0}, std::nullopt), 1,
       cellOf(0, 3, CityRef{0}, std::nullopt), {1, 0, 0}},
      {"army eraser on a castle", 4, 0, cellOf(0, 1, 2.0, 3), 1, cellOf(0, 0, {}, 3), {1, 0, 0}},
      // The game type names a base only while its cell holds one.
      {"environment on the base", 2, 2, cellOf(0, 4, kDate, 0), 4, cellOf(2, 0, kDate, 0),
       {1, 0, 0}},
      {"army eraser on the base", 4, 0, cellOf(0, 4, kDate, 0), 3, cellOf(0, 0, {}, 0), {1, 0, 0}},
      {"mine over the base", 3, 3, cellOf(0, 4, kDate, 0), 4, cellOf(0, 3, kDate, 0), {1, 0, 0}},
      {"Babel over the base", 3, 9, cellOf(0, 4, kDate, 0), 3, cellOf(0, 9, kDate, 0), {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The tool is set directly, so the tap on the cell is the only touch of the case.
    G().me = {c.tab, c.entry};
    // A value that none of these taps may use up: it must still be 7 afterwards.
    G().me_map2.nextCity = 7;
    // Map cell and view cell share the numbers (4, 6) only while the view is centred on (5, 5): 5
    // - 5 + 4 = 4 and 5 - 5 + 6 = 6.
    cellAt(4, 6) = c.before;
    G().me_local = c.mode >= 3 ? MapMode{c.mode, 4, 6} : MapMode{1, 0, 0};
    nextSecond();
    tapView(4, 6);
    // Lets deferred steps run first, so a dialog opened late would be seen by the checks below.
    advance(5);
    EXPECT_EQ(cellAt(4, 6), c.after);
    EXPECT_EQ(G().me_local, c.modeAfter);
    EXPECT_EQ(G().me_map2.nextCity, 7);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(G().wait, 0);
  }
  // The type label follows at the next full redraw.
  nextSecond();
  EXPECT_EQ(typeLabel(), "Kill");
}

TEST_F(MapEditorTest, TheBaseNamedByTheGameTypeStaysWhileOtherCellsChange) {
  // The tapped cells (7, 8) and (8, 7) each share one coordinate with the base, so a rule that
  // compared only x or only y would reset the game type.
  cellAt(8, 8) = cellOf(0, 4, kDate, 0);
  G().me_local = MapMode{4, 8, 8};
  G().me = {2, 1};
  tapView(7, 8);
  G().me = {4, 0};
  tapView(8, 7);
  advance(5);
  EXPECT_EQ(G().me_local, (MapMode{4, 8, 8}));
}

TEST_F(MapEditorTest, NothingIsEditedWhileTheInputIsOwned) {
  // Picked before the input is taken, as the palette needs taps too. A tap that got through would
  // leave ground 3 instead of 1.
  useTool(1, 3);
  G().wait = 1;
  tapView(3, 3);
  EXPECT_EQ(shownCell(3, 3).ground, 1);
}

}  // namespace
