// The built-in hero types. A row's position is its hero-type id, stored in
// saved games and selectors, so rows are only ever appended.
#include "game/data/tables.h"

namespace bv {

void fillHeroes(Tables& t) {
  // name, country, horse, overlays, att, def, int, allowed
  t.heroes__ = {
      {"Brit", "britainball", 2, {}, 9, 8, 8, std::nullopt},
      {"Greek", "greeceball", 3, {2}, 14, 6, 6, std::nullopt},
      {"Leonidaios", "spartaball", 2, {231350, 231351, 231352}, 10, 4, 12, "greeceball"},
      {"French", "shy_franceball", 4, {5}, 8, 10, 7, "franceball"},
      {"Gambian", "gambiaball", 2, {2}, 10, 12, 4, std::nullopt},
      {"Parisball", "parisball", 4, {5, 231355, 231354}, 6, 11, 9, "franceball"},
      {"Italian", "italyball", 2, {}, 6, 14, 5, std::nullopt},
      {"Assyrian", "assyriaball", 7, {}, 11, 7, 7, std::nullopt},
      {"Murican", "usaball", 3, {}, 10, 10, 5, std::nullopt},
      {"Pole", "polandball", 1, {1}, 11, 8, 6, std::nullopt},
      {"Krakus", "krakowball", 6, {231345, 231346, 231347}, 10, 8, 8, "polandball"},
      {"Russian", "russiaball", 1, {1}, 11, 8, 6, std::nullopt},
      {"Sadkov", "novgorodball", 3, {231348, 231349}, 12, 9, 5, "russiaball"},
      {"Spanish", "spainball", 2, {2}, 14, 6, 5, std::nullopt},
      {"Ottomanball", "ottomanball", 7, {6}, 14, 6, 5, std::nullopt},
      {"Germoney", "germanball", 3, {}, 7, 9, 9, std::nullopt},
      {"Serbian", "serbiaball", 3, {1}, 9, 9, 7, std::nullopt},
      {"Belgradeball", "belgradeball", 1, {231356, 231357}, 11, 6, 9, "serbiaball"},
      {"Byzantin", "byzantineball", 3, {}, 11, 8, 6, std::nullopt},
      {"Sushiball", "japanball", 4, {5}, 11, 5, 9, std::nullopt},
  };
}

}  // namespace bv
