// Alliances between the players of a scenario: offers of one-time payments
// and daily shares of income, their acceptance, and the dialogs over the map
// that show, make and answer them. At any time each pair of players has at
// most one record in the alliances and offers together, and nobody pays more
// than 100 % of an income.
#pragma once
#include <string>
#include <vector>

#include "game/scenario/scenario.h"

namespace bv {

// ---- the Alliances dialog and an offer's details (alliances.cpp) -----------------------------
// An offer's question mark: index = its position in sc_all_o (1-based).
bool allianceDetails(const ScTouch& e);
// An offer's exit icon, in the list and in the details: rejects it.
bool allianceCancel(const ScTouch& e);
// The details' accept icon.
bool allianceAccept(const ScTouch& e);
// Accepts offer n (1-based) when both one-time amounts can be paid and its
// expiry still lies ahead; false (and nothing changed) otherwise.
bool acceptOffer(int n);

// ---- the offer screen (alliance_offer.cpp) ----------------------------------------------------
void allianceMake();
void alliancePlayerChange();
// Files the offer unless its pair is already bound or it breaks a rule of
// the offer screen (then nothing happens); back to the scenario screen.
void allianceSend(const AllianceOffer& o);
// 100 minus what the player pays of one income (gold or minerals) under all
// alliances and pending offers.
int freeCapacity(int player, bool gold);
// An alliance or an offer between the two, in either direction.
bool pairBound(int a, int b);
// Who the player may make an offer to, ascending.
std::vector<int> offerTargets(int player);
// An expiry 7 to 60 days after today.
bool expiryValid(const GameDate& expiry, const GameDate& today);

// Selector slots of the offer screen.
enum : int {
  kSlotTarget = 36, kSlotOnceGold = 37, kSlotOnceMinerals = 38, kSlotDailyGold = 39,
  kSlotDay = 40, kSlotWeek = 41, kSlotMonth = 42, kSlotYear = 43, kSlotDailyMinerals = 44,
};

// A text in the colour of what it means to the viewer (more than 0 green,
// less than 0 red, 0 white).
eng::Obj signedText(const std::string& text, int value, float x, float y, float size,
                    eng::Align align = eng::Align::Left);
eng::Color gainColour(int value);

}  // namespace bv
