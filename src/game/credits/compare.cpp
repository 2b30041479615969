// The designers' comparison matrix: for one tier, what each country's unit
// deals to each other's (damage / accuracy), in five classes of strength.
#include <string>
#include <vector>

#include "game/core/basic.h"
#include "game/core/state.h"
#include "game/credits/credits.h"
#include "game/data/tables.h"
#include "game/core/menu_route.h"

namespace bv {

namespace {

constexpr float kCell = 17, kCornerX = 64, kCornerY = 32;

struct Strength {
  int threshold;  // s >= threshold x f
  eng::Color cell, text;
  const char* label;
};
const Strength kClasses[5] = {
    {13, {0, 1, 1}, {0, 0, 0}, "OP"},   {11, {1, 0, 1}, {0, 0, 0}, "Pro"},
    {8, {0, 1, 0}, {0, 0, 0}, "Good"},  {6, {1, 1, 0}, {0, 0, 0}, "Avg"},
    {0, {1, 0, 0}, {1, 1, 1}, "Shit"},
};

struct Cell {
  long long damage, accuracy;
  int cls;  // index into kClasses
};

Cell cellFor(const CountryId& rowCountry, const UnitType& r, const UnitType& c, int tier) {
  const Tables& k = tables();
  double d = tier == 1 ? 1 : tier / k.CONST_TIER;
  long long damage = ceilExact((r.att * k.CONST_ATT - c.def * k.CONST_DEF) / d);
  if (isArcher(rowCountry, tier)) damage = floorExact(damage * k.CONST_ARCH);
  if (damage < 1) damage = 1;
  long long accuracy = r.acc - floorExact(c.sp / k.CONST_SPD);
  // Thresholds x f in tenths: f = 1 at tier 1, 1 + tier / 10 above.
  long long s10 = (damage + accuracy) * 10, f10 = tier == 1 ? 10 : 10 + tier;
  int cls = 4;
  for (int i = 0; i < 4; ++i)
    if (s10 >= kClasses[i].threshold * f10) {
      cls = i;
      break;
    }
  return {damage, accuracy, cls};
}

void legend() {
  for (int i = 0; i < 5; ++i) {
    float y = 32 + 34 * i;
    displayNewRect(48, 32, 24, y).setFill(kClasses[i].cell);
    displayNewText(kClasses[i].label, 24, y, "", 16, 1, eng::Align::Center)
        .setFill(kClasses[i].text);
  }
}

eng::Obj whiteCell(float x, float y) { return displayNewRect(kCell, kCell, x, y); }

}  // namespace

void compare1() {
  cleanImg();
  for (int i = 1; i <= 5; ++i)
    newButton(240, 64 + 34 * (i - 1), "Tier " + std::to_string(i), 20, "",
              [i] { tierTouch(i, compareall); }, 128);
}

void tierTouch(int tier, const std::function<void()>& next) {
  G().choose[2] = tier;  // the tier field, third of six
  if (next) next();
}

void compareall() {
  const int tier = G().choose[2];
  cleanImg();
  std::vector<std::pair<CountryId, const UnitType*>> side;
  for (const auto& [id, rec] : tables().countries)
    if (const UnitType* u = unitType(id, tier)) side.emplace_back(id, u);
  // With many countries the grid reaches down to the button's usual place;
  // it then waits right of the grid instead of hiding cells.
  float gridBottom = kCornerY + kCell * side.size() + kCell / 2;
  bool clear = gridBottom < 290 - 16;
  newButton(clear ? 112 : 408, 290, "Exit", 20, "", menuDs, 128);
  whiteCell(kCornerX, kCornerY);
  for (size_t j = 0; j < side.size(); ++j) {
    float at = kCell * (j + 1);
    whiteCell(kCornerX + at, kCornerY);
    displayNewImage("img/countries/" + side[j].first + "/1.png", kCornerX + at, kCornerY)
        .setSize(16, 16);
    whiteCell(kCornerX, kCornerY + at);
    displayNewImage("img/countries/" + side[j].first + "/1.png", kCornerX, kCornerY + at)
        .setSize(16, 16);
  }
  for (size_t i = 0; i < side.size(); ++i)
    for (size_t j = 0; j < side.size(); ++j) {
      Cell c = cellFor(side[i].first, *side[i].second, *side[j].second, tier);
      float x = kCornerX + kCell * (j + 1), y = kCornerY + kCell * (i + 1);
      whiteCell(x, y).setFill(kClasses[c.cls].cell);
      displayNewText(std::to_string(c.damage) + "/" + std::to_string(c.accuracy), x, y, "", 8,
                     1, eng::Align::Center)
          .setFill(kClasses[c.cls].text);
    }
  legend();
}

}  // namespace bv
