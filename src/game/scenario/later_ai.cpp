// The scenario's computer player; until it plays, a computer's turn waits for the
// end-turn icon like a person's.
// This file stands alone so that it can be replaced whole.
#include "game/scenario/scenario.h"

namespace bv {

void aiTurn() {}

}  // namespace bv
