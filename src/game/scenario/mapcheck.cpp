// Whether a map file can be played as a scenario. The map editor and a hand
// edit can both leave maps the rules cannot handle (a hero placed outside
// the map or on an object, a castle without its city, an owner number
// skipped, numbers the rules would overflow on); the selection screen shows
// why instead of starting them, and the editor's save says the same.
#include <algorithm>
#include <map>
#include <set>

#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {

std::vector<int> mapOwners(const MapFile& m) {
  std::set<int> owners;
  for (const ScenarioCity& c : m.cities) owners.insert(c.owner);
  return {owners.begin(), owners.end()};
}

namespace {

bool knownCode(int code) { return (code >= 0 && code <= 10) || code == 843; }

int specialSpells() {
  int n = 0;
  for (const SpellRecord& s : tables().spells) n += s.category == 3;
  return n;
}

std::string ownerProblem(const std::vector<int>& owners) {
  if (!owners.empty() && owners.front() < 1) return "A castle belongs to no player.";
  if (owners.size() < 2) return "A scenario needs the castles of two players or more.";
  if ((int)owners.size() > kMaxPlayers)
    return "A scenario is for 2 to " + std::to_string(kMaxPlayers) +
           " players: this map's castles have " + std::to_string(owners.size()) + " owners.";
  for (int i = 0; i < (int)owners.size(); ++i)
    if (owners[i] != i + 1) return "The castles' owners skip a player number.";
  return "";
}

// The problem of the object on cell (x, y), 1-based ("" when fine).
std::string objectProblem(const MapFile& m, int x, int y, int players) {
  const MapCell& c = m.grid[x - 1][y - 1];
  if (!knownCode(c.code)) return "A map object has an unknown code.";
  const Tables& t = tables();
  switch (c.code) {
    case 1: {
      // The owner's starting hero may stand below any of its castles.
      if (y == (int)m.grid[x - 1].size())
        return "A castle stands on the bottom row: its hero would have no cell.";
      const MapCell& below = m.grid[x - 1][y];
      if (below.env != 0 || below.code != 0)
        return "The cell below a castle must be open ground: its hero starts there.";
      break;
    }
    case 4:
      if (c.owner && (*c.owner < 0 || *c.owner > players))
        return "The capture base is held by a player the map does not have.";
      break;
    case 6: {
      int kind = cellKind(c);
      int pick = c.owner.value_or(0);
      if (kind < 1 || kind > 3 || (kind == 3 && (pick < 0 || pick > specialSpells())))
        return "A spell tower has an unknown kind or spell.";
      break;
    }
    case 10: {
      int kind = cellKind(c), what = c.owner.value_or(0);
      bool ok = (kind == 1 && what >= 1 && what <= (int)t.items.size()) ||
                (kind == 2 && t.i_c_colors.count(what));
      if (!ok) return "A chest holds an unknown item.";
      break;
    }
    case 843:
      if (auto* w = std::get_if<WildArmy>(&c.data)) {
        const CountryRecord* cr = country(w->country);
        if (!cr || (int)cr->units.size() < w->tier)
          return "A neutral army's country has no orblings of its tier.";
        constexpr int lo = kNeutralAmounts[0], hi = kNeutralAmounts[std::size(kNeutralAmounts) - 1];
        if (w->amount < lo || w->amount > hi)
          return "A neutral army must have from " + std::to_string(lo) + " to " + std::to_string(hi) +
                 " soldiers.";
      } else {
        return "A neutral army has no soldiers.";
      }
      break;
  }
  return "";
}

}  // namespace

std::string mapProblem(const MapFile& m) {
  const int w = (int)m.grid.size();
  const int h = w ? (int)m.grid[0].size() : 0;
  if (w < 9 || h < 9) return "This map is too small: a scenario needs at least 9 x 9 cells.";
  std::vector<int> owners = mapOwners(m);
  if (std::string p = ownerProblem(owners); !p.empty()) return p;
  const int players = (int)owners.size();

  std::map<int, int> castlesOfCity;
  for (int x = 1; x <= w; ++x)
    for (int y = 1; y <= h; ++y) {
      const MapCell& c = m.grid[x - 1][y - 1];
      if (std::string p = objectProblem(m, x, y, players); !p.empty()) return p;
      if (c.code != 1) continue;
      int id = cellCityId(c);
      ++castlesOfCity[id];
      auto named = std::count_if(m.cities.begin(), m.cities.end(),
                                 [&](const ScenarioCity& s) { return s.cityid == id; });
      if (named == 0) return "A castle has no city.";
      if (named > 1) return "Two cities share one castle's number.";
      auto city = std::find_if(m.cities.begin(), m.cities.end(),
                               [&](const ScenarioCity& s) { return s.cityid == id; });
      if (city->owner != c.owner.value_or(0)) return "A castle and its city name different owners.";
    }
  for (const ScenarioCity& s : m.cities) {
    if (castlesOfCity[s.cityid] != 1) return "A city has no castle of its own.";
    // Weekly growth adds to the stock: it starts within bounds.
    for (int n : s.buyable)
      if (n < 0 || n > kMaxStock)
        return "A castle's dwellings must sell from 0 to " + std::to_string(kMaxStock) +
               " orblings a tier.";
  }
  return "";
}

}  // namespace bv
