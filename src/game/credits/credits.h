// The credits screen and the developer's balance tools: the tier-against-tier
// matrix, one country's unit sheet and the balance reports in the log.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/scene.h"
#include "game/data/records.h"

namespace bv {

// ---- credits -----------------------------------------------------------------
// Draws the credits and starts the endless climb of their eight rows.
void credits();
// The end of a row picture's climb: rebuilds that row below the one before it.
void redoCredits(const eng::Obj& picture);

// ---- balance screens -------------------------------------------------------------
// Five buttons "Tier 1" to "Tier 5", each opening the matrix of its tier.
void compare1();
// choose[3] = tier, then next.
void tierTouch(int tier, const std::function<void()>& next);
// Damage and accuracy of every tier choose[3] unit against every other.
void compareall();
// The unit sheet of a country: stats, ranged tiers and averages.
void doShowoff(const CountryId& country);

// ---- balance reports (developer log) -------------------------------------------------
// Units and dwellings whose stats or prices miss the balance targets.
void checkBalance();
// Average damage ratio of each of the country's units against every unit of
// every five-unit country: per tier when detailed, else one mean.
void checkBalanceAdvance(const CountryId& country, bool detailed = false);
// Both reports for the whole table, with their headings.
void balanceCheckFull();

// ---- the developer's command line ------------------------------------------------
// "--dev compare", "--dev showoff=COUNTRY", "--dev balance".
struct DevTool {
  enum Kind { Compare, Showoff, Balance } kind = Compare;
  CountryId country;  // Showoff
};
// Nothing, with a short reason in *error, for an unknown tool or country.
std::optional<DevTool> parseDevTool(const std::string& value, std::string* error);
// Shows the tool's screen (Compare, Showoff).
void showDevTool(const DevTool& tool);

}  // namespace bv
