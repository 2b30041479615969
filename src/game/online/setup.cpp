// The online setup screen: only this device's side is chosen here, its
// country and its hero from the built-in list; the type comes from the
// fast-battle setup and online battles are always of tier 5.
#include <algorithm>

#include "game/core/arrow_slot.h"
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/data/tables.h"
#include "game/online/online.h"

namespace bv {

namespace {
const eng::Color kCyan{0, 1, 1};

// A label on the left and its value on a plate in the middle.
void row(const char* label, const std::string& value, float y, float size) {
  displayNewText(label, 120, y, "", 20, 1, eng::Align::Center);
  gui(110, 28, 240, y, "", 2).setAlpha(0.7f);
  displayNewText(value, 240, y, "", size, 1, eng::Align::Center);
}
}  // namespace

void onlineBattle() {
  auto& g = G();
  // The player's own heroes are not offered online; the next main menu
  // rebuilds the catalogue.
  g.heroes = tables().heroes__;
  g.battle = freshBattle();
  cleanImg();
  displayNewImage("img/background/menu_9.png", 240, 160);
  gui(480, 320, 240, 160, "", 1).setAlpha(0.6f);

  const int type = std::clamp(arrowSlot(5), 0, 1);
  arrowSlot(6) = 4;
  const auto list = eligibleCountries(type, 5);
  const int n = (int)list.size();
  arrowSlot(1) = std::clamp(arrowSlot(1), 0, std::max(0, n - 1));
  const int nh = (int)g.heroes.size();
  arrowSlot(9) = std::clamp(arrowSlot(9), 0, std::max(0, nh - 1));

  iconButton("img/exit.png", 22, 22, [] { fastBattle(); });
  if (n > 0 && nh > 0) iconButton("img/accept.png", 458, 22, [] { lobbyBattle(); });

  row("Type", kArmyTypeNames[type], 30, 20);
  row("Tier", "5", 66, 24);

  displayNewText("Country", 240, 110, "", 20, 1, eng::Align::Center);
  if (n == 0) {
    displayNewText("No country fits this type and tier.", 240, 150, "", 16, 1, eng::Align::Center)
        .setFill(1, 0.85f, 0.3f);
  } else {
    drawCountryChoice(list, arrowSlot(1), 240, 146);
    g.lobby.selectedCountry = list[arrowSlot(1)];
  }
  displayArrows(240, 146, 2, onlineBattle, 1, n - 1, kCyan);

  if (nh > 0) {
    const HeroType& h = g.heroes[arrowSlot(9)];
    drawHeroPicture(h, 210, 238);
    drawHeroStats(h, 292, 228);
  }
  displayArrows(240, 238, 3, onlineBattle, 9, nh - 1, kCyan);
}

}  // namespace bv
