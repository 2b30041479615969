// A touch on a building of the castle screen opens its dialog. The City Hall
// sells the buildings of the chain City Hall, dwellings 1 to 5, one a day
// per city, each only once the one before it stands, and leads to the
// tavern.
#include <algorithm>

#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/castle.h"

namespace bv {

namespace {

// Turns a touch on a building into its dialog and carries out the City Hall's sales. buildingTouch
// redraws the castle screen first and opens the dialog over it; the dialog sets buildingOn, so
// further building touches are ignored until the next castle redraw clears it. Cells of buildings
// not yet standing carry their key and city to buybuildingTouch, which asks canBuild before it
// changes the city or its owner's purse.
constexpr float kHallY = 178, kHallW = 300, kHallH = 268;
constexpr float kGrid = 48, kGridStep = 52, kGridTop = 100;
constexpr float kStripY = kGridTop + 3 * kGridStep - 8;

const CityBuilding* buildingOf(const ScCity& c, const std::string& key) {
  const CountryRecord* country = bv::country(c.country);
  if (!country) return nullptr;
  auto it = country->buildings.find(key);
  return it == country->buildings.end() ? nullptr : &it->second;
}

// Positions past the end of the chain give an empty frame. A building that stands gets the other
// frame and a black title but no listener, so it can't be pressed.
void hallCell(const ScCity& c, int n, float x, float y) {
  const auto& chain = buildingChain();
  if (n >= (int)chain.size()) {
    panelPicture(kGrid, kGrid, x, y, 1);
    return;
  }
  const std::string& key = chain[n];
  const CityBuilding* b = buildingOf(c, key);
  const bool has = isInArray(key, c.buildings);
  panelPicture(kGrid, kGrid, x, y, has ? 2 : 1);
  eng::Obj picture = displayNewImage("img/countries/" + c.country + "/city_" + key + ".png", x, y - 5);
  picture.setSize(36, 36);
  eng::Obj title = displayNewText(b ? b->title : key, x, y + 17, "", 9, 1, eng::Align::Center);
  // Squeezes a long title in width only: one 88 units wide is scaled by 0.5 to fit 44.
  if (title.contentWidth() > kGrid - 4) title.setScale((kGrid - 4) / title.contentWidth(), 1);
  if (has) {
    title.setFill(0, 0, 0);
  } else {
    picture.setStr("key", key).setNum("cityid", c.cityid);
    scListen(picture, buybuildingTouch);
  }
}

}  // namespace

const std::vector<std::string>& buildingChain() {
  static const std::vector<std::string> chain{"m", "1", "2", "3", "4", "5"};
  return chain;
}

// A price equal to the purse is enough. "3" needs "2" standing, while "m" needs nothing before it;
// testing for the chain's begin first keeps at - 1 inside the chain.
bool canBuild(const ScCity& c, const std::string& key) {
  const auto& chain = buildingChain();
  auto at = std::find(chain.begin(), chain.end(), key);
  const CityBuilding* b = buildingOf(c, key);
  const ScenarioPlayer* payer = playerById(c.owner);
  if (at == chain.end() || !b || !payer || c.built != 0 || isInArray(key, c.buildings)) return false;
  if (payer->money < b->cost.money || payer->minerals < b->cost.minerals) return false;
  return at == chain.begin() || isInArray(*(at - 1), c.buildings);
}

bool buildingTouch(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || battleOn()) return true;
  GameState& g = G();
  if (g.buildingOn != 0 || !castleTouchAllowed()) return true;
  displayCastleSC(e.cityid);
  const ScCity* city = cityById(e.cityid);
  // The redraw may have shown the scenario screen instead.
  if (!city || city->owner != g.sc_local.turn) return true;
  if (e.key == "m") {
    cityHall(e.cityid);
  } else if (e.key.size() == 1 && e.key[0] >= '1' && e.key[0] <= '5') {
    dwellingCard(e.cityid, e.key[0] - '0');
  } else {
    // No dialog opens for other keys, so the wait that the redraw has just started is dropped and
    // the next touch counts at once.
    g.inside = 0;
  }
  return true;
}

void cityHall(int cityid) {
  GameState& g = G();
  const ScCity* city = cityById(cityid);
  if (!city || battleOn()) return;
  g.buildingOn = 1;
  gui(kHallW, kHallH, 240, kHallY, "City Hall", 1);
  // Three rows of five: n = 7 is column 2 of row 1, at x 240 and y 152.
  for (int n = 0; n < 15; ++n)
    hallCell(*city, n, 240 + kGridStep * (n % 5 - 2), kGridTop + kGridStep * (n / 5));
  panelPicture(5 * kGridStep, 20, 240, kStripY, 2);
  // Lets go of the cost line of an earlier dialog, so that the first press here doesn't move it.
  g.costLine = eng::Obj{};
  const float buttonY = kHallY + kHallH / 2 - 26;
  scButton(170, buttonY, "Exit", 16, [cityid] { exitTouch(cityid); }, 110);
  scButton(310, buttonY, "Tavern", 16, [cityid] { tavernTouch(cityid); }, 110);
}

bool buybuildingTouch(const ScTouch& e) {
  GameState& g = G();
  ScCity* city = cityById(e.cityid);
  if (!city || battleOn()) return true;
  if (e.phase != eng::Phase::Ended) {
    const CityBuilding* b = buildingOf(*city, e.key);
    if (!b) return true;
    g.costLine.setX(9000);  // one cost line at a time
    g.costLine = displayNewText(eng::numText(b->cost.money) + " gold & " + eng::numText(b->cost.minerals) +
                                    " resources",
                                240, kStripY, "", 10, 1, eng::Align::Center);
    return true;
  }
  if (isInArray(e.key, city->buildings)) return true;
  // A true result also means that the building's record and the owner exist, so both can be
  // dereferenced below.
  if (canBuild(*city, e.key)) {
    const CityBuilding& b = *buildingOf(*city, e.key);
    ScenarioPlayer& payer = *playerById(city->owner);
    city->buildings.push_back(e.key);
    payer.money -= b.cost.money;
    payer.minerals -= b.cost.minerals;
    city->built = 1;
  }
  // Reached after a refused purchase too: the redraw closes the dialog either way.
  displayCastleSC(e.cityid);
  return true;
}

}  // namespace bv
