// The shared game tables and the values they hold when the game loads.
#include "game/core/state.h"

#include "game/data/colours.h"
#include "game/data/tables.h"

namespace bv {

GameState& G() {
  static GameState state;
  return state;
}

void resetGameState() {
  GameState& g = G();
  g = GameState{};
  // 64 selector slots at load (index 0 unused); the full main menu makes 128.
  g.arrows.assign(65, 0);
  // A stub battle record: three empty rows, side 1 to move, no heroes.
  Battle stub;
  stub.side = 1;
  stub.hero = {0, 0};
  stub.mode = 0;
  g.battle = stub;
  restoreOwnerColours();
}

void restoreOwnerColours() {
  GameState& g = G();
  for (size_t i = 0; i < g.colors.size() && i < tables().colors.size(); ++i)
    g.colors[i] = ownerTableColour((int)i);
}

}  // namespace bv
