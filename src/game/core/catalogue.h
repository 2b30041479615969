// The hero catalogue and the map list, built from the built-in tables and
// the player's files.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/data/records.h"

namespace bv {

// What the hero editor can give a stat: at least 3, and at most 25 less
// the two others' least.
constexpr int kHeroStatMin = 3;
constexpr int kHeroStatMax = 19;

// The built-in hero types followed by the player's (stats clamped into what
// the hero editor can make: a stat edited by hand to millions would overflow
// the battle's mana sums).
void reloadHeroes();
// Catalogue positions (1-based, in order) of the hero types that can lead a
// country: its own or allowed country is that one.
std::vector<int> heroesOfCountry(const CountryId& c);
void reloadMaps();
// Reads the file "map_" + key; nothing when missing or of the wrong shape.
std::optional<MapFile> loadMapFile(const std::string& key);
// The city list of a grid: one record per castle cell, columns then rows.
std::vector<ScenarioCity> citiesOfGrid(const std::vector<std::vector<MapCell>>& grid);
// A typed map name made safe for a file key. Names that differ only in what
// a key cannot keep give the same key: the map editor's save then adds a
// number (see mapeditor_files).
std::string mapKeyOf(const std::string& typedName);

}  // namespace bv
