// A fixture for the hero tests: two players on an open 9 x 9 map (castle 1,
// city 1, at (1, 1); castle 2, city 2, at (9, 8)), hero 1 of player 1 and
// hero 2 of player 2, the camera on (5, 5) so that cell (x, y) shows at
// (180 + 32x, 32y - 16), built touches and lookups of what is drawn.
#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/data/tables.h"
#include "scenario_fixture.h"

namespace bvt {

class HeroTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    saved_ = bv::tables();
    fresh();
  }
  void TearDown() override {
    bv::tablesMut() = saved_;
    ScenarioTest::TearDown();
  }
  // A new scenario on the open map; hero 1 at (4, 4) and selected.
  void fresh(const std::vector<std::string>& rows = {"1........", ".........", ".........",
                                                      ".........", ".........", ".........",
                                                      ".........", "........2", "........."}) {
    bv::G().battle.reset();
    bv::reloadHeroes();
    eng::resetScheduler();
    build(textMap(rows));
    at(1, 4, 4);
    bv::G().sc_local.selected = {4, 4};
  }
  static bv::ScenarioHero& hero(int id) { return *bv::heroById(id); }
  static void at(int id, int x, int y) { hero(id).pos = {x, y}; }
  static bv::MapCell& cell(int x, int y) { return *bv::scCell(x, y); }
  // A built move event, as the computer player sends it.
  static void step(int px, int py) {
    bv::ScTouch e;
    e.px = px;
    e.py = py;
    e.touchType = "AI";
    bv::heroMove(e);
  }
  static float sx(int x) { return bv::windowX(x - bv::G().sc_local.camera.x + 5); }
  static float sy(int y) { return bv::windowY(y - bv::G().sc_local.camera.y + 5); }
  // The move arrows drawn, as their steps.
  static std::vector<std::pair<int, int>> arrows() {
    std::vector<std::pair<int, int>> out;
    for (const Shown& s : images())
      if (s.path == "img/arrow.png" && s.obj.hasNum("px"))
        out.push_back({(int)s.obj.num("px"), (int)s.obj.num("py")});
    return out;
  }
  // The first picture whose path ends so, drawn within 4 units of (x, y).
  static std::optional<Shown> imageNear(const std::string& suffix, float x, float y) {
    for (const Shown& s : images())
      if (s.path.ends_with(suffix) && std::fabs(s.x - x) < 4 && std::fabs(s.y - y) < 4) return s;
    return std::nullopt;
  }
  // A text block that contains the piece.
  static std::string textWith(const std::string& piece) {
    for (const Shown& t : texts())
      if (t.text.find(piece) != std::string::npos) return t.text;
    return "";
  }
  bv::Tables saved_;
};

}  // namespace bvt
