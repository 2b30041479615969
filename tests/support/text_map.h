// Scenario maps drawn as text, for the scenario tests and the benchmarks.
//
// One string per row (y = 1 at the top), one character per column:
//   .  open ground     T  trees (an obstacle)
//   1-4 castle of that owner (city ids in column-then-row order)
//   m  mine            B  Tower of Babel      X  capture base
//   c  chest of class 1, i  chest holding item 1
//   b  spell tower of buffs                   w  a neutral army (italyball tier 2)
//
//   textMap({"1........", ".........", ... , "........2"})
#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/scenario/scenario.h"

namespace bvt {

inline bv::MapFile textMap(const std::vector<std::string>& rows, int mode = 1,
                           bv::GameDate hold = {}) {
  const int h = (int)rows.size(), w = (int)rows[0].size();
  bv::MapFile m;
  m.grid.assign(w, std::vector<bv::MapCell>(h));
  int city = 1;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      bv::MapCell c = bv::MapCell::fresh();
      switch (rows[y][x]) {
        case 'T': c.env = 1; break;
        case '1': case '2': case '3': case '4':
          c.code = 1;
          c.owner = rows[y][x] - '0';
          c.data = (double)city;
          m.cities.push_back({c.owner.value(), city, "polandball", {"1", "m"}, {8, 6, 5, 3, 1}, {}, {}});
          ++city;
          break;
        case 'm': c.code = 3; break;
        case 'B': c.code = 9; break;
        case 'X':
          c.code = 4;
          c.data = hold;
          c.owner = 0;
          m.mode = {mode, x + 1, y + 1};
          break;
        case 'c': c.code = 10; c.data = 2.0; c.owner = 1; break;
        case 'i': c.code = 10; c.data = 1.0; c.owner = 1; break;
        case 'b': c.code = 6; c.data = 1.0; c.owner = 0; break;
        case 'w': c.code = 843; c.data = bv::WildArmy{"italyball", 2, 1, 15, 1}; break;
        default: break;
      }
      m.grid[x][y] = c;
    }
  if (m.mode.x == 0) m.mode.mode = mode;
  return m;
}

// A square map of the given size scattered from the seed: castles for each
// of the owners, trees, mines, neutral armies, chests and Towers of Babel,
// as many as 64 x 64 holds (4 castles an owner, 600 trees, 24 mines, 16
// armies, 12 chests, 2 towers) scaled to its area, at least one of each and
// two mines. Nothing stands on the bottom row or right above another object.
inline std::vector<std::string> scatteredRows(int size, uint64_t seed, int owners = 4) {
  std::mt19937 rng(seed);
  std::vector<std::string> rows(size, std::string(size, '.'));
  auto scaled = [size](int at64, int least) { return std::max(least, at64 * size * size / 4096); };
  auto put = [&](char c, int n) {
    for (int placed = 0; placed < n;) {
      int x = (int)(rng() % size), y = (int)(rng() % (size - 1));
      if (rows[y][x] != '.' || rows[y + 1][x] != '.' || (y > 0 && rows[y - 1][x] != '.')) continue;
      rows[y][x] = c;
      ++placed;
    }
  };
  for (int owner = 1; owner <= owners; ++owner) put((char)('0' + owner), scaled(4, 1));
  put('T', scaled(600, 1));
  put('m', scaled(24, 2));
  put('w', scaled(16, 1));
  put('c', scaled(12, 1));
  put('B', scaled(2, 1));
  return rows;
}

}  // namespace bvt
