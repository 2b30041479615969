// The map info, the map list, and save, load and delete against real files
// in the documents folder.
#include <filesystem>

#include "editors/mapeditor_fixture.h"

using namespace bv;
using namespace bvt;
namespace fs = std::filesystem;

namespace {

bool docExists(const std::string& name) { return fs::exists(bvt::docPath(name)); }

json entryJson(const std::string& name, const std::string& desc, const std::string& key) {
  return json::array({name, desc, key, 1, 4, true});
}

// A stored map file: a W x H grid of fresh cells, castles at the given cells.
json mapJson(int w, int h, std::vector<std::array<int, 3>> castles = {}, bool withMode = true) {
  std::vector<std::vector<MapCell>> grid(w, std::vector<MapCell>(h, MapCell::fresh()));
  for (auto [x, y, id] : castles) {
    MapCell& c = grid[x - 1][y - 1];
    c.code = 1;
    c.data = double(id);
    c.owner = 1;
  }
  json j = toJson(MapFile{grid, citiesOfGrid(grid), MapMode{}});
  if (!withMode) j.erase(2);
  return j;
}

TEST_F(MapEditorTest, NamesBecomeKeysFilesAndListEntries) {
  struct Case {
    std::string typed, name, key;
  } cases[] = {
      {"My Map-2 b_c", "My Map-2 b_c", "My Map-2 b_c"},
      {"Dragons/Keep", "Dragons/Keep", "Dragons_Keep"},
      {"..\\up", "..\\up", "___up"},
      {std::string(10000, 'x'), std::string(40, 'x'), std::string(40, 'x')},
  };
  json want = json::array();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    setInfo(c.typed, "About " + c.key.substr(0, 5));
    EXPECT_EQ(G().me_map2.name, c.name);
    save();
    want.push_back(entryJson(c.name, "About " + c.key.substr(0, 5), c.key));
    EXPECT_EQ(stored("maps"), want);
    EXPECT_TRUE(docExists("map_" + c.key));
    ASSERT_EQ(G().maps.size(), builtIns() + want.size());
    EXPECT_EQ(G().maps.back().key, c.key);
    EXPECT_TRUE(G().maps.back().own);
  }
  // The same name again: the file is written over, the list keeps one entry
  // with the first save's description.
  setInfo("My Map-2 b_c", "Changed");
  cellAt(2, 2).ground = 3;
  save();
  EXPECT_EQ(stored("maps"), want);
  EXPECT_EQ(stored("map_My Map-2 b_c")[0][1][1][0], 3);
}

// Names a key cannot tell apart each keep a map of their own: the first
// keeps the key it always had, the later ones get keys of their own.
TEST_F(MapEditorTest, NamesWhoseKeysCollideKeepTheirOwnMaps) {
  const std::string wide(39, 'w');
  const std::vector<std::vector<std::string>> groups = {
      {"Карта", "Война", "Север"},
      {"Dragons/Keep", "Dragons?Keep"},
      {"Άλφα", "Βήτα"},
      {"地图", "战争"},
      {"🐉", "🏰"},
      {"!!!", "???"},
      {"Map", "map", "MAP"},
      {wide + "é", wide + "è"},
  };
  for (const auto& names : groups) {
    SCOPED_TRACE(names[0]);
    for (const auto& f : fs::directory_iterator(dir_)) {
      std::string n = f.path().filename().string();
      bool builtIn = tables().a_maps.count(n) > 0;
      if (n.rfind("maps", 0) == 0 || (n.rfind("map_", 0) == 0 && !builtIn)) fs::remove(f.path());
    }
    reloadMaps();
    std::vector<std::string> files;  // each map's file as its save left it
    for (size_t i = 0; i < names.size(); ++i) {
      cellAt(2, 2).ground = (int)i + 2;
      setInfo(names[i], "About " + std::to_string(i));
      save();
      ASSERT_FALSE(bvt::showsText("Could not save."));
      ASSERT_EQ(G().maps.size(), builtIns() + i + 1);
      files.push_back(bvt::readDoc("map_" + G().maps.back().key));
    }
    EXPECT_EQ(G().maps[builtIns()].key, mapKeyOf(names[0]));
    for (size_t i = 0; i < names.size(); ++i) {
      const MapListEntry& e = G().maps[builtIns() + i];
      EXPECT_EQ(e.name, names[i]);
      EXPECT_EQ(bvt::readDoc("map_" + e.key), files[i]) << "written over by a later save";
      EXPECT_TRUE(eng::validStoredName("map_" + e.key));
      loadRow((int)(builtIns() + i + 1));
      EXPECT_EQ(G().me_map2.name, names[i]);
      EXPECT_EQ(cellAt(2, 2).ground, (int)i + 2);
    }
    // The last one loaded and saved again writes over its own map only.
    cellAt(3, 3).ground = 5;
    json list = stored("maps");
    save();
    EXPECT_EQ(stored("maps"), list);
    const std::string last = G().maps.back().key;
    EXPECT_EQ(stored("map_" + last)[0][2][2][0], 5);
    for (size_t i = 0; i + 1 < names.size(); ++i)
      EXPECT_EQ(bvt::readDoc("map_" + G().maps[builtIns() + i].key), files[i]);
  }
}

