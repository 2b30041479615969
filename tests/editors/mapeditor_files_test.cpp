// The map info, the map list, load and delete against real files in the
// documents folder.
#include <filesystem>

#include "editors/mapeditor_fixture.h"

using namespace bv;
using namespace bvt;
namespace fs = std::filesystem;

namespace {

// Loading replaces the grid, the name, the game type and the next city id, but keeps the chosen
// tool and the typed description. The values set before the load differ from the file's so that
// each replacement shows.
TEST_F(MapEditorTest, LoadingTakesTheFilesGridTypeAndCityIds) {
  bvt::writeDoc("map_three", mapJson(12, 10, {{2, 2, 1}, {3, 3, 2}, {9, 9, 3}}, false).dump());
  bvt::writeDoc("maps", json::array({entryJson("Three Castles", "old", "three")}).dump());
  reloadMaps();
  setInfo("Work", "Typed before");
  G().me_local = MapMode{2, 0, 0};
  G().me_map2.cx = G().me_map2.cy = 11;
  useTool(3, 9);
  // List rows count from 1 with the built-in maps first, so this is the first stored map.
  loadRow((int)builtIns() + 1);

  EXPECT_FALSE(bvt::showsText("Map List"));
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(gridW(), 12);
  EXPECT_EQ(gridH(), 10);
  EXPECT_EQ(G().me_map2.name, "Three Castles");  // the entry's name, its key stays "three"
  EXPECT_EQ(G().me_map2.description, "Typed before");
  EXPECT_EQ(G().me_local, (MapMode{1, 0, 0}));
  EXPECT_EQ(typeLabel(), "Kill");
  EXPECT_EQ(G().me, (std::array<int, 2>{3, 9}));
  // The centre is pulled back so that four cells still fit beyond it: 12 - 4 = 8 across and 10 - 4
  // = 6 down.
  EXPECT_EQ(G().me_map2.cx, 8);
  EXPECT_EQ(G().me_map2.cy, 6);
  EXPECT_TRUE(bvt::showsText("Center [X: 8][Y: 6]"));
  placeAt(3, 1, 5, 5);
  confirm();
  // The file brings castles 1 to 3, so the next one gets 4; starting again from 1 would give two
  // cities the same id.
  EXPECT_EQ(cellNumber(shownCell(5, 5).data), 4);
  // A save keeps the stored entry's name and description.
  save();
  EXPECT_EQ(stored("maps"), json::array({entryJson("Three Castles", "old", "three")}));
}

TEST_F(MapEditorTest, MapsTheEditorCannotShowAreNotLoaded) {
  struct Case {
    const char* what;
    std::string content;
  } cases[] = {
      {"3 x 3", mapJson(3, 3).dump()},
      {"9 x 8", mapJson(9, 8).dump()},
      {"not rectangular", [] {
         // Taking one cell out of the fifth row leaves a 9 x 9 map with a short row.
         json j = mapJson(9, 9);
         j[0][4].erase(8);
         return j.dump();
       }()},
      {"not a map", "{\"grid\":1}"},
      {"missing", ""},
  };
  reloadMaps();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.content.empty()) bvt::writeDoc("map_bad", c.content);
    else fs::remove(bvt::docPath("map_bad"));
    bvt::writeDoc("maps", json::array({entryJson("Bad", "", "bad")}).dump());
    reloadMaps();
    // A copy of the whole map, so the comparison below notices a load that fails halfway and
    // leaves some cells changed.
    auto before = G().me_map;
    loadRow((int)builtIns() + 1);
    EXPECT_TRUE(bvt::showsText("Map List"));
    EXPECT_EQ(G().wait, 1);
    EXPECT_EQ(G().me_map, before);
    EXPECT_NE(G().me_map2.name, "Bad");
    // The refused load leaves the list open and the editor waiting; closing it gives the next case
    // a clean start.
    tap(kListExitX, kFootY + 4);  // the list's "Exit"
    advance(5);
    EXPECT_FALSE(bvt::showsText("Map List"));
  }
}

