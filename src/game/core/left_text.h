// A text block whose left edge stands at x (its lines flush left), centred
// on y, in layer 1: the labels and values of the dialogs' left-aligned rows.
#pragma once
#include <string>

#include "game/core/basic.h"

namespace bv {

inline eng::Obj leftText(const std::string& text, float x, float y, float size) {
  eng::Obj t = displayNewText(text, x, y, "", size, 1, eng::Align::Left);
  t.setX(x + t.contentWidth() / 2);
  return t;
}

}  // namespace bv