// A save refused at any step (a full disk) says so and leaves the list as it
// was with no map file that no entry names; a kill at any moment leaves a
// list whose every map has its file. The stored list has a row the game
// cannot read, so the save first keeps the list under a backup name.
TEST_F(MapEditorTest, AFaultAtAnyStepOfASaveLeavesNoMapUnlisted) {
  const std::string oldList = json::array({entryJson("Kept", "", "Kept"), 5}).dump();
  auto freshFiles = [&] {
    for (const auto& f : fs::directory_iterator(dir_)) {
      std::string n = f.path().filename().string();
      if (n.rfind("maps", 0) == 0 || n.rfind("map_New", 0) == 0) fs::remove(f.path());
    }
    bvt::writeDoc("maps", oldList);
    bvt::writeDoc("map_Kept", mapJson(9, 9).dump());
    reloadMaps();
    displayMapEditor(true);
  };
  auto listedFilesExist = [] {
    json list = json::parse(bvt::readDoc("maps"), nullptr, false);
    for (const json& row : list)
      if (row.is_array() && !docExists("map_" + row[2].get<std::string>())) return false;
    return true;
  };
  freshFiles();
  std::vector<std::string> steps;
  bvt::recordStorageSteps(&steps, [&](const std::string& step) {
    std::string list = bvt::readDoc("maps");
    EXPECT_TRUE(list == oldList || json::parse(list, nullptr, false).size() == 2) << step;
    EXPECT_TRUE(listedFilesExist()) << "before " << step;
  });
  setInfo("New", "");
  save();
  eng::setStorageProbe({});
  ASSERT_FALSE(bvt::showsText("Could not save."));
  EXPECT_EQ(stored("maps"), json::array({entryJson("Kept", "", "Kept"), entryJson("New", "", "New")}));
  EXPECT_EQ(bvt::readDoc("maps.bad-1"), oldList);  // the unreadable row is in the backup

  for (size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(steps[k]);
    freshFiles();
    const auto maps = G().maps;
    bvt::refuseStorageStep(k);
    save();
    eng::setStorageProbe({});
    if (steps[k].rfind("link ", 0) == 0) {  // a folder without hard links: a copy is kept
      EXPECT_FALSE(bvt::showsText("Could not save."));
      EXPECT_EQ(bvt::readDoc("maps.bad-1"), oldList);
      continue;
    }
    EXPECT_TRUE(bvt::showsText("Could not save."));
    EXPECT_EQ(bvt::readDoc("maps"), oldList);
    EXPECT_FALSE(docExists("map_New"));
    EXPECT_EQ(G().maps, maps);
    for (const auto& f : fs::directory_iterator(dir_))
      EXPECT_EQ(f.path().filename().string().find(".tmp-"), std::string::npos);
  }
}

TEST_F(MapEditorTest, ABuiltInMapsNameIsRefused) {
  reloadMaps();
  const std::string builtIn = tables().maps_[0].key;
  std::string before = bvt::readDoc("map_" + builtIn);
  ASSERT_FALSE(before.empty());
  std::string shouting = builtIn;
  for (char& ch : shouting) ch = (char)std::toupper((unsigned char)ch);
  for (const std::string& name : {builtIn, shouting}) {
    setInfo(name, "");
    save();
    EXPECT_TRUE(bvt::showsText("That name belongs to a built-in map."));
    EXPECT_EQ(bvt::readDoc("map_" + builtIn), before);
    EXPECT_FALSE(docExists("maps"));
    EXPECT_FALSE(docExists("map_" + shouting));
  }
}

TEST_F(MapEditorTest, AFailedWriteSaysSoAndChangesNoList) {
  setInfo("Kept", "");
  save();
  ASSERT_TRUE(docExists("map_Kept"));
  std::string list = bvt::readDoc("maps");
  fs::create_directories(bvt::docPath("map_Broken") + "/inside");  // the file cannot be replaced
  setInfo("Broken", "");
  save();
  EXPECT_TRUE(bvt::showsText("Could not save."));
  EXPECT_EQ(bvt::readDoc("maps"), list);
  EXPECT_EQ(G().maps.size(), builtIns() + 1);
  // The message goes with the next redraw.
  nextSecond();
  pickTab(2);
  EXPECT_FALSE(bvt::showsText("Could not save."));
}

