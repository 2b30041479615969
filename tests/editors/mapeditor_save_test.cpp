// Saving a map against real files in the documents folder: names and keys,
// names whose keys collide, built-in names, and a disk that fails or a kill
// at any step of a save.
#include <filesystem>

#include "editors/mapeditor_fixture.h"

using namespace bv;
using namespace bvt;
namespace fs = std::filesystem;

namespace {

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
  auto shout = [](std::string s) {
    for (char& ch : s) ch = (char)std::toupper((unsigned char)ch);
    return s;
  };
  // Its key, and the name the lists show it by, in any case.
  const std::string shown = tables().maps_[0].name;
  for (const std::string& name : {builtIn, shout(builtIn), shown, shout(shown)}) {
    SCOPED_TRACE(name);
    setInfo(name, "");
    save();
    EXPECT_TRUE(bvt::showsText("That name belongs to a built-in map."));
    EXPECT_EQ(bvt::readDoc("map_" + builtIn), before);
    EXPECT_FALSE(docExists("maps"));
    if (name != builtIn) {
      EXPECT_FALSE(docExists("map_" + name));
    }
    nextSecond();
  }
  // A built-in map loaded into the editor goes by its key, as it always
  // has: saved unrenamed it is refused too, and lists no second entry under
  // the built-in map's name.
  for (int p = 1; p <= (int)builtIns(); ++p) {
    SCOPED_TRACE(p);
    loadRow(p);
    EXPECT_EQ(G().me_map2.name, tables().maps_[p - 1].key);
    nextSecond();
    save();
    EXPECT_TRUE(bvt::showsText("That name belongs to a built-in map."));
    EXPECT_FALSE(docExists("maps"));
    EXPECT_EQ(G().maps.size(), builtIns());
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

}  // namespace
