// The four ways a scenario is won, the elimination of beaten players and
// the result screen.
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/scenario/scenario.h"
#include "game/core/menu_route.h"

namespace bv {

namespace {

bool anyoneAlive() {
  for (const ScenarioPlayer& p : G().sc_players)
    if (p.alive == 1) return true;
  return false;
}

// Eliminates every living player outside the collection; then a single
// owner left wins, and nobody left is a game without winner.
bool decide(const std::vector<int>& owners, int how) {
  for (const ScenarioPlayer& p : G().sc_players)
    if (p.alive == 1 && !isInArray(p.id, owners)) killPlayer(p.id);
  if (owners.size() == 1) {
    scEndScreen(owners[0], how);
    return true;
  }
  if (!anyoneAlive()) {
    scEndScreen(0, how);
    return true;
  }
  return false;
}

void collect(std::vector<int>& owners, int owner) {
  if (playerById(owner) && !isInArray(owner, owners)) owners.push_back(owner);
}

}  // namespace

const char* modeName(int mode) {
  static const char* const kNames[4] = {"Kill others", "Kill commanders", "Capture base", "Hold base"};
  return mode >= 1 && mode <= 4 ? kNames[mode - 1] : "";
}

bool checkGameEnded() {
  GameState& g = G();
  const int mode = g.sc_local.mode;
  std::vector<int> owners;
  if (mode == 2) {
    for (const ScenarioHero& h : g.sc_heroes)
      if (h.commander == 1) collect(owners, h.owner);
    return decide(owners, 2);
  }
  // The base counts only while it stands: an edited map may have lost it.
  const MapCell* base = scCell(g.sc_local.base.x, g.sc_local.base.y);
  if (base && base->code == 4) {
    int holder = base->owner.value_or(0);
    if (mode == 3 && holder != 0) {
      scEndScreen(holder, 3);
      return true;
    }
    const auto* hold = std::get_if<GameDate>(&base->data);
    if (mode == 4 && hold && *hold == g.sc_local.date) {
      if (holder != 0) {
        scEndScreen(holder, 4);
        return true;
      }
      eng::logLine("total failure! nobody holds base");
    }
  }
  for (const ScenarioHero& h : g.sc_heroes) collect(owners, h.owner);
  for (const ScCity& c : g.sc_cities) collect(owners, c.owner);
  return decide(owners, 1);
}

void killPlayer(int id) {
  GameState& g = G();
  std::erase_if(g.sc_heroes, [id](const ScenarioHero& h) { return h.owner == id; });
  for (ScCity& c : g.sc_cities)
    if (c.owner == id) c.army = Army{};
  if (ScenarioPlayer* p = playerById(id)) p->alive = 0;
}

void scEndScreen(int who, int how) {
  eng::cancelGroup(kGroupScenario);  // no queued step or redraw over the results
  cleanImg();
  displayNewImage("img/background/end_1.png", 240, 160);
  gui(480, 320, 240, 160, "Results", 1).setAlpha(0.75f);
  displayNewText(modeName(G().sc_local.mode), 240, 96, "", 20, 1, eng::Align::Center)
      .setFill(0, 1, 0)
      .setOutline(1, eng::Color{0.1f, 0.2f, 0.05f});
  if (who > 0) {
    displayNewImage("img/flag.png", 240, 140).setScale(1.2f, 1.2f).setFill(ownerColour(who));
    displayNewText("Player " + std::to_string(who), 240, 180, "", 16, 1, eng::Align::Center);
    displayNewText(std::string("...won by ") + modeName(how), 240, 206, "", 16, 1, eng::Align::Center);
  } else {
    displayNewText("Nobody won", 240, 170, "", 16, 1, eng::Align::Center);
  }
  newButton(240, 272, "Exit", 18, "", menuDs, 160);
}

}  // namespace bv
