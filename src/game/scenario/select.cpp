// The scenario selection screen: the map, a row per owner of its castles
// with the row's controller, country and starting hero. The tutorial draws
// an inert copy of it through drawScenarioSelection.
#include <algorithm>

#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/core/catalogue.h"
#include "game/scenario/scenario.h"
#include "game/core/menu_route.h"

namespace bv {

namespace {

// startScenario reads the chosen map from the same slot number, so the two constants must stay
// equal. The rows use 26 + 2n and 27 + 2n, which is 28 to 35 for owners 1 to 4.
constexpr int kMapSlot = 13;
const eng::Color kYellow{1, 1, 0};
const eng::Color kInk{0.25f, 0.15f, 0.05f};  // outline of texts over the picture
// Indexed by the controller value. changePtC only switches between the first two.
const char* const kControllerLabels[4] = {"Player", "Easy (CPU)", "Normal (CPU)", "Hard (CPU)"};

// The inert copy gets an empty function, so its arrows have no redraw to call.
std::function<void()> redrawOf(bool live) {
  if (!live) return {};
  return [] { scenarioSel1(); };
}

void icon(const std::string& path, float x, float y, bool live, void (*action)()) {
  if (live)
    iconButton(path, x, y, action);
  else
    displayNewImage(path, x, y);
}

// A text shrunk to fit a width.
eng::Obj fitted(const std::string& s, float x, float y, float size, float maxW) {
  // Both axes take the same factor, so the letters keep their shape: a text 300 wide with 200
  // allowed is scaled by 2/3. A shorter text is left at its size.
  eng::Obj t = displayNewText(s, x, y, "", size, 1, eng::Align::Center);
  if (t.contentWidth() > maxW) t.setScale(maxW / t.contentWidth(), maxW / t.contentWidth());
  return t;
}

void mapPicker(const MapListEntry* entry, bool live) {
  int n = (int)G().maps.size();
  // The inner max keeps the upper bound at 0 when there are no maps; std::clamp needs its bounds
  // in order.
  arrowSlot(kMapSlot) = std::clamp(arrowSlot(kMapSlot), 0, std::max(0, n - 1));
  gui(216, 30, 240, 20, "", 2).setAlpha(0.7f);
  if (entry) fitted(entry->name, 240, 20, 20, 200);
  displayArrows(240, 20, 3.6f, redrawOf(live), kMapSlot, n - 1, kYellow);
  gui(kSelTextW, kSelTextH, 240, kSelTextY, "", 1);
  if (entry) {
    std::string d = wrapText(entry->description, 12, kSelTextW - 14);
    eng::Obj t = displayNewText(d, 240, kSelTextY, "", 12, 1, eng::Align::Center);
    // Wrapping limits the width only, so a long description is then shrunk by height: 72 high in a
    // room of 54 gives a scale of 0.75.
    const float room = kSelTextH - 6;
    if (t.contentHeight() > room) t.setScale(room / t.contentHeight(), room / t.contentHeight());
  }
}

void ownerRow(int n, bool live, std::vector<int>& controllers) {
  // The row follows the owner number, not its place among the owners: a map with owners 1 and 3
  // uses y 110 and 190 and leaves 150 free.
  const float y = kSelRowY + kSelRowStep * (n - 1);
  int ctrl = n <= (int)controllers.size() ? controllers[n - 1] : 0;
  displayNewImage("img/flag.png", 14, y).setScale(0.55f, 0.55f).setFill(ownerColour(n));
  std::string label = std::string(kControllerLabels[std::clamp(ctrl, 0, 3)]) + " " + std::to_string(n);
  eng::Obj l = displayNewText(label, kSelLabelX, y, "", 18, 1, eng::Align::Center);
  l.setOutline(1, kInk);
  if (live)
    l.setHandler([n](const eng::Touch& t) { return changePtC(t, n); });

  const auto& all = G().scn_all;
  // A reference, so the clamped value is written back and the start reads the same country that is
  // shown here.
  int& cs = arrowSlot(26 + 2 * n);
  cs = std::clamp(cs, 0, (int)all.size() - 1);
  const CountryId& c = all[cs];
  displayNewImage("img/countries/" + c + "/1.png", kSelCountryX, y);
  displayArrows(kSelCountryX, y, 1.15f, redrawOf(live), 26 + 2 * n, (int)all.size() - 1, kYellow);

  std::vector<int> cands = heroesOfCountry(c);
  int& hs = arrowSlot(27 + 2 * n);
  // The candidates depend on the country just chosen. An index left from a country with more
  // heroes, say 3 where there are now 2, falls back to the first.
  if (hs + 1 > (int)cands.size() || hs < 0) hs = 0;
  // cands holds 1-based hero ids, hence the - 1. A country without heroes shows only the arrows.
  if (!cands.empty()) drawBodyPicture(G().heroes[cands[hs] - 1].country, G().heroes[cands[hs] - 1].attr, kSelHeroX, y);
  displayArrows(kSelHeroX, y, 1.15f, redrawOf(live), 27 + 2 * n, (int)cands.size() - 1, kYellow);
}

}  // namespace

void drawScenarioSelection(const SelectionLook& look) {
  GameState& g = G();
  std::vector<int>& controllers = look.controllers ? *look.controllers : g.PtC;
  // The rows' flags: no colour of the last game's "franceball" owner.
  restoreOwnerColours();
  cleanImg();
  displayNewImage(look.background, 240, 160);
  gui(480, 360, 240, 160, "", 1).setAlpha(0.5f);
  icon("img/exit.png", look.exitX, look.exitY, look.live, menuDs);
  icon("img/accept.png", look.acceptX, look.acceptY, look.live, [] { startScenario(); });

  arrowSlot(kMapSlot) = std::clamp(arrowSlot(kMapSlot), 0, std::max(0, (int)g.maps.size() - 1));
  const MapListEntry* entry = g.maps.empty() ? nullptr : &g.maps[arrowSlot(kMapSlot)];
  mapPicker(entry, look.live);
  // Without maps the screen still has its icons and an empty picker, so the player can leave.
  if (!entry) return;

  std::optional<MapFile> m = loadMapFile(entry->key);
  std::string problem = m ? mapProblem(*m) : "This map cannot be read: its file is missing or damaged.";
  if (!problem.empty()) {
    // The plate is made before the text and sized afterwards, when the text's width is known: 300
    // wide gives a plate of 328. The picker is already drawn, so another map can be chosen.
    eng::Obj plate = gui(100, 26, 240, 48, "", 2);
    eng::Obj t = fitted(problem, 240, 48, 13, 440);
    t.setFill(1, 0.82f, 0.45f);
    plate.setSize(t.contentWidth() + 28, 26).setAlpha(0.9f);
    return;
  }
  std::vector<int> owners = mapOwners(*m);
  // Only an empty list is seeded, so choices already made survive a redraw and a change of map.
  if (controllers.empty()) controllers.assign(owners.size(), 0);
  displayNewText("Country", kSelCountryX, kSelRowY - 38, "", 20, 1, eng::Align::Center)
      .setOutline(1, kInk);
  displayNewText("Hero", kSelHeroX, kSelRowY - 38, "", 20, 1, eng::Align::Center).setOutline(1, kInk);
  for (int n : owners) ownerRow(n, look.live, controllers);
}

void scenarioSel1() { drawScenarioSelection(SelectionLook{}); }

bool changePtC(const eng::Touch& t, int row) {
  if (t.phase != eng::Phase::Ended || row < 1) return true;
  auto& ptc = G().PtC;
  // Rows not touched before count as 0: a first touch on row 3 of an empty list gives {0, 0, 1}.
  if ((int)ptc.size() < row) ptc.resize(row, 0);
  ptc[row - 1] = (ptc[row - 1] + 1) % 2;
  scenarioSel1();
  return true;
}

}  // namespace bv
