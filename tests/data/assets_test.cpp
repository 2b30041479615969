// Every picture and sound the data can make the game load is drawn by the
// art generator. The assets folder comes from BRV_ASSETS (set by CTest).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/data/tables.h"

namespace {

namespace fs = std::filesystem;
using bv::tables;

std::set<std::string> pathsTheDataNames() {
  const auto& t = tables();
  std::set<std::string> p;
  for (const auto& [id, rec] : t.countries) {
    std::vector<std::string> folders{id};
    if (!rec.alt.empty()) folders.push_back(rec.alt.front());
    for (const auto& f : folders) {
      const int pictures = std::max<int>(1, (int)rec.units.size());
      // A facing-left folder holds the hero body and the fallen ball.
      const int n = f == id ? pictures : 1;
      for (int i = 1; i <= n; ++i) p.insert("img/countries/" + f + "/" + std::to_string(i) + ".png");
      p.insert("img/countries/" + f + "/dead.png");
    }
    if (!rec.buildings.empty()) {
      p.insert("img/countries/" + id + "/city_bg.png");
      for (const auto& [key, b] : rec.buildings)
        p.insert("img/countries/" + id + "/city_" + key + ".png");
    }
    for (const auto& u : rec.units) {
      if (!u.sound) continue;
      const bool single = *u.sound == "gun" || *u.sound == "explode";
      for (int n = 1; n <= (single ? 1 : 3); ++n)
        p.insert("sounds/" + *u.sound + "-" + std::to_string(n) + ".wav");
    }
  }
  for (const auto& [id, tiers] : t.archers)
    for (int tier : tiers) p.insert("img/distance/" + id + "_" + std::to_string(tier) + ".png");
  for (int id = 1; id <= (int)t.spells.size(); ++id) {
    p.insert("img/spells/" + std::to_string(id) + ".png");
    if (!t.spells[id - 1].icon.empty()) p.insert("img/spells/" + t.spells[id - 1].icon + ".png");
  }
  for (int id = 1; id <= (int)t.items.size(); ++id)
    p.insert("img/items/" + std::to_string(id) + ".png");
  for (int n = 1; n <= (int)t.horses.size(); ++n)
    p.insert("img/horses/" + std::to_string(n) + ".png");
  for (int a = 1; a <= 5; ++a) p.insert("img/attributes/" + std::to_string(a) + ".png");
  for (const auto& h : t.heroes__)
    for (int a : h.attr) p.insert("img/attributes/" + std::to_string(a) + ".png");
  for (const auto& g : t.grounds) p.insert("img/maps/" + g.battleground + ".png");
  // The scenario screens: selection, map view with every edge piece and
  // object an editor can place, side panel and result screen.
  for (const char* fixed :
       {"img/background/menu_8.png", "img/background/end_1.png", "img/exit.png", "img/accept.png",
        "img/arrow.png", "img/arrow_glow.png", "img/flag.png", "img/turn.png", "img/alliance.png", "img/map/ground.png",
        "img/map/ground_i.png", "img/map/ground_i2.png", "img/map/ground_i3.png",
        "img/map/ground_b.png", "img/map/ground_c.png", "img/gui_320x160_1.png",
        "img/gui_320x160_2.png"})
    p.insert(fixed);
  for (int k = 1; k <= 5; ++k) p.insert("img/map/environment/" + std::to_string(k) + ".png");
  for (int k = 1; k <= 10; ++k) p.insert("img/map/building/" + std::to_string(k) + ".png");
  // Map tiles of the objects and obstacles the built-in maps use.
  for (const auto& [file, m] : t.a_maps)
    for (const auto& col : m.grid)
      for (const auto& c : col) {
        if (c.env > 0) p.insert("img/map/environment/" + std::to_string(c.env) + ".png");
        if (c.code > 0 && c.code <= 10)
          p.insert("img/map/building/" + std::to_string(c.code) + ".png");
      }
  return p;
}

TEST(Assets, EveryPathTheDataNamesExists) {
  const char* dir = std::getenv("BRV_ASSETS");
  if (!dir || !fs::exists(fs::path(dir) / "manifest.txt"))
    GTEST_SKIP() << "assets not generated yet (BRV_ASSETS or manifest.txt missing)";
  int missing = 0;
  for (const auto& rel : pathsTheDataNames())
    if (!fs::is_regular_file(fs::path(dir) / rel)) {
      ADD_FAILURE() << "missing " << rel;
      if (++missing > 40) break;  // enough to see the pattern
    }
}

// The generator draws each item from the name beside its drawing and writes
// those names by item id: every picture shows the item the catalogue names.
TEST(Assets, EveryItemPictureShowsTheCataloguesItem) {
  const char* dir = std::getenv("BRV_ASSETS");
  std::ifstream in(dir ? fs::path(dir) / "img/items/names.txt" : fs::path());
  if (!in) GTEST_SKIP() << "assets not generated yet (BRV_ASSETS or img/items/names.txt missing)";
  std::vector<std::string> drawn;
  for (std::string line; std::getline(in, line);) drawn.push_back(line);
  const auto& items = tables().items;
  ASSERT_EQ(drawn.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(drawn[i], items[i].name) << "item " << i + 1;
}

// The path list itself must cover the cases the game loads, or the check
// above passes on nothing.
TEST(Assets, PathListCoversTheSpecialCases) {
  const auto p = pathsTheDataNames();
  for (const char* must :
       {"img/countries/parisball/alt/1.png", "img/countries/parisball/alt/dead.png",
        "img/countries/polandball/5.png", "img/countries/gambiaball/city_5.png",
        "img/countries/spartaball/1.png", "img/distance/usaball_5.png",
        "img/distance/japanball_4.png", "img/spells/acurated.png", "img/spells/17.png",
        "img/items/16.png", "img/horses/7.png", "img/attributes/231357.png",
        "img/maps/snow.png", "sounds/punch-3.wav", "sounds/gun-1.wav", "img/map/ground_c.png",
        "img/map/building/10.png"})
    EXPECT_TRUE(p.count(must)) << must;
  for (const char* mustNot : {"sounds/gun-2.wav", "img/countries/usaball/city_bg.png",
                              "img/countries/parisball/2.png", "img/distance/polandball_5.png"})
    EXPECT_FALSE(p.count(mustNot)) << mustNot;
}

}  // namespace