TEST_F(MapEditorTest, ABrokenStoredMapLoadsWhatCanBeKept) {
  json j = mapJson(10, 10);
  // The file's rows and columns count from 0 and cellAt from 1, so [1][1] is cell 2, 2. Its ground
  // 2 survives while the unknown code is dropped.
  j[0][1][1] = json::parse("[2,0,77]");                                     // unknown code
  j[0][2][2] = json::parse("[1,0,1,5]");                                   // castle of nobody
  j[0][3][3] = json::parse(R"([1,0,843,{"country":"atlantisball","tier":2}])");  // unknown country
  // Here the building is known and stays; just the owner is dropped.
  j[0][4][4] = json::parse("[3,0,3,{\"cityid\":0},2]");                    // a mine owner
  j[2] = json::parse("[3,[40,40]]");                                        // a base off the map
  bvt::writeDoc("map_odd", j.dump());
  bvt::writeDoc("maps", json::array({entryJson("Odd", "", "odd")}).dump());
  reloadMaps();
  loadRow((int)builtIns() + 1);
  ASSERT_EQ(G().me_map2.name, "Odd");
  EXPECT_EQ(cellAt(2, 2).code, 0);
  EXPECT_EQ(cellAt(2, 2).ground, 2);
  EXPECT_EQ(cellAt(3, 3).code, 0);
  EXPECT_EQ(cellAt(4, 4).code, 0);
  EXPECT_EQ(cellAt(5, 5).code, 3);
  EXPECT_FALSE(cellAt(5, 5).mineOwner);
  EXPECT_EQ(G().me_local, (MapMode{1, 0, 0}));
  // A base the game type names but whose cell holds none.
  j[2] = json::parse("[4,[6,6]]");
  bvt::writeDoc("map_odd", j.dump());
  loadRow((int)builtIns() + 1);
  // Type 4 needs a base on the named cell, so the load falls back to type 1 with no position.
  // Keeping the type would make the editor refuse a new base.
  EXPECT_EQ(G().me_local, (MapMode{1, 0, 0}));
  placeAt(3, 4, 7, 7);
  EXPECT_TRUE(bvt::showsText("Capture the flag"));  // a base can be placed again
}

TEST_F(MapEditorTest, DeleteRemovesTheConfirmedEntryAndKeepsItsFile) {
  for (const char* name : {"First", "Second", "Third"}) {
    setInfo(name, "");
    save();
  }
  openList();
  tap(kDeleteX, listRowY((int)builtIns() + 2));
  EXPECT_TRUE(bvt::showsText("Are you sure that you want to delete Second [" +
                             std::to_string(builtIns() + 2) + "]?"));
  tap(kYesX, kQuestionY);
  advance(5);
  // Delete takes the entry out of the list "maps"; the map's own file stays in the folder.
  EXPECT_EQ(stored("maps"), json::array({entryJson("First", "", "First"),
                                         entryJson("Third", "", "Third")}));
  EXPECT_TRUE(docExists("map_Second"));
  EXPECT_FALSE(bvt::showsText("Map List"));
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(G().me_map2.name, "Third");  // the editor's map stays as it was
  // Built-in entries offer no "Delete", own ones do.
  openList();
  // Counts the "Delete" labels: two stored maps are left, and the built-in rows must add none.
  int deletes = 0;
  for (const bvt::Shown& t : bvt::texts()) deletes += t.text == "Delete";
  EXPECT_EQ(deletes, 2);
  // "Cancel" keeps the entry.
  tap(kDeleteX, listRowY((int)builtIns() + 1));
  tap(kQuestionCancelX, kQuestionY);
  advance(5);
  EXPECT_FALSE(bvt::showsText("Map List"));
  EXPECT_EQ(stored("maps").size(), 2u);
}

