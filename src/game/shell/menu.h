// Start-up, the back key, the splash and the main menu.
#pragma once
#include <string>

#include "engine/scene.h"
#include "game/core/menu_route.h"  // menuDs, endTutorial

namespace bv {

struct StartOptions {
  bool simulator = false;
};

// Loads settings and news, sends the news request, installs the key
// listener and the application-start handler.
void startUp();
void onBackKey();
void popupFull();
bool resetTutorial(const eng::Touch& t);
void newsListener(int status, bool error, const std::string& body);
void requestNews();

// Archived options screen (reachable from code only).
void options();
void options2();
void optionsSave();

}  // namespace bv
