// The built-in maps, drawn as rows of characters (row y = 1 at the top,
// character x = 1 at the left) with a matching row of ground digits.
//
// Object rows:            Environment:
//   .  open ground          T  trees    R  rocks    H  hills
//   1-4 castle of player    ~  water    U  ruins
//   m  mine
//   b / d  spell tower of buffs / debuffs
//   s  spell tower of every special spell, k the map's chosen special spell
//   B  Tower of Babel (safe zone)
//   c  chest with a random item of class 1, i  chest with the map's item
//   w / W  the map's weak / strong neutral army
//   X  capture base
#include <stdexcept>

#include "game/data/tables.h"

namespace bv {

namespace {

struct MapDef {
  MapListEntry entry;
  std::vector<const char*> objects;
  std::vector<const char*> ground;
  WildArmy weak, strong;
  int chestItem = 1;     // item of an 'i' chest
  int special = 0;       // spell of a 'k' tower: k-th special spell
  int mode = 1;          // game mode; 3 and 4 need an 'X'
  GameDate holdDate{};   // date written on the capture base
};

MapCell cellFor(const MapDef& d, char c, int ground) {
  MapCell cell = MapCell::fresh();
  cell.ground = ground;
  switch (c) {
    case '.': break;
    case 'T': cell.env = 1; break;
    case 'R': cell.env = 2; break;
    case 'H': cell.env = 3; break;
    case '~': cell.env = 4; break;
    case 'U': cell.env = 5; break;
    case '1': case '2': case '3': case '4':
      cell.code = 1;
      cell.owner = c - '0';  // the city id is set by the walk below
      break;
    case 'm': cell.code = 3; break;
    case 'b': cell.code = 6; cell.data = 1.0; cell.owner = 0; break;
    case 'd': cell.code = 6; cell.data = 2.0; cell.owner = 0; break;
    case 's': cell.code = 6; cell.data = 3.0; cell.owner = 0; break;
    case 'k': cell.code = 6; cell.data = 3.0; cell.owner = d.special; break;
    case 'B': cell.code = 9; break;
    case 'c': cell.code = 10; cell.data = 2.0; cell.owner = 1; break;
    case 'i': cell.code = 10; cell.data = 1.0; cell.owner = d.chestItem; break;
    case 'w': cell.code = 843; cell.data = d.weak; break;
    case 'W': cell.code = 843; cell.data = d.strong; break;
    case 'X': cell.code = 4; cell.data = d.holdDate; cell.owner = 0; break;
    default: throw std::logic_error(std::string("unknown map character ") + c);
  }
  return cell;
}

MapFile buildMap(const MapDef& d) {
  const int h = (int)d.objects.size();
  const int w = (int)std::string(d.objects[0]).size();
  MapFile m;
  m.grid.assign(w, std::vector<MapCell>(h));
  for (int y = 0; y < h; ++y) {
    const std::string row = d.objects[y], gr = d.ground[y];
    if ((int)row.size() != w || (int)gr.size() != w)
      throw std::logic_error("ragged map row in " + d.entry.key);
    for (int x = 0; x < w; ++x) m.grid[x][y] = cellFor(d, row[x], gr[x] - '0');
  }
  // Castles get their city ids, and cities their records, in the order of a
  // walk over the columns and, within each, the rows.
  int nextCity = 1;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      MapCell& cell = m.grid[x][y];
      if (cell.code == 1) {
        ScenarioCity city;
        city.owner = *cell.owner;
        city.cityid = nextCity++;
        cell.data = (double)city.cityid;
        m.cities.push_back(city);
      }
      if (cell.code == 4) {
        m.mode.x = x + 1;
        m.mode.y = y + 1;
      }
    }
  m.mode.mode = d.mode;
  return m;
}

std::vector<MapDef> mapDefs() {
  std::vector<MapDef> defs;

  // Two players, point-symmetric: a river with two fords, the Tower of
  // Babel on the island between them.
  MapDef twin;
  twin.entry = {"Twin Rivers",
                "Two rivals share a valley cut by a winding river. Beat every enemy "
                "hero and take every castle to win.",
                "twin_rivers", 1, 4, false};
  twin.objects = {
      "TT.....~~...RRT", "T.1....~~..m..T", "...m........c..", "..T...w~~....R.",
      "RR...TT..~~.b..", "...c....~..TT..", "~~.....W.....RR", "~~~~..TBT..~~~~",
      "RR.....W.....~~", "..TT..~....c...", "..b.~~..TT...RR", ".R....~~w...T..",
      "..c........m...", "T..m..~~....2.T", "TRR...~~.....TT",
  };
  twin.ground = {
      "333333331111122", "333333311111222", "333333111112221", "333331111122211",
      "333311111222111", "333111112221111", "331111122211111", "311111222111114",
      "111112221111144", "111122211111444", "111222111114444", "112221111144444",
      "122211111444444", "222111114444444", "221111144444444",
  };
  twin.weak = {"germanball", 2, 1, 15, 1};
  twin.strong = {"japanball", 3, 1, 35, 1};
  defs.push_back(twin);

  // Three players: two in the snowy north, one in the southern desert, all
  // at the same walk from the Tower of Babel in the middle.
  MapDef crowns;
  crowns.entry = {"Three Crowns",
                  "Three kingdoms meet at an old tower, with towers of spells and "
                  "guarded riches between them. Beat every rival hero and take every "
                  "castle to win.",
                  "three_crowns", 1, 4, false};
  crowns.objects = {
      "TTT.....RRR.....TTT", "T.1....m...m....2.T", "......T.....T......",
      "..m..TT.w.w.TT..m..", "RR.....~~.~~.....RR", "R..c..~~...~~..c..R",
      "...w..~.....~..w...", "HH....b..k..b....HH", "HHH..T.......T..HHH",
      "~~.....W.B.W.....~~", "~~~...TT...TT...~~~", ".~..i.........i..~.",
      "....R...d.d...R....", "..T..w.......w..T..", "TT.....m...m.....TT",
      "T.......T3T.......T", "TT.RR.........RR.TT", "TTTRR..HH.HH..RRTTT",
  };
  crowns.ground = {
      "3333311111111133333", "3333311111111133333", "3333311111111133333",
      "3333311111111133333", "3333311111111133333", "1111111111111111111",
      "1111111111111111111", "1111112222222111111", "1111112222222111111",
      "1111112222222111111", "1111112222222111111", "1111111111111111111",
      "1111111111111111111", "4444442222222444444", "4444442222222444444",
      "4444442222222444444", "4444442222222444444", "4444442222222444444",
  };
  crowns.weak = {"britainball", 2, 1, 5, 1};
  crowns.strong = {"byzantineball", 4, 1, 50, 1};
  crowns.chestItem = 13;
  crowns.special = 2;
  defs.push_back(crowns);

  // Four players in the corners; whoever holds the base in the centre on
  // the first day of the third month wins.
  MapDef heart;
  heart.entry = {"Heart of the Continent",
                 "Four nations race for the flag in the middle. Hold it on "
                 "the first day of month 3 to win.",
                 "heart_of_continent", 1, 4, false};
  heart.objects = {
      "TTT....RR...RR....TTT", "T.1.....m...m.....2.T", ".....................",
      "..m..TT..w.w..TT..m..", ".....TT.......TT.....", "RR.c....~~.~~....c.RR",
      "R......~~...~~......R", "....w..~.s.s.~..w....", "..H.......U.......H..",
      "....T...W...W...T....", "..U.....U.X.U.....U..", "....T...W...W...T....",
      "..H.......U.......H..", "....w..~.s.s.~..w....", "R......~~...~~......R",
      "RR.c....~~.~~....c.RR", ".....TT.......TT.....", "..m..TT..w.w..TT..m..",
      "T.3.....m...m.....4.T", ".....................", "TTT....RR...RR....TTT",
  };
  heart.ground = {
      "333333331111133333333", "333333331111133333333", "333333331111133333333",
      "333333331111133333333", "333333331111133333333", "333333331111133333333",
      "333333331111133333333", "333333322222223333333", "111111122222221111111",
      "111111122222221111111", "111111122222221111111", "111111122222221111111",
      "111111122222221111111", "444444422222224444444", "444444441111144444444",
      "444444441111144444444", "444444441111144444444", "444444441111144444444",
      "444444441111144444444", "444444441111144444444", "444444441111144444444",
  };
  heart.weak = {"gambiaball", 2, 1, 5, 1};
  heart.strong = {"ottomanball", 5, 1, 50, 1};
  heart.mode = 4;
  heart.holdDate = {1, 1, 3, 1};
  defs.push_back(heart);

  return defs;
}

}  // namespace

void fillMaps(Tables& t) {
  t.maps_.clear();
  t.a_maps.clear();
  t.map_guards.clear();
  for (const MapDef& d : mapDefs()) {
    t.maps_.push_back(d.entry);
    t.a_maps["map_" + d.entry.key] = buildMap(d);
    t.map_guards[d.entry.key] = {d.weak, d.strong};
  }
}

}  // namespace bv
