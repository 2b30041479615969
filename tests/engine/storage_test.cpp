// Documents folder: name checks, round trips, size cap and atomic writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/services.h"

namespace fs = std::filesystem;

namespace {

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/brv-storage-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    eng::setDocumentsDir(root_ + "/docs");
  }
  void TearDown() override {
    chmod((root_ + "/docs").c_str(), 0755);
    fs::remove_all(root_);
  }
  std::string docs() const { return root_ + "/docs"; }
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(docs())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string root_;
};

TEST_F(StorageTest, DocumentsFolderIsCreatedWithParents) {
  eng::setDocumentsDir(root_ + "/a/b/c");
  EXPECT_TRUE(fs::is_directory(root_ + "/a/b/c"));
  EXPECT_EQ(eng::documentsDir(), root_ + "/a/b/c");
  EXPECT_TRUE(eng::writeFile("cfg", "x"));
  EXPECT_TRUE(fs::exists(root_ + "/a/b/c/cfg"));
}

TEST_F(StorageTest, RefusedNamesTouchNothing) {
  // A planted file outside the folder that a traversal would reach.
  { std::ofstream(root_ + "/secret") << "outside"; }
  ASSERT_TRUE(eng::writeFile("good", "kept"));
  const std::string refused[] = {"",       "a/b",    "/etc/passwd", "../secret", "..",
                                 "a..b",   "a\\b",   "..\\secret",  "line\nfeed", "tab\tname",
                                 "\x01x",  "del\x7f", std::string("nul\0x", 5)};
  for (const std::string& name : refused) {
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_FALSE(eng::validStoredName(name));
    EXPECT_FALSE(eng::writeFile(name, "bad"));
    EXPECT_FALSE(eng::readFile(name).has_value());
    EXPECT_FALSE(eng::fileExists(name));
    EXPECT_FALSE(eng::removeFile(name));
    EXPECT_FALSE(eng::renameFile("good", name));
    EXPECT_FALSE(eng::renameFile(name, "other"));
  }
  EXPECT_EQ(listing(), std::vector<std::string>{"good"});
  EXPECT_EQ(*eng::readFile("good"), "kept");
  std::ifstream in(root_ + "/secret");
  std::string s;
  in >> s;
  EXPECT_EQ(s, "outside");
}

TEST_F(StorageTest, PlainNamesAreAccepted) {
  for (const char* name : {"cfg", "short", "map 1.json", "hero_7.txt", ".hidden", "a.b.c"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(eng::validStoredName(name));
    EXPECT_TRUE(eng::writeFile(name, name));
    EXPECT_EQ(eng::readFile(name).value_or("<none>"), name);
  }
}

TEST_F(StorageTest, RoundTripOverwriteRenameRemove) {
  const std::string binary("a\0b\xff\n", 5);
  EXPECT_FALSE(eng::readFile("cfg").has_value());
  EXPECT_FALSE(eng::fileExists("cfg"));
  ASSERT_TRUE(eng::writeFile("cfg", "a much longer first content"));
  ASSERT_TRUE(eng::writeFile("cfg", binary));  // shorter: nothing of the old left
  EXPECT_EQ(eng::readFile("cfg").value(), binary);
  ASSERT_TRUE(eng::writeFile("empty", ""));
  EXPECT_EQ(eng::readFile("empty").value(), "");

  EXPECT_TRUE(eng::renameFile("cfg", "cfg2"));
  EXPECT_FALSE(eng::fileExists("cfg"));
  EXPECT_EQ(eng::readFile("cfg2").value(), binary);
  EXPECT_FALSE(eng::renameFile("missing", "other"));

  EXPECT_TRUE(eng::removeFile("cfg2"));
  EXPECT_FALSE(eng::removeFile("cfg2"));
  EXPECT_EQ(listing(), std::vector<std::string>{"empty"});  // no temporaries left behind
}

TEST_F(StorageTest, ReadRefusesFilesOver16MB) {
  const off_t cap = 16 * 1024 * 1024;
  struct Case { const char* name; off_t size; bool readable; };
  for (const Case& c : {Case{"at_cap", cap, true}, Case{"over_cap", cap + 1, false}}) {
    SCOPED_TRACE(c.name);
    { std::ofstream(docs() + "/" + c.name); }
    ASSERT_EQ(truncate((docs() + "/" + c.name).c_str(), c.size), 0);
    auto got = eng::readFile(c.name);
    ASSERT_EQ(got.has_value(), c.readable);
    if (got) {
      EXPECT_EQ(got->size(), static_cast<size_t>(c.size));
    }
  }
}

TEST_F(StorageTest, ReadRefusesDirectories) {
  fs::create_directory(docs() + "/folder");
  EXPECT_FALSE(eng::readFile("folder").has_value());
  EXPECT_FALSE(eng::fileExists("folder"));
}

TEST_F(StorageTest, ReadOnlyFolderKeepsOldContent) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  ASSERT_TRUE(eng::writeFile("cfg", "old"));
  ASSERT_EQ(chmod(docs().c_str(), 0555), 0);
  EXPECT_FALSE(eng::writeFile("cfg", "new"));
  chmod(docs().c_str(), 0755);
  EXPECT_EQ(eng::readFile("cfg").value(), "old");
  EXPECT_EQ(listing(), std::vector<std::string>{"cfg"});
}

// A write that fails half way (file size limit) must leave the old file
// whole and no temporary behind. Works as root too.
TEST_F(StorageTest, FailedWriteKeepsOldContent) {
  ASSERT_TRUE(eng::writeFile("cfg", "old content"));
  struct rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto prevSig = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool ok = eng::writeFile("cfg", std::string(5000, 'n'));
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, prevSig);
  EXPECT_FALSE(ok);
  EXPECT_EQ(eng::readFile("cfg").value(), "old content");
  EXPECT_EQ(listing(), std::vector<std::string>{"cfg"});
}

TEST_F(StorageTest, FailedRenameRemovesTemporary) {
  fs::create_directories(docs() + "/cfg/inside");  // a non-empty folder cannot be replaced
  EXPECT_FALSE(eng::writeFile("cfg", "new"));
  EXPECT_TRUE(fs::is_directory(docs() + "/cfg/inside"));
  EXPECT_EQ(listing(), std::vector<std::string>{"cfg"});
}

TEST_F(StorageTest, FolderThatCannotExistFailsCleanly) {
  { std::ofstream(root_ + "/plainfile") << "file"; }
  eng::setDocumentsDir(root_ + "/plainfile/docs");
  EXPECT_FALSE(eng::writeFile("cfg", "x"));
  EXPECT_FALSE(eng::readFile("cfg").has_value());
  EXPECT_FALSE(eng::fileExists("cfg"));
}

}  // namespace
