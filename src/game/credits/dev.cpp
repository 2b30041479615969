// How a developer reaches the balance tools: no control of the game leads to
// them, the command line does.
#include <string>

#include "game/credits/credits.h"
#include "game/data/tables.h"

namespace bv {

std::optional<DevTool> parseDevTool(const std::string& value, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<DevTool> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (value == "compare") return DevTool{DevTool::Compare, ""};
  if (value == "balance") return DevTool{DevTool::Balance, ""};
  const std::string prefix = "showoff=";
  if (value.rfind(prefix, 0) != 0)
    return fail("--dev wants compare, showoff=COUNTRY or balance");
  std::string id = value.substr(prefix.size());
  if (id.empty()) return fail("--dev showoff= wants a country, for example polandball");
  // Only a country of the table with units to show: the name becomes part
  // of picture paths, and a country without units has no sheet.
  const CountryRecord* c = country(id);
  if (!c || c->units.empty())
    return fail("--dev showoff: no country with units by that name, try polandball");
  return DevTool{DevTool::Showoff, id};
}

void showDevTool(const DevTool& tool) {
  switch (tool.kind) {
    case DevTool::Compare: compare1(); break;
    case DevTool::Showoff: doShowoff(tool.country); break;
    case DevTool::Balance: balanceCheckFull(); break;
  }
}

}  // namespace bv
