// Colours the static tables hold as 0..255 channels, as the scene takes them.
#pragma once
#include <optional>

#include "engine/scene.h"

namespace bv {

// The tint of a ground (white for an id the table does not have).
eng::Color groundColour(int ground);
// An owner's colour as the table holds it: 0 is nobody's grey, and an id
// the table does not have counts as 0.
eng::Color ownerTableColour(int owner);
// The colour of an item class, when the table has one.
std::optional<eng::Color> itemClassColour(int cls);

}  // namespace bv