TEST_F(MapEditorTest, DeletesWithinThreeSecondsOfTheLastAreIgnored) {
  for (const char* name : {"A", "B", "C", "D"}) {
    setInfo(name, "");
    save();
  }
  // Moves to 100 ms past a full second: at 12340 the step is 760, which gives 13100. The short
  // waits below then do not slip into the next second.
  advance(1000 - eng::nowMs() % 1000 + 100);  // early in a second
  deleteRow((int)builtIns() + 1);
  ASSERT_EQ(stored("maps").size(), 3u);
  openList();
  tap(kDeleteX, listRowY((int)builtIns() + 1));
  // Each pass takes 5 + 995 ms, so s is about the seconds since the first delete. The taps at 0, 1
  // and 2 are ignored with the question still open, and the one at 3 deletes.
  for (int s = 0; s <= 3; ++s) {
    SCOPED_TRACE(s);
    tap(kYesX, kQuestionY);
    advance(5);
    EXPECT_EQ(stored("maps").size(), s < 3 ? 3u : 2u);
    EXPECT_EQ(bvt::showsText("Map List"), s < 3);  // the question stays over the list
    advance(995);
  }
}

TEST_F(MapEditorTest, TheInfoDialogTakesOnlySafeNamesAndDescriptions) {
  // wantKey is the part of the file name after "map_". Letters stay, and each byte of the other
  // characters used here becomes an underscore.
  struct Case {
    const char* what;
    std::string name, desc;
    std::string wantName, wantDesc, wantKey;
  } cases[] = {
      {"empty name", "", "d", "Start", "d", "Start"},
      {"spaces", "  \t ", "", "Start", "", "Start"},
      {"long", std::string(5000, 'a') + "\xc3\xa9", std::string(10000, 'd'), std::string(40, 'a'),
       std::string(200, 'd'), std::string(40, 'a')},
      {"wide characters", [] {
         std::string s;
         for (int i = 0; i < 50; ++i) s += "\xc3\xa9";
         return s;
       }(),
       "", [] {
         std::string s;
         // The limit of 40 counts characters, not bytes. Forty of these two-byte letters remain,
         // which makes 80 underscores in the key.
         for (int i = 0; i < 40; ++i) s += "\xc3\xa9";
         return s;
       }(),
       "", std::string(80, '_')},
      {"invalid UTF-8", "a\xff\xfe" "b", "c\xc3", "a\xef\xbf\xbd\xef\xbf\xbd" "b", "c\xef\xbf\xbd",
       "a______b"},
      {"control characters", "x\x01y\nz", "", "x\x01y\nz", "", "x_y_z"},
      {"path parts", "../a\\b", "", "../a\\b", "", "___a_b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets a known name first, because an empty or blank one is refused and the earlier name
    // stays.
    setInfo("Start", "");
    setInfo(c.name, c.desc);
    EXPECT_EQ(G().me_map2.name, c.wantName);
    EXPECT_EQ(G().me_map2.description, c.wantDesc);
    save();
    EXPECT_FALSE(bvt::showsText("Could not save."));
    EXPECT_TRUE(docExists("map_" + c.wantKey));
    EXPECT_TRUE(eng::validStoredName("map_" + c.wantKey));
  }
}

TEST_F(MapEditorTest, TypedNamesReachTheMapThroughTheField) {
  int cx = G().me_map2.cx;
  tap(kColumnX, kDescrY);
  EXPECT_TRUE(bvt::showsText("Edit Map Info"));
  // The field opens with the current name in it, so typed text extends the name.
  EXPECT_EQ(G().textFields[1], G().me_map2.name);
  EXPECT_EQ(G().wait, 1);
  tap(kWindowX, kWindowY - 44);  // the name field
  eng::injectText("!");
  confirm();
  std::string typed = G().me_map2.name;
  EXPECT_EQ(typed.back(), '!');
  EXPECT_FALSE(bvt::showsText("Edit Map Info"));
  // The touches on the dialog must not reach the map below and move its centre.
  EXPECT_EQ(G().me_map2.cx, cx);
  save();
  EXPECT_TRUE(docExists("map_" + mapKeyOf(typed)));
  // "Cancel" keeps the name.
  tap(kColumnX, kNameY);
  tap(kWindowX, kWindowY - 44);
  eng::injectText("?");
  // Typing changes the field alone; the map takes the text at Confirm, so the "?" is lost here.
  cancel();
  EXPECT_EQ(G().me_map2.name, typed);
}

}  // namespace
