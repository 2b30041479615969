// The player's data folder: its place for each kind of XDG_DATA_HOME, and
// the one-time move of the folder earlier versions used.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(DataFolderTest, FollowsXdgDataHomeOnlyWhenItIsAnAbsolutePath) {
  struct Case {
    const char* what;
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"unset", nullptr, "/home/ann", "/home/ann/.local/share/brimvale"},
      {"empty", "", "/home/ann", "/home/ann/.local/share/brimvale"},
      {"set", "/data/ann", "/home/ann", "/data/ann/brimvale"},
      {"set with a trailing slash", "/data/ann/", "/home/ann", "/data/ann/brimvale"},
      {"relative", "data", "/home/ann", "/home/ann/.local/share/brimvale"},
      {"set, no home", "/data/ann", "", "/data/ann/brimvale"},
      {"nothing known", "", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::userDataFolder(c.xdg, c.home, "brimvale"), c.folder) << c.what;
}

class OldFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    root_ = temp_.path();
    share_ = root_ / ".local" / "share";
    old_ = share_ / "Brimvale" / "Brimvale";
    new_ = share_ / "brimvale";
  }
  static void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string takeOver() { return eng::takeOverOldFolder(old_.string(), new_.string()); }
  const bvt::TempFolder temp_{"brv-datafolder"};
  fs::path root_, share_, old_, new_;
};

TEST_F(OldFolderTest, MovesTheOldFolderWholeOnceAndRemovesItsEmptyParent) {
  put(old_ / "heroes", "[1]");
  put(old_ / "map_mine", "{}");
  EXPECT_EQ(takeOver(), new_.string());
  EXPECT_EQ(read(new_ / "heroes"), "[1]");
  EXPECT_EQ(read(new_ / "map_mine"), "{}");
  EXPECT_FALSE(fs::exists(share_ / "Brimvale"));

  // An old folder that turns up again later is left alone: the new one rules.
  put(old_ / "heroes", "[2]");
  EXPECT_EQ(takeOver(), new_.string());
  EXPECT_EQ(read(new_ / "heroes"), "[1]");
  EXPECT_EQ(read(old_ / "heroes"), "[2]");
}

TEST_F(OldFolderTest, WithoutAnOldFolderNothingIsMadeOrMoved) {
  EXPECT_EQ(takeOver(), new_.string());
  EXPECT_FALSE(fs::exists(new_));
  // The parent keeps whatever else it holds.
  put(share_ / "Brimvale" / "notes", "mine");
  put(old_ / "cfg", "{}");
  EXPECT_EQ(takeOver(), new_.string());
  EXPECT_EQ(read(share_ / "Brimvale" / "notes"), "mine");
}

TEST_F(OldFolderTest, AFolderThatCannotMoveStaysInUse) {
  put(old_ / "heroes", "[1]");
  put(share_ / "taken", "a file where the new folder's parent would be");
  const fs::path blocked = share_ / "taken" / "brimvale";
  EXPECT_EQ(eng::takeOverOldFolder(old_.string(), blocked.string()), old_.string());
  EXPECT_EQ(read(old_ / "heroes"), "[1]");
}

// The old folder on another file system (a tmpfs), where no rename can
// move it: it is copied whole, a copy an earlier start left half made is
// not taken for the new folder, and the old folder goes only after.
TEST_F(OldFolderTest, FromAnotherFileSystemOnlyAWholeCopyBecomesTheFolder) {
  struct stat here{}, there{};
  if (::stat("/dev/shm", &there) != 0 || ::stat(root_.c_str(), &here) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  const bvt::TempFolder elsewhere("brv-datafolder", "/dev/shm");
  ASSERT_FALSE(elsewhere.path().empty());
  old_ = fs::path(elsewhere.path()) / "Brimvale" / "Brimvale";
  put(old_ / "heroes", "[1]");
  put(old_ / "maps", "[]");
  put(old_ / "map_mine", "{}");
  // What a start killed in the middle of its copy left beside the new folder.
  put(share_ / "brimvale.moving" / "heroes", "[1]");
  EXPECT_EQ(takeOver(), new_.string());
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(new_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"heroes", "map_mine", "maps"}));
  EXPECT_EQ(read(new_ / "maps"), "[]");
  EXPECT_FALSE(fs::exists(share_ / "brimvale.moving"));
  EXPECT_FALSE(fs::exists(fs::path(elsewhere.path()) / "Brimvale"));
}

}  // namespace
