// The selectors' values live in one shared array (G().arrows), which grows
// as screens add selectors: every screen reads and writes a slot through
// here, the array grown with zeros when it is still short of it.
#pragma once
#include "game/core/state.h"

namespace bv {

inline int& arrowSlot(int i) {
  auto& a = G().arrows;
  if ((int)a.size() <= i) a.resize(i + 1, 0);
  return a[i];
}

}  // namespace bv
