// A move arrow of the selected hero; the steps and what they meet come with the hero
// moves.
// This file stands alone so that it can be replaced whole.
#include "game/scenario/scenario.h"

namespace bv {

bool heroMove(const ScTouch&) { return true; }

}  // namespace bv
