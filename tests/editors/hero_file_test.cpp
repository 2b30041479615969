// The player's file "heroes" against what can go wrong with it: broken or
// odd contents, rows the catalogue could not read, a folder that refuses
// writes, the back key at every step; and the saved hero in the fast battle.
#include <sys/fsuid.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "editors/hero_fixture.h"
#include "game/battle/battle.h"

namespace {

using bvt::heroRow;
using bvt::json;
using bv::G;
namespace fs = std::filesystem;

// Makes the documents folder refuse writes, also for a test run as root
// (whose file-system identity is switched away for the while).
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string dir) : dir_(std::move(dir)) {
    ::chmod(dir_.c_str(), 0555);
    previous_ = ::setfsuid(65534);
  }
  ~ReadOnlyFolder() {
    ::setfsuid(previous_);
    ::chmod(dir_.c_str(), 0700);
  }

 private:
  std::string dir_;
  int previous_ = 0;
};

class HeroFileTest : public bvt::HeroEditorTest {
 public:
  std::vector<std::string> backups() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::string n = e.path().filename().string();
      if (n.rfind("heroes.bad-", 0) == 0) out.push_back(bvt::readDoc(n));
    }
    return out;
  }
  void saveNew(int att) {
    tapText("New");
    raiseStats(att, 3, 3);
    tapText("Save");
  }
  // The catalogue's player rows as the file would hold them.
  json catalogueRows() {
    json out = json::array();
    for (size_t i = (size_t)B(); i < G().heroes.size(); ++i) out.push_back(bv::toJson(G().heroes[i]));
    return out;
  }
};

TEST_F(HeroFileTest, BrokenFilesListWhatReadsAndTheFirstSaveKeepsTheRest) {
  const auto c = countries();
  const json good = heroRow("Good", c[1], 2, {1}, 9, 8, 7);
  const std::string big(10 * 1024 * 1024, '[');
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> read;  // names of the player's rows the browser lists
    bool kept;                      // the original survives under a backup name
  };
  const Case cases[] = {
      {"empty", "", {}, true},
      {"binary", std::string("\x00\xff\x13garbage", 10), {}, true},
      {"10 MB", big, {}, true},
      {"an object", R"({"name":"Solo"})", {}, true},
      {"a list of numbers", "[1, 2, 3]", {}, true},
      {"an invalid UTF-8 name", "[{\"name\":\"\xff\xfe\",\"country\":\"" + c[0] + "\"}]", {}, true},
      {"rows with missing or wrong-typed keys",
       json::array({json{{"country", c[0]}}, json{{"name", 5}}, good, json{{"name", "Odd"}, {"att", "x"}},
                    json{{"name", "Horse9"}, {"country", "atlantisball"}, {"horse", 9}, {"att", 99}}})
           .dump(),
       {"Good", "Odd", "Horse9"},
       true},
      {"a clean file", json::array({good}).dump(), {"Good"}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    eng::resetScheduler();
    eng::clearScene();
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("heroes", 0) == 0) fs::remove(e.path());
    bv::resetGameState();
    bvt::writeDoc("heroes", k.content);
    openBrowser();
    // Browse every position to the dimmed right arrow.
    std::vector<std::string> listed;
    for (int pos = 0;; ++pos) {
      ASSERT_EQ(G().hcc.pos, pos);
      if (pos >= B()) listed.push_back(G().heroes[pos].name);
      auto a = arrowsAt(212);
      ASSERT_EQ(a.size(), 2u);
      if (a[1].alpha < 1) break;
      bvt::tap(a[1].x, a[1].y);
    }
    EXPECT_EQ(listed, k.read);
    EXPECT_TRUE(eng::renderFrame());
    saveNew(14);
    ASSERT_TRUE(menuShown());
    // The file holds the rows as read, then the new one; positions agree.
    json stored = storedHeroes();
    ASSERT_EQ(stored.size(), k.read.size() + 1);
    EXPECT_EQ(stored, catalogueRows());
    EXPECT_EQ(stored.back()["att"], 14);
    auto kept = backups();
    if (k.kept) {
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(kept[0], k.content);
    } else {
      EXPECT_TRUE(kept.empty());
    }
  }
}

