// One country's unit sheet for the designers: the five units' stats and
// ranged tiers, the country's averages in colour classes and the averages of
// every five-unit country for comparison.
#include <algorithm>
#include <array>
#include <string>

#include "engine/services.h"
#include "game/core/basic.h"
#include "game/credits/credits.h"
#include "game/data/tables.h"

namespace bv {

namespace {

struct Column {
  const char* title;
  float x;
};
// The first four follow the order of statsOf, since the rows pair stat k with column k; the fifth
// is addressed as kColumns[4] for the ranged marks and counts. Reordering one side alone would put
// numbers under the wrong title.
const Column kColumns[5] = {
    {"Attack", 100}, {"Defense", 170}, {"Accuracy", 250}, {"Speed", 320}, {"Archer", 380}};

constexpr float kRowY = 90, kRowStep = 38, kAverageY = 270, kGlobalY = 300;

std::array<int, 4> statsOf(const UnitType& u) { return {u.att, u.def, u.acc, u.sp}; }

// Cut, not rounded, to two decimals; exact decimals stay what they are.
double cut2(double v) { return static_cast<double>(floorExact(v * 100)) / 100; }

// The checks run from the top down, which leaves the band from 10 up to but not including 15 for
// the last return: 15 is green, 14.8 and 10 are yellow, 9.8 is red.
eng::Color averageColour(double v) {
  if (v >= 25) return {0, 1, 1};
  if (v >= 15) return {0, 1, 0};
  if (v < 10) return {1, 0, 0};
  return {1, 1, 0};
}

eng::Color rangedColour(size_t n) {
  if (n >= 3) return {0, 1, 1};
  if (n == 2) return {0, 1, 0};
  if (n == 0) return {1, 0, 0};
  return {1, 1, 0};
}

// A country without an entry in archers counts 0 ranged tiers; find is used because a const map
// has no operator[].
size_t rangedCount(const CountryId& id) {
  auto it = tables().archers.find(id);
  return it == tables().archers.end() ? 0 : it->second.size();
}

void columns() {
  for (const Column& c : kColumns) {
    float w = 0, h = 0;
    eng::measureText(c.title, 16, &w, &h);
    panelPicture(std::max(52.0f, w + 10), 272, c.x, 174, 2);
    displayNewText(c.title, c.x, 52, "", 16, 1, eng::Align::Center);
  }
}

// A unit row; a tier the country lacks stays blank.
void unitRow(const CountryId& country, int tier) {
  const UnitType* u = unitType(country, tier);
  if (!u) return;
  // Tier 1 sits at 90 and tier 5 at 90 + 38 * 4 = 242, which keeps clear of the averages at 270.
  float y = kRowY + kRowStep * (tier - 1);
  std::string t = std::to_string(tier);
  displayNewImage("img/countries/" + country + "/" + t + ".png", 48, y).setScale(0.7f, 0.7f);
  std::array<int, 4> s = statsOf(*u);
  for (int k = 0; k < 4; ++k)
    displayNewText(s[k], kColumns[k].x, y, "", 12, 1, eng::Align::Center);
  const char* mark = isArcher(country, tier) ? "img/accept.png" : "img/exit.png";
  displayNewImage(mark, kColumns[4].x, y).setScale(0.7f, 0.7f);
}

void averageRow(const CountryId& country) {
  displayNewText("Averange", 46, kAverageY, "", 10, 1, eng::Align::Center);
  std::array<double, 4> sum{};
  // The parameter hides the lookup function of the same name, hence the bv:: prefix. An unknown id
  // leaves the sums at 0.
  const CountryRecord* rec = bv::country(country);
  if (rec)
    for (const UnitType& u : rec->units) {
      std::array<int, 4> s = statsOf(u);
      for (int k = 0; k < 4; ++k) sum[k] += s[k];
    }
  for (int k = 0; k < 4; ++k) {
    // Divides by the five tiers, not by the units found: attacks of 10, 20 and 30 alone give 60 /
    // 5 = 12, yellow. Whole stats over 5 leave at most one decimal, so there is nothing for cut2
    // to cut.
    double avg = sum[k] / 5;
    displayNewText(avg, kColumns[k].x, kAverageY, "", 12, 1, eng::Align::Center)
        .setFill(averageColour(avg));
  }
  size_t ranged = rangedCount(country);
  displayNewText(static_cast<double>(ranged), kColumns[4].x, kAverageY, "", 12, 1,
                 eng::Align::Center)
      .setFill(rangedColour(ranged));
}

// Over the countries with all five units; 0 everywhere when there are none.
void globalRow() {
  displayNewText("Global avg", 46, kGlobalY, "", 10, 1, eng::Align::Center);
  std::array<double, 4> sum{};
  int units = 0, full = 0;
  for (const auto& [id, rec] : tables().countries) {
    if (rec.units.size() != 5) continue;
    ++full;
    for (const UnitType& u : rec.units) {
      std::array<int, 4> s = statsOf(u);
      for (int k = 0; k < 4; ++k) sum[k] += s[k];
      ++units;
    }
  }
  size_t ranged = 0;
  for (const auto& [id, tiers] : tables().archers) ranged += tiers.size();
  // With no full country the divisor would be 0, so the counts are tested before dividing.
  // Otherwise the mean is cut: a sum of 62 over 15 units is 4.133..., passed on as 4.13.
  for (int k = 0; k < 4; ++k)
    displayNewText(units ? cut2(sum[k] / units) : 0, kColumns[k].x, kGlobalY, "", 12, 1,
                   eng::Align::Center);
  displayNewText(full ? cut2(static_cast<double>(ranged) / full) : 0, kColumns[4].x, kGlobalY,
                 "", 12, 1, eng::Align::Center);
}

}  // namespace

void doShowoff(const CountryId& country) {
  cleanImg();
  gui(480, 320, 240, 160, firstToUpper(country), 1);
  columns();
  for (int tier = 1; tier <= 5; ++tier) unitRow(country, tier);
  averageRow(country);
  globalRow();
}

}  // namespace bv
