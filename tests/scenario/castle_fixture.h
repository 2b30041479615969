// The castle screen's tests: the small map started, player 1 to move, its
// city 1 (castle at (1, 1), polandball) with helpers to open the screen past
// its one-second guard, find what it shows and build touches as the
// computer player does.
#pragma once
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/data/tables.h"
#include "game/scenario/alliances.h"
#include "game/scenario/castle.h"
#include "scenario_fixture.h"

namespace bv {
// Readable failures for armies.
inline void PrintTo(const ArmySlot& s, std::ostream* os) {
  *os << "{" << s.country << ", " << s.tier << ", " << s.count << "}";
}
inline void PrintTo(const SlideCell& c, std::ostream* os) { *os << "{" << c.slot << ", " << c.row << "}"; }
}  // namespace bv

namespace bvt {

class CastleTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    build(smallMap());
  }
  static bv::ScCity& city(int id = 1) { return *bv::cityById(id); }
  static bv::ScenarioPlayer& player(int id = 1) { return *bv::playerById(id); }
  static bv::ScenarioHero& hero(int n) { return bv::G().sc_heroes[n]; }
  // Player 1's first hero steps into the castle of city 1.
  static bv::ScenarioHero& heroInCastle(int n = 0) {
    hero(n).pos = bv::castleOf(1);
    return hero(n);
  }
  // The castle screen, one second later (the guard lets touches through).
  void open(int cityid = 1) {
    bv::displayCastleSC(cityid);
    advance(1000);
  }
  // Building pictures in draw order: their keys.
  static std::vector<std::string> buildingKeys() {
    std::vector<std::string> out;
    for (const Shown& s : images())
      if (s.path.find("/city_") != std::string::npos && s.path.find("city_bg") == std::string::npos)
        out.push_back(s.obj.str("key"));
    return out;
  }
  static const bv::CityBuilding& place(const std::string& key, const bv::CountryId& c = "polandball") {
    return bv::country(c)->buildings.at(key);
  }
  static void tapBuilding(const std::string& key) {
    const bv::CityBuilding& b = place(key);
    tap((float)b.x, (float)b.y);
  }
  // A touch built in code, ended, with the given fields.
  static bv::ScTouch built(int cityid, int tier = 0, std::string key = "") {
    bv::ScTouch e;
    e.phase = eng::Phase::Ended;
    e.touchType = "AI";
    e.cityid = cityid;
    e.tier = tier;
    e.key = std::move(key);
    return e;
  }
  static bv::ScTouch cell(int slot, int row, int cityid = 1) {
    bv::ScTouch e = built(cityid);
    e.pos = {slot, row};
    return e;
  }
  static bv::ScTouch portrait(int hid, int cityid = 1) {
    bv::ScTouch e = built(cityid);
    e.hid = hid;
    return e;
  }
  static bool onScenarioScreen() { return findImage("img/turn.png") != nullptr; }
  static bool onCastleScreen() { return findImage("/city_bg.png") != nullptr; }
  // The image at (x, y) whose path ends in suffix.
  static std::optional<Shown> imageAt(const std::string& suffix, float x, float y) {
    for (const Shown& s : images())
      if (s.path.size() >= suffix.size() &&
          s.path.compare(s.path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
          std::fabs(s.x - x) < 1 && std::fabs(s.y - y) < 1)
        return s;
    return std::nullopt;
  }
};

inline bv::ArmySlot stack(int tier, int count, const bv::CountryId& c = "polandball") {
  return {c, tier, count};
}

}  // namespace bvt
