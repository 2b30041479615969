// The hero and map editors: what the main menu opens.
#pragma once
#include <string>
#include <vector>

#include "game/data/records.h"

namespace bv {

// ---- map editor ------------------------------------------------------------------
// The main menu's "Map Editor". Both sizes are ignored: the editor keeps one
// working map for the whole run and resumes it at every entry.
void mapGen(int xx, int yy);
// The countries that field neutral armies (units in all five tiers), in the
// country table's order: the army palette and the army dialog share it.
const std::vector<CountryId>& armyCountries();

// ---- hero editor ---------------------------------------------------------------------
// The hero browser: every hero type of the catalogue, and the way to make,
// change and delete the player's own.
void heroCreator0();

}  // namespace bv
