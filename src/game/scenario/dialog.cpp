// The frame of the dialogs drawn over the map window.
#include "game/core/basic.h"
#include "game/scenario/scenario.h"

namespace bv {

bool openMapDialog(const std::string& title) {
  if (!displayScenario()) return false;
  // The panel covers the whole map window: what lies under it is never
  // seen, and a touch through the panel must not reach a hero or an arrow.
  cleanImg(kMapTileLayer);
  cleanImg(kMapTopLayer);
  gui(288, 288, kMapDialogX, kMapDialogY, title, 1);
  newButton(kMapDialogX, kMapDialogExitY, "Exit", 20, "", [] { displayScenarioAlt(); }, 128);
  G().dontMoveCamera = 1;
  return true;
}

}  // namespace bv