TEST_F(HeroFileTest, AFolderThatRefusesWritesChangesNothingAndSaysSo) {
  const auto c = countries();
  const std::vector<json> rows = {heroRow("A", c[1], 2, {}, 10, 6, 6), heroRow("Bo", c[2], 3, {1}, 8, 8, 8)};
  writeHeroes(rows);
  openBrowser();
  const std::string before = bvt::readDoc("heroes");
  const auto catalogue = G().heroes;
  auto unchanged = [&] {
    EXPECT_EQ(bvt::readDoc("heroes"), before);
    EXPECT_EQ(G().heroes, catalogue);
    EXPECT_TRUE(backups().empty());
  };
  {
    ReadOnlyFolder ro(dir_);
    // A new hero.
    saveNew(14);
    EXPECT_TRUE(bvt::showsText("Could not save."));
    EXPECT_TRUE(editorShown());
    unchanged();
    // A changed hero: its old row stays.
    tapText("Exit");
    tapText("Hero Editor");
    G().hcc.pos = B();
    bv::heroCreator0();
    tapText("Edit");
    tapText("Save");
    EXPECT_TRUE(bvt::showsText("Could not save."));
    unchanged();
    // A delete.
    tapText("Exit");
    tapText("Hero Editor");
    G().hcc.pos = B() + 1;
    bv::heroCreator0();
    tapText("Delete");
    tapText("Yes");
    bvt::advance(5);
    EXPECT_TRUE(browserShown());
    EXPECT_TRUE(bvt::showsText("Could not save."));
    EXPECT_EQ(G().hcc.pos, B() + 1);
    unchanged();
  }
  // Once the folder takes writes again the same save goes through.
  saveNew(14);
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(storedHeroes().size(), 3u);
}

TEST_F(HeroFileTest, AFileChangedOutsideIsKeptBeforeItIsReplaced) {
  const auto c = countries();
  writeHeroes({heroRow("A", c[1], 2, {}, 10, 6, 6)});
  openBrowser();
  const std::string outside = json::array({heroRow("Z", c[3], 4, {}, 9, 9, 7)}).dump();
  bvt::writeDoc("heroes", outside);
  saveNew(14);
  EXPECT_EQ(storedHeroes().size(), 2u);
  EXPECT_EQ(storedHeroes()[0]["name"], "A");
  EXPECT_EQ(backups(), std::vector<std::string>{outside});
}

