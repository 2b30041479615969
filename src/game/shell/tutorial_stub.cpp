// Stand-in for the guided tutorial until it is built: a short notice with a
// way back. The tutorial flag is left alone, so the welcome question stays.
#include "game/core/basic.h"
#include "game/shell/menu.h"

namespace bv {

void startTutorial() {
  cleanImg();
  displayNewImage("img/background/menu_4.png", 240, 160);
  gui(300, 120, 240, 150, "", 1);
  displayNewText("The tutorial is on its way!", 240, 130, "", 22, 1, eng::Align::Center);
  newButton(240, 180, "Back", 20, "", menuDs, 120);
}

}  // namespace bv
