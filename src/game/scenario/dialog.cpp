// The frame of the dialogs drawn over the map window.
#include "game/core/basic.h"
#include "game/scenario/scenario.h"

namespace bv {

bool hideMapWindow() {
  if (!displayScenario()) return false;
  // The dialog covers the map window: what lies under it is never seen, and
  // a touch through the dialog must not reach a hero or an arrow.
  cleanImg(kMapTileLayer);
  cleanImg(kMapTopLayer);
  G().dontMoveCamera = 1;
  return true;
}

bool openMapDialog(const std::string& title) {
  if (!hideMapWindow()) return false;
  gui(288, 288, kMapDialogX, kMapDialogY, title, 1);
  scButton(kMapDialogX, kMapDialogExitY, "Exit", 20, [] { displayScenarioAlt(); }, 128);
  return true;
}

}  // namespace bv