// A file with a row the catalogue cannot read, so that a save must keep a
// backup first; the game started afresh on it, the browser open.
class HeroSaveFaultTest : public HeroFileTest {
 public:
  void freshStart() {
    eng::setStorageProbe({});
    eng::resetScheduler();
    eng::clearScene();
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("heroes", 0) == 0) fs::remove(e.path());
    bv::resetGameState();
    old_ = json::array({heroRow("Good", countries()[1], 2, {1}, 9, 8, 7), 5}).dump();
    bvt::writeDoc("heroes", old_);
    openBrowser();
  }
  // "heroes" as it is on the disk: the old bytes, or the old hero and the new one.
  std::string onDisk() {
    std::ifstream in(bvt::docPath("heroes"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (!in.is_open()) return "missing";
    if (bytes == old_) return "old";
    json j = json::parse(bytes, nullptr, false);
    bool fresh = j.is_array() && j.size() == 2 && j[0]["name"] == "Good" && j[1]["att"] == 14;
    return fresh ? "new" : "other: " + bytes;
  }
  std::string old_;
};

TEST_F(HeroSaveFaultTest, AKillAtAnyMomentOfASaveLeavesTheOldListOrTheNew) {
  freshStart();
  // Before each step the folder is what a kill then would leave.
  std::vector<std::string> steps;
  bvt::recordStorageSteps(&steps, [&](const std::string& step) {
    std::string state = onDisk();
    EXPECT_TRUE(state == "old" || state == "new") << "before " << step << ": " << state;
    if (step == "rename heroes") {
      EXPECT_EQ(backups(), std::vector<std::string>{old_});  // kept before it is replaced
    }
  });
  saveNew(14);
  eng::setStorageProbe({});
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(onDisk(), "new");
  EXPECT_EQ(backups(), std::vector<std::string>{old_});
  EXPECT_NE(std::find(steps.begin(), steps.end(), "rename heroes"), steps.end());
  // The next start lists the player's heroes.
  bv::reloadHeroes();
  EXPECT_EQ(catalogueRows(), storedHeroes());
}

TEST_F(HeroSaveFaultTest, AFullDiskAtAnyStepOfASaveChangesNothing) {
  freshStart();
  std::vector<std::string> steps;
  bvt::recordStorageSteps(&steps);
  saveNew(14);
  ASSERT_FALSE(steps.empty());
  for (size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(steps[k]);
    freshStart();
    const auto catalogue = G().heroes;
    bvt::refuseStorageStep(k);
    saveNew(14);
    eng::setStorageProbe({});
    // Only a folder without hard links still keeps its backup, by a copy.
    if (steps[k].rfind("link ", 0) == 0) {
      EXPECT_TRUE(menuShown());
      EXPECT_EQ(onDisk(), "new");
      EXPECT_EQ(backups(), std::vector<std::string>{old_});
      continue;
    }
    EXPECT_TRUE(bvt::showsText("Could not save."));
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(onDisk(), "old");
    EXPECT_EQ(G().heroes, catalogue);
    // Tried again once the disk has room: one backup, the new list.
    tapText("Save");
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(onDisk(), "new");
    EXPECT_EQ(backups(), std::vector<std::string>{old_});
  }
}

TEST_F(HeroFileTest, TheBackKeyOnEveryScreenLeadsToTheMenuWithTheFileUntouched) {
  const auto c = countries();
  writeHeroes({heroRow("A", c[1], 2, {}, 10, 6, 6)});
  const std::string before = bvt::readDoc("heroes");
  struct Screen {
    const char* name;
    std::function<void()> show;
  };
  const Screen screens[] = {
      {"browser", [] { bv::heroCreator0(); }},
      {"editor", [] { bv::heroCreatorInit(); }},
      {"edit", [this] { bv::heroCreator01(B() + 1); }},
      {"delete question", [this] { bv::heroDelete(B() + 1, bv::heroCreator0); }},
      {"country choice", [] { bv::heroCreator1(); }},
      {"attributes", [] { bv::heroCreator3(); }},
      {"mounts", [] { bv::heroCreator5(); }},
      {"stats", [] { bv::heroCreator4(); }},
  };
  startGame(true);
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    s.show();
    EXPECT_FALSE(menuShown());
    bvt::back();
    bvt::advance(10);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(bvt::readDoc("heroes"), before);
    EXPECT_EQ(G().heroes.size(), (size_t)B() + 1);
  }
}

TEST_F(HeroFileTest, TheFastBattleSetupOffersASavedHeroAfterTheBuiltInOnes) {
  openBrowser();
  saveNew(14);
  ASSERT_TRUE(menuShown());
  tapText("Fast Battle");
  G().arrows[9] = B();
  bv::fastBattle();
  const std::string body = "img/countries/" + countries()[0] + "/1.png";
  EXPECT_NE(bvt::findImage(body), nullptr);
  EXPECT_TRUE(bvt::showsText("14"));
  bv::startBattle();
  ASSERT_FALSE(G().heroes_.empty());
  EXPECT_EQ(G().heroes_[0].hid, B() + 1);
}

}  // namespace
