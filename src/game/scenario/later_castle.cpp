// The castle screen of a city; until it exists the scenario screen stands in.
// This file stands alone so that it can be replaced whole.
#include "game/scenario/scenario.h"

namespace bv {

void displayCastleSC(int) { displayScenario(); }

}  // namespace bv
