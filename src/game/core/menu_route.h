// The way back to the main menu, which nearly every screen offers. The shell
// draws the menu and installs it here; the screens below the shell call
// menuDs() without knowing it.
#pragma once

namespace bv {

// What menuDs() shows; the shell installs its main menu.
void setMenuRoute(void (*showMenu)());

// Leaves whatever is on screen for the main menu (or the welcome question
// while the tutorial has not been answered).
void menuDs();

// The tutorial is done: its flag 26 goes into "cfg", which is saved, then
// the menu.
void endTutorial();

// Writes the settings record G().config to the stored file "cfg".
void saveConfig();

}  // namespace bv
