// The start of an online battle: this device's choice on side 1, the other
// device's on side 2, the shared sizes; then an ordinary fast battle that
// each device fights on its own.
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/online/online.h"

namespace bv {

void startOnlineBattle(const CountryId& country, int hero, const std::array<int, 5>& sizes) {
  auto& g = G();
  cleanImg();
  auto [h1, h2] = addFastBattleHeroes(g.lobby.hero, hero);
  g.battle = freshBattle();
  g.battle->ground = randomGround();
  prepareBattle3(h1, h2, g.lobby.selectedCountry, country, sizes);
  // The computer player first acts after the first turn end.
  displayBattle();
}

}  // namespace bv
