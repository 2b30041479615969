/*
 * Returns to the menu through one installed function pointer, logging a line while none is set,
 * and saves the settings.
 */
#include "game/core/menu_route.h"

#include "engine/services.h"
#include "game/core/state.h"
#include "game/core/storage.h"

namespace bv {

namespace {
void (*gShowMenu)() = nullptr;
}

void setMenuRoute(void (*showMenu)()) { gShowMenu = showMenu; }

void menuDs() {
  if (gShowMenu)
    gShowMenu();
  else
    eng::logLine("no main menu to return to");
}

void endTutorial() {
  // Must precede saveConfig(), which writes the record as it stands.
  G().config["Tutorial"] = 26;
  saveConfig();
  menuDs();
}

void saveConfig() { saveTable(toJson(G().config), "cfg"); }

}  // namespace bv
