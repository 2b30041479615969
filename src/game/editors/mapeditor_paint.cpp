// A touch on a map cell of the editor's window: the clearing step, then the
// first tool rule that fits (a placement dialog, a removal or painting).
#include "game/editors/mapeditor.h"

namespace bv {

namespace {

// The view cells under the scroll arrows edit only where the map ends.
bool blockedByArrow(int x, int y) {
  const MapDraft& d = G().me_map2;
  int i = x - d.cx + 5, j = y - d.cy + 5;
  bool underArrow = (i == 1 && j == 5) || (i == 5 && j == 1) || (i == 9 && j == 5) ||
                    (i == 5 && j == 9);
  bool border = x == 1 || y == 1 || x == gridW() || y == gridH();
  return underArrow && !border;
}

// An object gone from a cell with whatever it held.
void clearObject(MapCell& c) {
  c.code = 0;
  c.data = std::monostate{};
  c.mineOwner.reset();
  c.owner.reset();
}

// Painting tools: write the entry into the tab's element. Every phase paints
// (the cell under a resting or moving finger shows at once); the release also
// asks for the throttled full redraw.
void paint(eng::Phase phase, MapCell& c, bool cleared) {
  const GameState& g = G();
  int tab = g.me[0], entry = g.me[1];
  int& element = tab == 1 ? c.ground : tab == 2 ? c.env : c.code;
  bool differs = element != entry;
  if (differs) {
    element = entry;
    syncBase();
  }
  bool redrawn = phase == eng::Phase::Ended && displayMapEditor();
  if ((differs || cleared) && !redrawn) displayMap();
}

}  // namespace

void editMap(eng::Phase phase, int x, int y) {
  GameState& g = G();
  if (phase == eng::Phase::Cancelled || g.wait != 0 || !inGrid(x, y)) return;
  if (blockedByArrow(x, y)) return;
  MapCell& c = cellAt(x, y);
  const int tab = g.me[0], entry = g.me[1];

  // A cell holds an environment object or an object, never both.
  bool cleared = false;
  if (tab == 2 && c.code != 0) {
    c.code = 0;
    syncBase();
    cleared = true;
  } else if (tab == 3 && c.env != 0) {
    c.env = 0;
    cleared = true;
  }

  // A dialog opens under the finger: the rest of that touch must not press
  // one of its buttons.
  auto open = [&](void (*dialog)()) {
    g.eeee = {x, y};
    dialog();
    if (phase != eng::Phase::Ended && g.wait != 0) swallowRestOfTouch();
  };
  if (tab == 3 && entry == 1) {
    open(mapEditorChoose3);
  } else if (tab == 4) {
    open(mapEditorChoose4);
  } else if (tab == 3 && entry == 4) {
    open(mapEditorChoose5);
  } else if (tab == 3 && entry == 6) {
    open(mapEditorChoose6);
  } else if (tab == 3 && entry == 10) {
    open(mapEditorChoose7);
  } else if (tab == 3 && entry == 0 && c.code == 1) {
    // The city counter stays: a city id is never handed out twice.
    clearObject(c);
    displayMap();
  } else if (tab == 3 && entry == 0 && c.code == 4) {
    clearObject(c);
    g.me_local = MapMode{1, 0, 0};
    displayMapEditoralt();
  } else if (tab == 1 || tab == 2 || (tab == 3 && (entry == 3 || entry == 9))) {
    paint(phase, c, cleared);
  } else if (cleared) {
    displayMap();
  }
}

}  // namespace bv