TEST_F(MapEditorTest, ASavedMapReadsBackEqual) {
  placeAt(3, 1, 2, 2);
  confirm();
  placeAt(3, 1, 8, 8);
  stepSlot(14, +1);
  advance(5);
  confirm();
  placeAt(4, 3, 5, 2);
  confirm();
  placeAt(3, 6, 5, 3);
  confirm();
  placeAt(3, 10, 5, 4);
  confirm();
  placeAt(3, 4, 5, 5);
  confirm();
  useTool(2, 4);
  tapView(6, 6);
  setInfo("Round Trip", "Two castles");
  save();

  auto back = loadMapFile("Round Trip");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->grid, G().me_map);
  EXPECT_EQ(back->mode, (MapMode{3, 5, 5}));
  ASSERT_EQ(back->cities.size(), 2u);
  EXPECT_EQ(back->cities[0].owner, 1);
  EXPECT_EQ(back->cities[1].owner, 2);
  EXPECT_EQ(back->cities[1].cityid, 2);
  json file = stored("map_Round Trip");
  EXPECT_EQ(file[0][1][1], json::parse("[1,0,1,1,null,1]"));
  EXPECT_EQ(file[0][7][7], json::parse("[1,0,1,2,null,2]"));
  EXPECT_EQ(file[2], json::parse("[3,[5,5]]"));
}

TEST_F(MapEditorTest, LoadingTakesTheFilesGridTypeAndCityIds) {
  bvt::writeDoc("map_three", mapJson(12, 10, {{2, 2, 1}, {3, 3, 2}, {9, 9, 3}}, false).dump());
  bvt::writeDoc("maps", json::array({entryJson("Three Castles", "old", "three")}).dump());
  reloadMaps();
  setInfo("Work", "Typed before");
  G().me_local = MapMode{2, 0, 0};
  G().me_map2.cx = G().me_map2.cy = 11;
  useTool(3, 9);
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
  EXPECT_EQ(G().me_map2.cx, 8);
  EXPECT_EQ(G().me_map2.cy, 6);
  EXPECT_TRUE(bvt::showsText("Center [X: 8][Y: 6]"));
  placeAt(3, 1, 5, 5);
  confirm();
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
    auto before = G().me_map;
    loadRow((int)builtIns() + 1);
    EXPECT_TRUE(bvt::showsText("Map List"));
    EXPECT_EQ(G().wait, 1);
    EXPECT_EQ(G().me_map, before);
    EXPECT_NE(G().me_map2.name, "Bad");
    tap(kListExitX, kFootY + 4);  // the list's "Exit"
    advance(5);
    EXPECT_FALSE(bvt::showsText("Map List"));
  }
}

TEST_F(MapEditorTest, ABrokenStoredMapLoadsWhatCanBeKept) {
  json j = mapJson(10, 10);
  j[0][1][1] = json::parse("[2,0,77]");                                     // unknown code
  j[0][2][2] = json::parse("[1,0,1,5]");                                   // castle of nobody
  j[0][3][3] = json::parse(R"([1,0,843,{"country":"atlantisball","tier":2}])");  // unknown country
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
  EXPECT_EQ(stored("maps"), json::array({entryJson("First", "", "First"),
                                         entryJson("Third", "", "Third")}));
  EXPECT_TRUE(docExists("map_Second"));
  EXPECT_FALSE(bvt::showsText("Map List"));
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(G().me_map2.name, "Third");  // the editor's map stays as it was
  // Built-in entries offer no "Delete", own ones do.
  openList();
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
  advance(1000 - eng::nowMs() % 1000 + 100);  // early in a second
  deleteRow((int)builtIns() + 1);
  ASSERT_EQ(stored("maps").size(), 3u);
  openList();
  tap(kDeleteX, listRowY((int)builtIns() + 1));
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
  EXPECT_EQ(G().textFields[1], G().me_map2.name);
  EXPECT_EQ(G().wait, 1);
  tap(kWindowX, kWindowY - 44);  // the name field
  eng::injectText("!");
  confirm();
  std::string typed = G().me_map2.name;
  EXPECT_EQ(typed.back(), '!');
  EXPECT_FALSE(bvt::showsText("Edit Map Info"));
  EXPECT_EQ(G().me_map2.cx, cx);
  save();
  EXPECT_TRUE(docExists("map_" + mapKeyOf(typed)));
  // "Cancel" keeps the name.
  tap(kColumnX, kNameY);
  tap(kWindowX, kWindowY - 44);
  eng::injectText("?");
  cancel();
  EXPECT_EQ(G().me_map2.name, typed);
}

}  // namespace
