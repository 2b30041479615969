// A tap on a hero's body on the map; selecting and the hero's information come with the
// hero screens.
// This file stands alone so that it can be replaced whole.
#include "game/scenario/scenario.h"

namespace bv {

bool scHeroTouch(const ScTouch&) { return true; }

}  // namespace bv
