// The alliance icon; the alliance dialogs come with the alliances.
// This file stands alone so that it can be replaced whole.
#include "game/scenario/scenario.h"

namespace bv {

bool alliancesMenu(const ScTouch&) { return true; }

}  // namespace bv
