// The offer screen: to whom, one-time gold and minerals either way, daily
// shares either way within both sides' free capacity, and an expiry 7 to 60
// days ahead. The amount selectors are seeded at "nothing either way" when
// the screen opens and whenever the addressee changes.
#include <algorithm>

#include "engine/clock.h"
#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/core/left_text.h"
#include "game/scenario/alliances.h"

namespace bv {

namespace {

// The values stand between their arrows, far enough apart for the longest
// of them, "-100% of resources".
constexpr float kX = kMapDialogX, kValueX = 384, kValueSpacing = 2, kLabelX = 208;

int clampSlot(int n, int max) { return arrowSlot(n) = std::clamp(arrowSlot(n), 0, std::max(0, max)); }

int hundreds(int v) { return std::max(0, v) / 100; }
int tens(int v) { return std::max(0, v) / 10; }

// What the shown percent of one resource is, from its slot and T's free tens.
struct Share {
  int c1 = 0, c2 = 0;  // free tens of P and T
  int percent(int slotValue) const { return (slotValue - c2) * 10; }
};

Share share(int p, int t, bool gold) { return {freeCapacity(p, gold) / 10, freeCapacity(t, gold) / 10}; }

void label(const std::string& text, float y) { leftText(text, kLabelX, y, 14); }

// A selector's arrows at 0.7 of their size: the offer screen holds nine.
void arrows(float x, float y, float spacing, void (*redraw)(), int slotNo, int max) {
  displayArrows(x, y, spacing, redraw, slotNo, max);
  const auto& layer = G().img_array[3];
  for (size_t i = layer.size() >= 2 ? layer.size() - 2 : 0; i < layer.size(); ++i) {
    eng::Obj a = layer[i];
    a.setScale(a.xScale() < 0 ? -0.7f : 0.7f, 0.7f);
  }
}

// A value between its slot's arrows; what it means to P decides its colour.
void valueRow(const std::string& text, int gain, float y, int slotNo, int max) {
  signedText(text, gain, kValueX, y, 11, eng::Align::Center);
  arrows(kValueX, y, kValueSpacing, allianceMake, slotNo, max);
}

}  // namespace

int freeCapacity(int player, bool gold) {
  const GameState& g = G();
  int paid = 0;
  auto add = [&](const AllianceRecord& a) {
    const int pct = gold ? a.gold : a.minerals;
    if (a.first == player && pct > 0) paid += pct;
    if (a.second == player && pct < 0) paid -= pct;
  };
  for (const AllianceRecord& a : g.sc_all) add(a);
  for (const AllianceOffer& o : g.sc_all_o) add(o.terms);
  return std::max(0, 100 - paid);
}

bool pairBound(int a, int b) {
  const GameState& g = G();
  auto binds = [&](const AllianceRecord& r) {
    return (r.first == a && r.second == b) || (r.first == b && r.second == a);
  };
  return std::any_of(g.sc_all.begin(), g.sc_all.end(), binds) ||
         std::any_of(g.sc_all_o.begin(), g.sc_all_o.end(), [&](const AllianceOffer& o) { return binds(o.terms); });
}

namespace {

// A computer player answers no offer: one made to it would bind the pair
// and hold the sender's capacity for the rest of the game.
bool offerable(int player, int to) {
  const ScenarioPlayer* t = playerById(to);
  return to != player && t && t->type == 0 && !pairBound(player, to);
}

}  // namespace

std::vector<int> offerTargets(int player) {
  std::vector<int> out;
  for (int id = 1; id <= (int)G().sc_players.size(); ++id)
    if (offerable(player, id)) out.push_back(id);
  return out;
}

bool expiryValid(const GameDate& expiry, const GameDate& today) {
  const long ahead = expiry.dayNumber() - today.dayNumber();
  return ahead >= 7 && ahead <= 60;
}

void alliancePlayerChange() {
  G().djf = 0;
  allianceMake();
}

void allianceMake() {
  GameState& g = G();
  const int me = g.sc_local.turn;
  const std::vector<int> targets = offerTargets(me);
  const ScenarioPlayer* p = playerById(me);
  if (targets.empty() || !p) {
    displayScenario();
    return;
  }
  if (!hideMapWindow()) return;
  if (arrowSlot(kSlotTarget) < 0 || arrowSlot(kSlotTarget) >= (int)targets.size()) arrowSlot(kSlotTarget) = 0;
  const int t = targets[arrowSlot(kSlotTarget)];
  const ScenarioPlayer& T = *playerById(t);
  const Share gold = share(me, t, true), minerals = share(me, t, false);
  if (g.djf == 0) {
    g.offerOpenedAt = eng::nowMs();
    arrowSlot(kSlotOnceGold) = hundreds(T.money);
    arrowSlot(kSlotOnceMinerals) = tens(T.minerals);
    arrowSlot(kSlotDailyGold) = gold.c2;
    arrowSlot(kSlotDailyMinerals) = minerals.c2;
  }
  const int g37 = clampSlot(kSlotOnceGold, hundreds(T.money) + hundreds(p->money));
  const int g38 = clampSlot(kSlotOnceMinerals, tens(T.minerals) + tens(p->minerals));
  const int g39 = clampSlot(kSlotDailyGold, gold.c1 + gold.c2);
  const int g44 = clampSlot(kSlotDailyMinerals, minerals.c1 + minerals.c2);
  const GameDate today = g.sc_local.date;
  const GameDate expiry{clampSlot(kSlotDay, 6) + 1, clampSlot(kSlotWeek, 3) + 1, clampSlot(kSlotMonth, 11) + 1,
                        clampSlot(kSlotYear, today.year) + 1};

  gui(288, 288, kX, kMapDialogY, "Offer Alliance", 1);
  label("Offer to:", 42);
  displayNewText("Player " + std::to_string(t), kValueX, 42, "", 12, 1, eng::Align::Center)
      .setFill(ownerColour(t))
      .setOutline(1);
  arrows(kValueX, 42, kValueSpacing, alliancePlayerChange, kSlotTarget, (int)targets.size() - 1);

  const int once = (g37 - hundreds(T.money)) * 100;
  const int onceMinerals = (g38 - tens(T.minerals)) * 10;
  const int daily = gold.percent(g39), dailyMinerals = minerals.percent(g44);
  label("Offer:", 68);
  valueRow(eng::numText(once) + " gold", -once, 68, kSlotOnceGold, hundreds(T.money) + hundreds(p->money));
  valueRow(eng::numText(onceMinerals) + " resources", -onceMinerals, 94, kSlotOnceMinerals,
           tens(T.minerals) + tens(p->minerals));
  label("Daily:", 122);
  valueRow(eng::numText(daily) + "% of gold", -daily, 122, kSlotDailyGold, gold.c1 + gold.c2);
  valueRow(eng::numText(dailyMinerals) + "% of resources", -dailyMinerals, 148, kSlotDailyMinerals,
           minerals.c1 + minerals.c2);

  const bool valid = expiryValid(expiry, today);
  signedText("Expiration date:", valid ? 1 : -1, kX, 172, 14, eng::Align::Center);
  const char* labels[4] = {"Day:", "Week:", "Month:", "Year:"};
  const int values[4] = {expiry.day, expiry.week, expiry.month, expiry.year};
  const int maxes[4] = {6, 3, 11, today.year};
  for (int i = 0; i < 4; ++i) {
    const float x = 236 + 68.0f * i;
    displayNewText(labels[i], x, 188, "", 10, 1, eng::Align::Center);
    displayNewText(eng::numText(values[i]), x, 204, "", 12, 1, eng::Align::Center);
    arrows(x, 226, 0.4f, allianceMake, kSlotDay + i, maxes[i]);
  }

  scButton(280, 266, "Exit", 14, [] { displayScenarioAlt(); }, 100);
  if (valid) {
    const AllianceOffer offer{{me, t, expiry, daily, dailyMinerals}, once, onceMinerals};
    scButton(396, 266, "Send", 14, [offer] {
      // "Send" lies where "Make" was touched.
      if (settledSince(G().offerOpenedAt)) allianceSend(offer);
    }, 100);
  }
  g.djf = 1;
}

void allianceSend(const AllianceOffer& o) {
  const GameState& g = G();
  const AllianceRecord& r = o.terms;
  const ScenarioPlayer* p = playerById(r.first);
  const ScenarioPlayer* t = playerById(r.second);
  // The screen builds only offers that hold; a second tap on "Send" before
  // the redraw finds the pair bound already.
  bool holds = !g.battle && p && t && r.first == g.sc_local.turn && offerable(r.first, r.second) &&
               expiryValid(r.expiry, g.sc_local.date) && r.gold % 10 == 0 && r.minerals % 10 == 0 &&
               r.gold <= freeCapacity(r.first, true) && -r.gold <= freeCapacity(r.second, true) &&
               r.minerals <= freeCapacity(r.first, false) && -r.minerals <= freeCapacity(r.second, false) &&
               o.onceGold <= 100 * hundreds(p->money) && -o.onceGold <= 100 * hundreds(t->money) &&
               o.onceMinerals <= 10 * tens(p->minerals) && -o.onceMinerals <= 10 * tens(t->minerals);
  if (holds) G().sc_all_o.push_back(o);
  displayScenarioAlt();
}

}  // namespace bv
