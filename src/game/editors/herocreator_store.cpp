// The player's file "heroes": saving a made or changed hero and deleting one.
// The file is always written from the catalogue's player rows, so file and
// catalogue positions agree, and a write that fails changes nothing.
#include <algorithm>

#include "game/core/state.h"
#include "game/core/storage.h"
#include "game/data/tables.h"
#include "game/editors/herocreator.h"
#include "game/core/menu_route.h"

namespace bv {

int builtInHeroCount() { return (int)tables().heroes__.size(); }

std::vector<HeroType> playerHeroRows() {
  const auto& heroes = G().heroes;
  const size_t b = (size_t)builtInHeroCount();
  if (heroes.size() <= b) return {};
  return {heroes.begin() + (long)b, heroes.end()};
}

std::vector<CountryId> editorCountries() {
  std::vector<CountryId> out;
  for (const auto& [id, rec] : tables().countries)
    if (!rec.units.empty()) out.push_back(id);
  return out;
}

HeroType draftHero() {
  const HeroDraft& d = G().hcc;
  return HeroType{d.name, d.country, d.horse, d.attr, d.stats[0], d.stats[1], d.stats[2], std::nullopt};
}

namespace {

json rowsJson(const std::vector<HeroType>& rows) {
  json out = json::array();
  for (const HeroType& h : rows) out.push_back(toJson(h));
  return out;
}

}  // namespace

bool storeHeroes(const std::vector<HeroType>& rows) {
  // Whatever the file holds beyond what the catalogue read from it is copied
  // aside first; the file itself is only ever replaced whole, so it holds
  // either the old list or the new one at every moment.
  if (!keepListIfChanged("heroes", rowsJson(playerHeroRows()))) return false;
  if (!saveTable(rowsJson(rows), "heroes")) return false;
  auto& heroes = G().heroes;
  heroes = tables().heroes__;
  heroes.insert(heroes.end(), rows.begin(), rows.end());
  return true;
}

void heroCreatorSave() {
  GameState& g = G();
  const HeroDraft& d = g.hcc;
  if (d.stats[0] + d.stats[1] + d.stats[2] < 20) return;
  if (!country(d.country)) return;
  std::vector<HeroType> rows = playerHeroRows();
  // A changed hero moves to the end: its old row goes in the same write, so
  // a failed write leaves it where it was.
  const int b = builtInHeroCount();
  if (g.wwww > b && g.wwww <= b + (int)rows.size()) rows.erase(rows.begin() + (g.wwww - b - 1));
  rows.push_back(draftHero());
  if (!storeHeroes(rows)) {
    showCouldNotSave();
    return;
  }
  g.wwww = 0;
  menuDs();
}

void heroDelete2(int id, std::function<void()> f) {
  GameState& g = G();
  std::vector<HeroType> rows = playerHeroRows();
  const int b = builtInHeroCount();
  if (id > b && id <= b + (int)rows.size()) {
    rows.erase(rows.begin() + (id - b - 1));
    if (!storeHeroes(rows)) {
      if (f) f();
      showCouldNotSave();
      return;
    }
    // The browser shows the hero that moved into the deleted position, or
    // the first one when the last was deleted; the arrows step from it.
    g.hcc.pos = id - 1 < (int)g.heroes.size() ? id - 1 : 0;
  }
  if (f) f();
}

}  // namespace bv
