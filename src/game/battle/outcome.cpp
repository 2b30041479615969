// The end of a battle. A fast battle shows its result screen: the winner's
// portrait over a cheering crowd, the loser's fallen, the result line and an
// exit to the main menu. A scenario battle reports and writes back
// (scenario_outcome.cpp).
#include <string>

#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "game/core/menu_route.h"
#include "game/data/tables.h"

namespace bv {
namespace {

bool hasStack(const Battle& b, int side) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 11; ++c)
      if (b.cell(r, c) && b.cell(r, c)->side == side) return true;
  return false;
}

// The hero type leading a side of a fast battle (row found by id, last match).
const HeroType* fastHeroType(int heroId) {
  auto& g = G();
  const FastBattleHero* row = nullptr;
  for (auto& h : g.heroes_)
    if (h.id == heroId) row = &h;
  if (row && row->hid >= 1 && row->hid <= (int)g.heroes.size()) return &g.heroes[row->hid - 1];
  if (!g.heroes.empty()) return &g.heroes[0];
  return nullptr;
}

// Portrait, crowd and fallen are all drawn at half size; the crowd stands
// shoulder to shoulder (one picture's width apart) under the result line.
constexpr float kHalf = 0.5f;
constexpr float kCrowdStep = 32.0f * kHalf;  // country pictures are 32 px

std::string picture(const CountryId& c, const std::string& file) {
  return "img/countries/" + c + "/" + file;
}

void fastResult() {
  auto& g = G();
  const Battle& b = *g.battle;
  const HeroType* t1 = fastHeroType(b.hero[0]);
  const HeroType* t2 = fastHeroType(b.hero[1]);
  CountryId c[2] = {t1 ? t1->country : "", t2 ? t2->country : ""};
  int winner = hasStack(b, 1) ? 1 : 2;
  int loser = 3 - winner;

  cleanImg();
  displayNewImage("img/background/end_1.png", 240, 160);
  eng::Obj portrait = displayNewImage(picture(c[winner - 1], "1.png"), 240, 100);
  portrait.setScale(kHalf, kHalf);

  // The crowd and the line speak of the country a hero fights for.
  const HeroType* types[2] = {t1, t2};
  for (int s = 0; s < 2; ++s)
    if (types[s] && types[s]->allowed) c[s] = *types[s]->allowed;
  const CountryId& win = c[winner - 1];
  const CountryId& lose = c[loser - 1];

  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 11; ++k) {
      eng::Obj o = displayNewImage(picture(win, "1.png"), 240 + (k - 5) * kCrowdStep,
                                   216 + r * kCrowdStep);
      o.setScale(kHalf, kHalf);
    }
  for (int k = 0; k < 3; ++k) {
    eng::Obj o = displayNewImage(picture(lose, "dead.png"), 120 + k * 120.0f, 320 - kCrowdStep / 2);
    o.setScale(kHalf, kHalf);
  }
  std::string line = firstToUpper(lose) + " (Player " + std::to_string(loser) + ") lost with " +
                     firstToUpper(win) + " (Player " + std::to_string(winner) + ")";
  outlined(displayFittedText(line, 240, 160, 20, 470, 60));  // over sky and hills

  Battle shortForm;
  shortForm.shortForm = true;
  g.battle = shortForm;

  eng::Obj exit = displayNewImage("img/exit.png", 20, 20);
  exit.setHandler([](const eng::Touch& t) {
    if (t.phase == eng::Phase::Ended) menuDs();
    return true;
  });
}

}  // namespace

void battleOutcome() {
  auto& g = G();
  if (!g.battle || g.battle->shortForm) return;
  if (const auto& hook = battleHooks().battleOver; hook && hook()) return;
  if (g.battle->mode == 2) {
    scenarioBattleOutcome();
    return;
  }
  fastResult();
}

}  // namespace bv
