// Stored tables: JSON files in the documents directory and the braced
// record text of the developer map export.
#include <filesystem>
#include <set>

#include "game/core/storage.h"
#include "support/harness.h"

namespace {

using bv::json;

class StorageTest : public bvt::GameTest {};

TEST_F(StorageTest, SavedRecordsReadBackEqualWithGapsKept) {
  const char* records[] = {
      R"([1,0,1,2,null,1])",                // castle cell: nothing in position 5
      R"([])",                              // empty list
      R"({"Music":1,"Sounds":0.5})",
      R"([[1,null,[2,null,3]],{"cityid":0},"line\nbreak",true])",
  };
  for (const char* text : records) {
    SCOPED_TRACE(text);
    json record = json::parse(text);
    ASSERT_TRUE(bv::saveTable(record, "rec"));
    auto back = bv::loadTable("rec");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);
  }
  // The castle cell's gap is still a gap (not 0) after the round trip.
  bv::saveTable(json::parse("[1,0,1,2,null,1]"), "cell");
  auto cell = bv::mapCellFromJson(*bv::loadTable("cell"));
  ASSERT_TRUE(cell.has_value());
  EXPECT_FALSE(cell->mineOwner.has_value());
  EXPECT_EQ(cell->owner, 1);
  EXPECT_EQ(bv::toJson(*cell).dump(), "[1,0,1,2,null,1]");
}

TEST_F(StorageTest, LoadTableGivesNothingForMissingOrInvalidFiles) {
  struct Case {
    const char* what;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"cut short", "{\"Music\":1"},
      {"not json", "Music = 1"},
      {"binary", std::string("\x00\xff\x10\x80{[", 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bvt::writeDoc("cfg", c.content);
    EXPECT_FALSE(bv::loadTable("cfg").has_value());
  }
  EXPECT_FALSE(bv::loadTable("never_saved").has_value());
  for (const char* bad : {"../cfg", "a/b", "", ".."}) EXPECT_FALSE(bv::loadTable(bad).has_value());
}

std::set<std::string> docNames() {
  std::set<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(bvt::docPath("")))
    names.insert(e.path().filename().string());
  return names;
}

TEST_F(StorageTest, SaveTableReplacesWholeAndReportsFailure) {
  auto before = docNames();
  ASSERT_TRUE(bv::saveTable(json::parse(R"([1,2,3,4,5,6,7,8,9])"), "t"));
  ASSERT_TRUE(bv::saveTable(json::parse("[1]"), "t"));
  EXPECT_EQ(*bv::loadTable("t"), json::parse("[1]"));

  for (const char* bad : {"../escape", "sub/dir", "", "bell\a"})
    EXPECT_FALSE(bv::saveTable(json::array(), bad)) << bad;

  // A name that cannot be replaced (a folder stands there): false, and the
  // folder is untouched.
  std::filesystem::create_directory(bvt::docPath("taken"));
  EXPECT_FALSE(bv::saveTable(json::array({1}), "taken"));
  EXPECT_TRUE(std::filesystem::is_directory(bvt::docPath("taken")));

  // A text that JSON cannot carry (not UTF-8) is refused, old content intact.
  EXPECT_FALSE(bv::saveTable(json::array({std::string("\xff\xfe")}), "t"));
  EXPECT_EQ(*bv::loadTable("t"), json::parse("[1]"));

  // Nothing but the stored files is left behind in the folder.
  auto want = before;
  want.insert({"t", "taken"});
  EXPECT_EQ(docNames(), want);
}

