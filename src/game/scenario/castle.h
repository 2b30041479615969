// The castle screen of a city and what opens from it: the slide panel with
// the garrison exchange, the City Hall with its buildings and the tavern,
// the dwelling cards with the amount bar. Every handler also takes touches
// built in code (the computer player's): an ended touch whose fields are
// those the real control carries.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/scenario/scenario.h"

namespace bv {

// ---- the castle screen (castle.cpp) ---------------------------------------------------------
// Rebel icon: cityid and the occupying hero's id (hid).
bool doRebel(const ScTouch& e);
// inside = 0, then the castle screen of the city.
void exitTouch(int cityid);
// The same on every phase of the touch, for the city in cityid.
bool exitTouch2(const ScTouch& e);
// Nothing of the castle screen draws or acts while a battle record exists
// (a computer player's queued touch may come due during a battle).
inline bool battleOn() { return G().battle.has_value(); }
// A touch on a building or the closed tab counts from the second after the
// castle screen's last redraw.
bool castleTouchAllowed();
// The money line of the current player and the refusal message: text over a
// panel 15 units wider and higher, in the given layer.
void plateText(const std::string& text, float x, float y, float size, float alpha, int layer);

// ---- the slide panel and the exchange (garrison.cpp) -----------------------------------------
// Draws the tab or, while inside is 2, the open panel; stores the castle cell.
void slideRender(int cityid);
bool slideTouch1(const ScTouch& e);  // closed tab: cityid
bool slideTouch2(const ScTouch& e);  // open tab: cityid
// A panel cell: {slot, row} and cityid (the castle's). First call selects,
// second moves or merges and clears the selection.
bool slideSelect(const ScTouch& e);
// A slot holds a stack: a record whose country is not 0.
bool holdsStack(const std::optional<ArmySlot>& s);
// The hero the city's garrison trades with: a hero of the city's owner
// standing on the castle cell (an occupier of another player does not trade).
ScenarioHero* exchangeHero(const ScCity& c, CellXY castle);
// Brings the stack of slot `from` to slot `to` (0-based) of the two armies
// (which may be the same): into an empty slot or onto a like stack. False
// when nothing moved.
bool moveStack(Army& from, int fromSlot, Army& to, int toSlot);

// ---- the City Hall and buildings (cityhall.cpp) ---------------------------------------------
// A building image: key, cityid.
bool buildingTouch(const ScTouch& e);
void cityHall(int cityid);
// A City Hall cell: key, cityid. Shows the price while pressed, buys on the end.
bool buybuildingTouch(const ScTouch& e);
// The building chain "m", "1" .. "5" and whether the city may build key now
// (not built today, the price in hand, the building before it standing).
const std::vector<std::string>& buildingChain();
bool canBuild(const ScCity& c, const std::string& key);

// ---- the dwelling card and unit purchase (dwelling.cpp) -----------------------------------
void dwellingCard(int cityid, int tier);
// " Accept ": buys count units of the tier (cityid, tier) into the garrison.
bool countBar5(const ScTouch& e);
// The refusal for n units of the tier in the city, "" when affordable and n > 0.
std::string purchaseRefusal(const ScCity& c, int tier, long long n);

// ---- the amount bar (amountbar.cpp) -------------------------------------------------------
void countBar(int cityid, int tier);
bool countBar2(const ScTouch& e);  // a segment: the amount follows the finger
bool countBar3(const ScTouch& e);  // " - "
bool countBar4(const ScTouch& e);  // " + "
// The amount a finger at content x asks for.
int barAmount(float x, int maxcount);
// Dark segments of the bar (the knob sits on the last one; 0 none).
int darkSegments(int count, int maxcount);
constexpr float kBarY = 160;
constexpr float segmentX(int i) { return 156.0f + 8.0f * i; }

// ---- the tavern (tavern.cpp) ----------------------------------------------------------------
void tavernTouch(int cityid);
// A portrait: hid, cityid.
bool buyHero(const ScTouch& e);
constexpr int kHeroPrice = 2500;
// Hero types the city's owner may hire there, in catalogue order (all of
// them; the tavern shows the first 12).
std::vector<int> tavernOffer(const ScCity& c);
// The smallest hero id from 1 up that nobody has.
int freeHeroId();

}  // namespace bv
