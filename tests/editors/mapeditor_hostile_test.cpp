// Input that must not hurt the map editor: broken stored lists, the back key
// at every moment, the release of "Exit" over the menu, repeated taps.
#include <filesystem>
#include <functional>
#include <random>

#include "editors/mapeditor_fixture.h"

using namespace bv;
using namespace bvt;
namespace fs = std::filesystem;

namespace {

// Walks the engine's whole draw list, so a text field left behind by a closed dialog is found even
// when it shows no text.
bool fieldLeft() {
  for (const eng::Obj& o : eng::drawList())
    if (o.kind() == eng::Kind::TextField) return true;
  return false;
}

bool menuShown() { return G().menu == 1 && bvt::showsText("Map Editor") && bvt::showsText("Fast Battle"); }

// What leaving the editor must not change: the grid, the info fields, the game type, the tool and
// the next city number. The defaulted comparison covers each of these fields.
struct Kept {
  std::vector<std::vector<MapCell>> grid;
  std::string name, description;
  MapMode mode;
  std::array<int, 2> tool;
  int nextCity;
  bool operator==(const Kept&) const = default;
};
// Copies the editor's state by value, so a snapshot taken before the back key stays as it was
// while the game goes on. The initialisers follow the field order of Kept.
Kept kept() {
  const GameState& g = G();
  return {g.me_map, g.me_map2.name, g.me_map2.description, g.me_local, g.me, g.me_map2.nextCity};
}

// The moments run one after another in the same game: each starts in the editor the one before
// reopened, on the map it left. The single save at the start gives the stored list the one row
// counted below.
TEST_F(MapEditorTest, TheBackKeyAtEveryMomentLeavesForTheMenuAndKeepsTheMap) {
  setInfo("Keep me", "");
  save();
  struct Moment {
    const char* what;
    std::function<void()> reach;
  };
  const Moment moments[] = {
      {"castle dialog", [&] { placeAt(3, 1, 4, 4); }},
      {"army dialog", [&] { placeAt(4, 2, 4, 4); }},
      {"base refusal", [&] {
         // The first base is confirmed, and the tool stays picked, so the second tap asks for
         // another base elsewhere.
         placeAt(3, 4, 6, 6);
         confirm();
         tapView(3, 3);
       }},
      {"tower dialog", [&] { placeAt(3, 6, 4, 4); }},
      {"chest dialog", [&] { placeAt(3, 10, 4, 4); }},
      {"typing a name", [&] {
         tap(kColumnX, kNameY);
         tap(kWindowX, kWindowY - 44);
         eng::injectText("xyz");
       }},
      {"the map list", [&] { openList(); }},
      {"the delete question", [&] {
         // Rows count from 1 with the built-in maps first, so builtIns() + 1 is the row of "Keep
         // me".
         openList();
         tap(kDeleteX, bvt::listRowY((int)builtIns() + 1));
       }},
      {"a confirmed delete's deferral", [&] {
         // No time passes after "Yes", so the back key comes while the delete is still waiting.
         // The row count below shows that it then never happens.
         openList();
         tap(kDeleteX, bvt::listRowY((int)builtIns() + 1));
         tap(bvt::kYesX, bvt::kQuestionY);
       }},
      {"a 1 ms deferral", [&] { tapView(9, 5); }},
      {"a drag", [&] {
         // The touch is never ended, so the back key arrives with the finger still down.
         useTool(1, 3);
         eng::injectTouch(eng::Phase::Began, viewX(2), viewY(2));
         eng::injectTouch(eng::Phase::Moved, viewX(3), viewY(2));
       }},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    m.reach();
    // Taken after the moment is reached, since getting there may itself change the map, as the
    // confirmed base does.
    Kept before = kept();
    bvt::back();
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(fieldLeft());
    // Far longer than the few milliseconds the editor's deferred steps need, so a step left
    // pending would have run by now.
    advance(2000);
    EXPECT_TRUE(menuShown());  // nothing deferred draws over it
    EXPECT_EQ(kept(), before);
    EXPECT_EQ(stored("maps").size(), 1u);
    openEditor();
    EXPECT_EQ(G().wait, 0);
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(bvt::showsText("Map List"));
    EXPECT_TRUE(bvt::showsText("Load"));
    EXPECT_EQ(kept(), before);
  }
}

TEST_F(MapEditorTest, TheReleaseOfExitActsOnNothingOfTheMenu) {
  // The press alone already leaves for the menu; the release then belongs to a touch that began in
  // the editor.
  press(kColumnX, kExitY);
  EXPECT_TRUE(menuShown());
  // The finger slides onto "Fast Battle" and lifts there.
  eng::injectTouch(eng::Phase::Moved, 95, 164);
  release(95, 164);
  advance(50);
  EXPECT_TRUE(menuShown());
  // The next touch works as ever.
  tap(95, 204);
  advance(5);
  EXPECT_TRUE(bvt::showsText("Load"));
}

TEST_F(MapEditorTest, DoubleTapsOnSaveAndYesActOnce) {
  setInfo("Twice", "");
  tap(kSaveX, kSaveY);
  // The clock has not moved since the first tap, so this one comes before any deferred step of the
  // save has run.
  tap(kSaveX, kSaveY);
  EXPECT_EQ(stored("maps").size(), 1u);
  setInfo("Other", "");
  save();
  advance(3000);
  openList();
  tap(kDeleteX, bvt::listRowY((int)builtIns() + 1));
  tap(bvt::kYesX, bvt::kQuestionY);
  tap(bvt::kYesX, bvt::kQuestionY);
  advance(5);
  // By now the delete is done and "Other" has moved up into the row of "Twice"; a "Yes" still
  // alive here would take the wrong map.
  tap(bvt::kYesX, bvt::kQuestionY);
  advance(5);
  EXPECT_EQ(stored("maps"), json::array({json::array({"Other", "", "Other", 1, 4, true})}));
}

TEST_F(MapEditorTest, BrokenStoredListsNeverLoseThePlayersFiles) {
  std::string binary(10 << 20, '\0');
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (char& c : binary) c = (char)(rng() & 0xff);
  struct Case {
    const char* what;
    std::string content;
    bool kept;        // the stored list survives under a backup name
    size_t readRows;  // rows the list shows and keeps
  } cases[] = {
      {"empty", "", true, 0},
      {"binary", binary, true, 0},
      {"an object", R"({"name":"x"})", true, 0},
      {"rows of wrong types",
       R"([1, "x", null, [1, 2, 3], ["n", "d", "k", 1, 4, true], {"a": 1}])", true, 2},
      {"a huge name", "[[\"" + std::string(1 << 20, 'N') + "\",\"\",\"huge\",1,4,true]]", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The prefix also matches the backup "maps.bad-1", so the backup check below speaks of this
    // case alone. Files named "map_..." do not match and stay.
    for (const auto& f : fs::directory_iterator(dir_))
      if (f.path().filename().string().rfind("maps", 0) == 0) fs::remove(f.path());
    bvt::writeDoc("maps", c.content);
    reloadMaps();
    ASSERT_EQ(G().maps.size(), builtIns() + c.readRows);
    openList();
    EXPECT_TRUE(bvt::showsText("Map List"));
    tap(kListExitX, kFootY + 4);
    advance(5);
    setInfo("Fresh", "");
    save();
    json list = stored("maps");
    // The save appends to the rows that could be read: of the six elements of wrong types two are
    // kept, which makes three with "Fresh".
    ASSERT_EQ(list.size(), c.readRows + 1);
    EXPECT_EQ(list.back()[2], "Fresh");
    EXPECT_EQ(docExists("maps.bad-1"), c.kept);
    if (c.kept) {
      EXPECT_EQ(bvt::readDoc("maps.bad-1"), c.content);
    }
  }
}

}  // namespace
