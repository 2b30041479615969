// Country flags, painted in the ball's unit square (-1..1 both ways; the
// caller transforms and clips to the ball), plus each country's colours.
#pragma once
#include <string>
#include <vector>

#include "canvas.h"

namespace art {

void paintFlag(Canvas& c, const std::string& country);
Col mainColour(const std::string& country);
Col secondColour(const std::string& country);

// Countries with units (listing order), and the hero-only ones.
const std::vector<std::string>& armyCountries();
const std::vector<std::string>& heroOnlyCountries();
bool hasCity(const std::string& country);  // the ten scenario countries

}  // namespace art
