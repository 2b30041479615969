// The fast-battle setup screen: its random pre-fill, the screen with its
// selectors, and the start of the battle from the choices.
#include <algorithm>
#include <string>

#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/battle/battle.h"
#include "engine/clock.h"
#include "engine/services.h"
#include "game/online/online.h"
#include "game/core/menu_route.h"
#include "game/core/catalogue.h"
#include "game/data/tables.h"

namespace bv {

namespace {

const char* const kControllerNames[4] = {"Human", "AI (Easy)", "AI (Normal)", "AI (Hard)"};
const eng::Color kCyan{0, 1, 1};

int pickHero(const std::vector<CountryId>& list, int idx) {
  int n = (int)G().heroes.size();
  if (n == 0) return 0;
  std::vector<int> fit;
  if (idx >= 0 && idx < (int)list.size()) fit = heroesOfCountry(list[idx]);
  if (fit.empty()) return eng::rnd(0, n - 1);
  return fit[eng::rnd(0, (int)fit.size() - 1)] - 1;
}

}  // namespace

// Column centres of the two sides. The hero arrows stand 108 from the centre,
// so 124 keeps side 1's outer arrow whole on the screen (and 356 side 2's).
// Two such pairs cannot share a line without their inner arrows meeting at
// the centre line, so side 2's hero row sits one arrow height lower; side 1's
// stands just clear of the country row, so side 2's stats panel still ends
// above the bottom edge.
const SetupLayout& setupLayout() {
  static const SetupLayout l{.typeY = 24, .typeLabelX = 120, .tierY = 56, .tierLabelX = 120,
                             .tierStep = 26, .countryLabelY = 121, .columnX = {124, 356},
                             .controllerY = 92, .countryY = 150, .heroY = {215, 251},
                             .heroDx = -30, .statsDx = 40, .statsDy = 6,
                             .exitX = 22, .acceptX = 458, .iconY = 22};
  return l;
}

float setupColumnX(int side) { return setupLayout().columnX[side == 1 ? 0 : 1]; }
float setupHeroY(int side) { return setupLayout().heroY[side == 1 ? 0 : 1]; }

namespace {

// The hero arrows stand 108 from their centre, all others 72.
constexpr float kArrowSpacing = 2, kHeroArrowSpacing = 3;

void drawSide(int side, const std::vector<CountryId>& list, const SetupLayout& l,
              const std::function<void()>& redraw) {
  const float cx = l.columnX[side - 1], hy = l.heroY[side - 1];
  const int countrySlot = side, heroSlot = 8 + side, ctrlSlot = 51 + side;
  int n = (int)list.size();
  if (arrowSlot(countrySlot) > n - 1) arrowSlot(countrySlot) = std::max(0, n - 1);
  if (arrowSlot(countrySlot) < 0) arrowSlot(countrySlot) = 0;

  // controller
  int ctrl = std::clamp(arrowSlot(ctrlSlot), 0, 3);
  gui(108, 26, cx, l.controllerY, "", 2).setAlpha(0.7f);  // clear of its arrows
  displayNewText(kControllerNames[ctrl], cx, l.controllerY, "", 18, 1, eng::Align::Center);
  displayArrows(cx, l.controllerY, kArrowSpacing, redraw, ctrlSlot, 1, kCyan);

  // country: previous, chosen, next
  drawCountryChoice(list, arrowSlot(countrySlot), cx, l.countryY);
  displayArrows(cx, l.countryY, kArrowSpacing, redraw, countrySlot, n - 1, kCyan);

  // hero and its stats
  auto& hs = G().heroes;
  int nh = (int)hs.size();
  if (arrowSlot(heroSlot) > nh - 1) arrowSlot(heroSlot) = std::max(0, nh - 1);
  if (arrowSlot(heroSlot) < 0) arrowSlot(heroSlot) = 0;
  if (nh > 0) {
    const HeroType& h = hs[arrowSlot(heroSlot)];
    drawHeroPicture(h, cx + l.heroDx, hy);
    drawHeroStats(h, cx + l.statsDx, hy + l.statsDy);
  }
  displayArrows(cx, hy, kHeroArrowSpacing, redraw, heroSlot, nh - 1, kCyan);
}

void drawSetupRows(const std::function<void()>& redraw) {
  const SetupLayout& l = setupLayout();
  arrowSlot(5) = std::clamp(arrowSlot(5), 0, 1);
  arrowSlot(6) = std::clamp(arrowSlot(6), 0, 4);
  displayNewText("Type", l.typeLabelX, l.typeY, "", 20, 1, eng::Align::Center);
  gui(110, 28, 240, l.typeY, "", 2).setAlpha(0.7f);
  displayNewText(kArmyTypeNames[arrowSlot(5)], 240, l.typeY, "", 20, 1, eng::Align::Center);
  displayArrows(240, l.typeY, kArrowSpacing, redraw, 5, 1, kCyan);

  const int tier = arrowSlot(6) + 1;
  displayNewText("Tier", l.tierLabelX, l.tierY, "", 20, 1, eng::Align::Center);
  for (int d = -1; d <= 1; ++d) {
    int t = tier + d;
    if (t < 1 || t > 5) continue;
    eng::Obj o =
        displayNewText((double)t, 240 + l.tierStep * d, l.tierY, "", 24, 1, eng::Align::Center);
    if (d != 0) o.setAlpha(0.6f);
  }
  displayArrows(240, l.tierY, kArrowSpacing, redraw, 6, 4, kCyan);

  displayNewText("Country", 240, l.countryLabelY, "", 20, 1, eng::Align::Center);
  auto list = eligibleCountries(arrowSlot(5), tier);
  if (list.empty())
    displayNewText("No country fits this type and tier.", 240, 190, "", 16, 1, eng::Align::Center)
        .setFill(1, 0.85f, 0.3f);
  drawSide(1, list, l, redraw);
  drawSide(2, list, l, redraw);
}

}  // namespace

void drawSetupScreen(const std::string& background, bool live) {
  const SetupLayout& l = setupLayout();
  displayNewImage(background, 240, 160);
  gui(480, 320, 240, 160, "", 1).setAlpha(0.6f);
  if (live) {
    iconButton("img/exit.png", l.exitX, l.iconY, [] { menuDs(); });
    iconButton("img/accept.png", l.acceptX, l.iconY, [] { startBattle(); });
  } else {
    displayNewImage("img/exit.png", l.exitX, l.iconY);
    displayNewImage("img/accept.png", l.acceptX, l.iconY);
  }
  drawSetupRows(live ? std::function<void()>(fastBattle) : std::function<void()>());
  // The online battle is reached only where the build switches it on.
  if (live && eng::settings().online)
    newButton(240, 303, "Fast Battle Online", 14, "", onlineBattle, 124, 24);
}

void rollFastBattle() {
  arrowSlot(5) = 1;
  arrowSlot(6) = eng::rnd(2, 4);
  auto list = eligibleCountries(arrowSlot(5), arrowSlot(6) + 1);
  int n = (int)list.size();
  if (n == 0) {
    arrowSlot(1) = arrowSlot(2) = 0;
  } else {
    arrowSlot(1) = eng::rnd(0, n - 1);
    arrowSlot(2) = arrowSlot(1);
    // With a single country both sides share it; otherwise draw until they
    // differ, with a bounded number of draws.
    for (int i = 0; n > 1 && arrowSlot(2) == arrowSlot(1); ++i)
      arrowSlot(2) = i < 64 ? eng::rnd(0, n - 1) : (arrowSlot(1) + 1) % n;
  }
  arrowSlot(9) = pickHero(list, arrowSlot(1));
  arrowSlot(10) = pickHero(list, arrowSlot(2));
  fastBattle();
}

void fastBattle() {
  auto& g = G();
  g.battle = freshBattle();
  cleanImg();
  drawSetupScreen("img/background/menu_4.png", true);
}

void startBattle() {
  auto& g = G();
  if (eligibleCountries(arrowSlot(5), arrowSlot(6) + 1).empty()) return;  // nothing to fight with
  if (g.heroes.empty()) return;
  auto [h1, h2] = addFastBattleHeroes(arrowSlot(9) + 1, arrowSlot(10) + 1);
  if (!g.battle || g.battle->shortForm) g.battle = freshBattle();
  g.battle->ground = randomGround();
  prepareBattle(h1, h2);
  displayBattle();
  aiMove();
}

}  // namespace bv