TEST_F(StorageTest, BackupNeverOverwritesAnEarlierBackup) {
  bvt::writeDoc("heroes", "first");
  bv::backupUnreadable("heroes");
  bvt::writeDoc("heroes", "second");
  bv::backupUnreadable("heroes");
  EXPECT_FALSE(std::filesystem::exists(bvt::docPath("heroes")));
  EXPECT_EQ(bvt::readDoc("heroes.bad-1"), "first");
  EXPECT_EQ(bvt::readDoc("heroes.bad-2"), "second");
  bv::backupUnreadable("heroes");  // nothing there: nothing happens
  EXPECT_FALSE(std::filesystem::exists(bvt::docPath("heroes.bad-3")));
  EXPECT_EQ(bv::takeKeptFiles(), (std::vector<std::string>{"heroes.bad-1", "heroes.bad-2"}));
}

// The rule before a list file is replaced: a copy only when the file holds
// something other than what was read, the file itself left in place, each
// copy told once.
TEST_F(StorageTest, AListIsCopiedAsideOnlyWhenItHoldsMoreThanWasRead) {
  const json read = json::parse(R"([["A","","a",1,4,true]])");
  struct Case {
    const char* what;
    std::string stored;  // "" for no file
    json read;
    bool copied;
  } cases[] = {
      {"no file", "", read, false},
      {"what was read", read.dump(), read, false},
      {"an empty record for an empty list", "{}", json::array(), false},
      {"a row more", R"([["A","","a",1,4,true],7])", read, true},
      {"truncated", R"([["A","",)", read, true},
      {"changed outside", R"([["B","","b",1,4,true]])", read, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove(e.path());
    if (!c.stored.empty()) bvt::writeDoc("maps", c.stored);
    EXPECT_TRUE(bv::keepListIfChanged("maps", c.read));
    if (!c.stored.empty()) {
      EXPECT_EQ(bvt::readDoc("maps"), c.stored);
    }
    EXPECT_EQ(std::filesystem::exists(bvt::docPath("maps.bad-1")), c.copied);
    if (c.copied) {
      EXPECT_EQ(bvt::readDoc("maps.bad-1"), c.stored);
    }
    EXPECT_EQ(bv::takeKeptFiles(), c.copied ? std::vector<std::string>{"maps.bad-1"}
                                            : std::vector<std::string>{});
    EXPECT_TRUE(bv::takeKeptFiles().empty());
    // Asked again (a save tried again after its write failed): no second
    // copy, the first told again.
    EXPECT_TRUE(bv::keepListIfChanged("maps", c.read));
    EXPECT_TRUE(bv::keepListIfChanged("maps", c.read));
    EXPECT_FALSE(std::filesystem::exists(bvt::docPath("maps.bad-2")));
    EXPECT_EQ(bv::takeKeptFiles(), c.copied ? std::vector<std::string>{"maps.bad-1"}
                                            : std::vector<std::string>{});
  }
  // A copy that cannot be made says so, and nothing is made.
  std::filesystem::remove(bvt::docPath("maps"));  // a new file, not the kept one written over
  bvt::writeDoc("maps", "[7]");
  eng::setStorageProbe([](const std::string&, const std::string&) { return false; });
  EXPECT_FALSE(bv::keepListIfChanged("maps", read));
  eng::setStorageProbe({});
  EXPECT_EQ(bvt::readDoc("maps"), "[7]");
  EXPECT_FALSE(std::filesystem::exists(bvt::docPath("maps.bad-2")));
  EXPECT_TRUE(bv::takeKeptFiles().empty());
}

TEST(BracedText, ValuesKeysAndRecords) {
  struct Case {
    json value;
    std::string text;
  } values[] = {
      {"plain", R"("plain")"},
      {R"(say "hi")", R"('say "hi"')"},              // double quotes only: single-quoted
      {R"(it's "so")", R"("it's \"so\"")"},          // both kinds: escaped doubles
      {"it's", R"("it's")"},
      {"two\nlines", R"("two\nlines")"},             // line break as backslash n
      {"back\\slash\ttab", "\"back\\slash\ttab\""},  // written as they are
      {3, "3"},
      {12.4, "12.4"},
      {-2.0, "-2"},
      {true, "true"},
      {false, "false"},
  };
  for (const auto& c : values) EXPECT_EQ(bv::val_to_str(c.value), c.text) << c.value.dump();

  struct KeyCase {
    std::string key, text;
  } keys[] = {
      {"cityid", "cityid"}, {"_x9", "_x9"},           {"Tutorial", "Tutorial"},
      {"1st", R"(["1st"])"}, {"two words", R"(["two words"])"}, {"a-b", R"(["a-b"])"},
      {"", R"([""])"},
  };
  for (const auto& c : keys) EXPECT_EQ(bv::key_to_str(c.key), c.text) << c.key;

  struct RecordCase {
    const char* json;
    std::string text;
  } records[] = {
      {R"([1,0,0,{"cityid":0}])", "{1,0,0,{cityid=0}}"},
      {R"([1,0,1,2,null,1])", "{1,0,1,2,[6]=1}"},
      {"[]", "{}"},
      {"{}", "{}"},
      {R"([null,2])", "{[2]=2}"},
      {R"([1,null,null])", "{1}"},
      {R"({"gone":null,"kept":[null,{"x":null}]})", "{kept={[2]={}}}"},
      {R"({"my key":"v","ok":[1,"x"]})", R"({["my key"]="v",ok={1,"x"}})"},
  };
  for (const auto& c : records) EXPECT_EQ(bv::tostring(json::parse(c.json)), c.text) << c.json;
}

// Records nested far deeper than a call stack could follow (a hand-made or
// fuzzed file): the text comes out whole, with no recursion per level.
TEST_F(StorageTest, DeeplyNestedRecordsAreWrittenWithoutRecursion) {
  const int n = 100000;
  auto nested = [&](const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < n; ++i) s += open;
    s += inner;
    for (int i = 0; i < n; ++i) s += close;
    return s;
  };
  EXPECT_EQ(bv::tostring(json::parse(nested("[", "1", "]"))), nested("{", "1", "}"));
  EXPECT_EQ(bv::tostring(json::parse(nested(R"({"a":[null,)", "2", "]}"))), nested("{a={[2]=", "2", "}}"));
  // The map export of a map whose cities are that deep.
  bvt::writeDoc("map_deep", "[[[[1,0,0]]]," + nested("[", "7", "]") + ",[1,[0,0]]]");
  bv::saveMapTxt("deep");
  EXPECT_EQ(bvt::readDoc("deep_intxt.txt"), "{{{{1,0,0}}}," + nested("{", "7", "}") + ",{1,{0,0}}}");
}

TEST_F(StorageTest, MapExportWritesAWindowOfTheStoredMap) {
  // 33 columns of 34 rows; the cell codes mark what lies outside the window.
  json grid = json::array();
  for (int x = 1; x <= 33; ++x) {
    json column = json::array();
    for (int y = 1; y <= 34; ++y) {
      int code = (x == 33 || y > 32) ? 777 : (x == 32 && y == 32 ? 555 : 0);
      column.push_back(json::array({1, 0, code}));
    }
    grid.push_back(column);
  }
  json map = json::array({grid, json::array({{{"owner", 1}, {"cityid", 1}}}),
                          json::parse("[3,[2,1]]")});
  ASSERT_TRUE(bv::saveTable(map, "map_field"));
  bv::saveMapTxt("field");
  std::string text = bvt::readDoc("field_intxt.txt");
  ASSERT_FALSE(text.empty());
  SCOPED_TRACE(text.substr(0, 60) + " ... " + text.substr(text.size() - 60));
  EXPECT_EQ(text.rfind("{{{{1,0,0},", 0), 0u);  // record, window, column, cell
  EXPECT_NE(text.find("{1,0,555}"), std::string::npos);
  EXPECT_EQ(text.find("777"), std::string::npos);
  EXPECT_NE(text.find("{{cityid=1,owner=1}},{3,{2,1}}}"), std::string::npos);

  bv::saveMapTxt("missing");
  EXPECT_FALSE(std::filesystem::exists(bvt::docPath("missing_intxt.txt")));
}

}  // namespace
