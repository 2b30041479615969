// The hero editor driven as a player drives it: the game started on the full
// menu, touches by coordinates, the file "heroes" read back from the folder.
#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/core/state.h"
#include "game/core/storage.h"
#include "game/data/tables.h"
#include "game/editors/herocreator.h"
#include "support/harness.h"

namespace bvt {

using bv::json;

inline const char* const kDoneCfg = R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})";

// Screen places of the one-screen editor's selectors and the browser.
struct EditorPlaces {
  static constexpr float kRowX = 150, kCountryY = 66, kAttrY = 122, kHorseY = 174;
  static constexpr float kStatX = 214, kStatY = 218, kStatStep = 30;
};

inline json heroRow(const std::string& name, const std::string& country, int horse,
                    std::vector<int> attr, int att, int def, int in) {
  return {{"name", name}, {"country", country}, {"horse", horse}, {"attr", attr},
          {"att", att},   {"def", def},         {"int", in}};
}

class HeroEditorTest : public GameTest {
 public:  // the save table drives the fixture from its cases
  void SetUp() override {
    GameTest::SetUp();
    writeDoc("cfg", kDoneCfg);
  }
  int B() const { return (int)bv::tables().heroes__.size(); }
  std::vector<bv::CountryId> countries() const { return bv::editorCountries(); }

  // A list of rows (a braced single row would otherwise become the row itself).
  void writeHeroes(const std::vector<json>& rows) { writeDoc("heroes", json(rows).dump()); }
  json storedHeroes() { return json::parse(readDoc("heroes"), nullptr, false); }
  bool heroesFileExists() { return bv::loadTable("heroes").has_value(); }

  // Starts on the full menu and opens the browser.
  void openBrowser() {
    startGame(true);
    tapText("Hero Editor");
  }
  void tapText(const std::string& s) {
    const Shown* t = findText(s);
    ASSERT_NE(t, nullptr) << "no text \"" << s << "\" on the screen";
    tap(t->x, t->y);
  }
  bool browserShown() { return showsText("Hero Creator") && showsText("New"); }
  bool editorShown() { return showsText("Create New Hero") && showsText("Preview"); }
  bool menuShown() { return bv::G().menu == 1 && showsText("Hero Editor"); }

  // The last drawn text with this content (a coloured text is drawn over
  // its shadow).
  std::optional<Shown> topText(const std::string& s) {
    std::optional<Shown> out;
    for (const Shown& t : texts())
      if (t.text == s) out = t;
    return out;
  }
  // Arrows on one line, left to right.
  std::vector<Shown> arrowsAt(float y) {
    std::vector<Shown> out;
    for (const Shown& i : images())
      if (i.path == "img/arrow.png" && std::abs(i.y - y) < 0.5f) out.push_back(i);
    std::sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
    return out;
  }
  // The one-screen editor's stat value (0 att, 1 def, 2 int) and its arrows.
  float statY(int i) { return EditorPlaces::kStatY + EditorPlaces::kStatStep * i; }
  std::string statText(int i) {
    for (const Shown& t : texts())
      if (std::abs(t.y - statY(i)) < 0.5f && std::abs(t.x - EditorPlaces::kStatX) < 0.5f) return t.text;
    return "";
  }
  void tapStatPlus(int i) {
    auto a = arrowsAt(statY(i));
    ASSERT_EQ(a.size(), 2u);
    tap(a[1].x, a[1].y);
  }
  // New hero with the given stats, typed through the plus arrows.
  void raiseStats(int att, int def, int in) {
    const int want[3] = {att, def, in};
    for (int i = 0; i < 3; ++i)
      for (int v = 3; v < want[i]; ++v) tapStatPlus(i);
  }
  // Image paths of the hero picture parts in draw order.
  std::vector<std::string> pictureOrder() {
    std::vector<std::string> out;
    for (const Shown& i : images())
      if (i.path.find("img/horses/") == 0 || i.path.find("img/countries/") == 0 ||
          i.path.find("img/attributes/") == 0)
        out.push_back(i.path);
    return out;
  }
};

}  // namespace bvt
