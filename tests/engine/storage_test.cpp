// Documents folder: name checks, round trips, size cap and atomic writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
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
    eng::setStorageProbe({});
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

// A FIFO (or a folder) under a stored name reads as unreadable at once: a
// blocking open would wait for a writer forever and hang start-up.
TEST_F(StorageTest, ReadNeverBlocksOnAFifoAndTakesOnlyRegularFiles) {
  ASSERT_EQ(mkfifo((docs() + "/cfg").c_str(), 0644), 0);
  fs::create_directory(docs() + "/heroes");
  std::atomic<bool> done{false}, rescued{false};
  // Should the read block, a writer comes after a while to set it free.
  std::thread watchdog([&] {
    for (int i = 0; i < 300 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    rescued = true;
    int fd = ::open((docs() + "/cfg").c_str(), O_WRONLY);
    if (fd >= 0) ::close(fd);
  });
  EXPECT_FALSE(eng::readFile("cfg").has_value());
  EXPECT_FALSE(eng::readFile("heroes").has_value());
  done = true;
  watchdog.join();
  EXPECT_FALSE(rescued) << "the read blocked on the FIFO";
  // Writing over the FIFO replaces it with a plain file.
  EXPECT_TRUE(eng::writeFile("cfg", "{}"));
  EXPECT_EQ(eng::readFile("cfg").value_or(""), "{}");
}

// Temporary files an interrupted write left behind go when the folder is
// chosen at start; a running writer's own, and files that only look alike,
// stay.
TEST_F(StorageTest, LeftoverTemporariesAreRemovedAtStart) {
  ASSERT_TRUE(eng::writeFile("cfg", "{}"));
  const std::string parent = std::to_string(getppid());  // alive while the test runs
  const char* gone[] = {"cfg.tmp-999999999-0", "heroes.tmp-999999998-12", "map_x.tmp-999999996-3"};
  const std::vector<std::string> stay = {"cfg", "cfg.tmp-" + parent + "-4", "cfg.tmp-12", "notes.tmp-ab-1",
                                         "tmp-1-2"};
  for (const char* f : gone) std::ofstream(docs() + "/" + f) << "half a file";
  for (const auto& f : stay)
    if (f != "cfg") std::ofstream(docs() + "/" + f) << "x";
  fs::create_directory(docs() + "/maps.tmp-999999997-1");  // not a file: left alone
  eng::setDocumentsDir(docs());
  std::vector<std::string> want = stay;
  want.push_back("maps.tmp-999999997-1");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(listing(), want);
  EXPECT_EQ(eng::readFile("cfg").value_or(""), "{}");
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

// A step the probe refuses fails as a full disk would: the old content
// stays whole and no temporary is left; the probe sees the steps in order.
TEST_F(StorageTest, EveryRefusedStepOfAWriteKeepsTheOldContent) {
  ASSERT_TRUE(eng::writeFile("cfg", "old"));
  std::vector<std::string> seen;
  eng::setStorageProbe([&](const std::string& step, const std::string& name) {
    seen.push_back(step + " " + name);
    return true;
  });
  ASSERT_TRUE(eng::writeFile("cfg", "new"));
  EXPECT_EQ(seen, (std::vector<std::string>{"write cfg", "sync cfg", "rename cfg"}));
  for (const char* refused : {"write", "sync", "rename"}) {
    SCOPED_TRACE(refused);
    eng::setStorageProbe([&](const std::string& step, const std::string&) { return step != refused; });
    EXPECT_FALSE(eng::writeFile("cfg", "newer"));
    EXPECT_EQ(eng::readFile("cfg").value_or(""), "new");
    EXPECT_EQ(listing(), std::vector<std::string>{"cfg"});
  }
  eng::setStorageProbe({});
  EXPECT_TRUE(eng::writeFile("cfg", "newer"));
}

TEST_F(StorageTest, ACopyKeepsTheContentWhenTheOriginalIsReplaced) {
  ASSERT_TRUE(eng::writeFile("heroes", "old list"));
  ASSERT_TRUE(eng::copyFile("heroes", "heroes.bad-1"));
  ASSERT_TRUE(eng::writeFile("heroes", "new list"));
  EXPECT_EQ(eng::readFile("heroes.bad-1").value_or(""), "old list");
  EXPECT_EQ(eng::readFile("heroes").value_or(""), "new list");
  // Never over an existing name, never from a missing or refused one.
  EXPECT_FALSE(eng::copyFile("heroes", "heroes.bad-1"));
  EXPECT_EQ(eng::readFile("heroes.bad-1").value_or(""), "old list");
  EXPECT_FALSE(eng::copyFile("missing", "other"));
  EXPECT_FALSE(eng::copyFile("heroes", "../outside"));
  // A folder without hard links gets a written copy; a full one nothing.
  eng::setStorageProbe([](const std::string& step, const std::string&) { return step != "link"; });
  EXPECT_TRUE(eng::copyFile("heroes", "heroes.bad-2"));
  EXPECT_EQ(eng::readFile("heroes.bad-2").value_or(""), "new list");
  eng::setStorageProbe([](const std::string& step, const std::string&) { return step == "sync"; });
  EXPECT_FALSE(eng::copyFile("heroes", "heroes.bad-3"));
  eng::setStorageProbe({});
  EXPECT_EQ(listing(), (std::vector<std::string>{"heroes", "heroes.bad-1", "heroes.bad-2"}));
}

TEST_F(StorageTest, FolderThatCannotExistFailsCleanly) {
  { std::ofstream(root_ + "/plainfile") << "file"; }
  eng::setDocumentsDir(root_ + "/plainfile/docs");
  EXPECT_FALSE(eng::writeFile("cfg", "x"));
  EXPECT_FALSE(eng::readFile("cfg").has_value());
  EXPECT_FALSE(eng::fileExists("cfg"));
}

}  // namespace
